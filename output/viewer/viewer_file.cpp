#include "output/viewer/viewer_file.h"

#include <optional>

#include "app/settings/file_passwords.h"
#include "app/window/main_window.h"
#include "app/window/option_checks.h"
#include "app/window/product_title.h"
#include "app/window/save_prompts.h"
#include "output/viewer/viewer_programs.h"
#include "platform/dao/dao.h"
#include "platform/dao/file_lock.h"
#include "platform/files/files.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/errors.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"
#include "store/season_paths.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "totals/rankings.h"
#include "totals/totals_list.h"

namespace vd {

namespace {

using vb::dao::QuoteName;

constexpr int SeasonNameLength = 30;
constexpr const char* ViewerFileVersion = "Version 1.0";
constexpr const char* ViewerDateFormat = "mm/dd/yy";

// The hourglass and the main window disabled from the save to the end, whichever way the command ends.
class ViewerBusy {
public:
  explicit ViewerBusy(FrmVandreth& w) : w_(w) {
    vb::Screen.SetMousePointer(vb::vbHourglass);
    w_.SetEnabled(false);
  }
  ~ViewerBusy() { End(); }
  void End() {
    if (ended_) return;
    ended_ = true;
    vb::Screen.SetMousePointer(vb::vbDefault);
    w_.SetEnabled(true);
  }

private:
  FrmVandreth& w_;
  bool ended_ = false;
};

// Whether the week was saved; nothing when the user declined or the save failed (the week store has told him).
std::optional<bool> SaveFirst(FrmVandreth& w) {
  const bool dirty = w.WeekDirty() != 0;
  AutoSaveContext context;
  context.KeepMainDisabled = true;
  try {
    if (!AutoSavePrompt(
            w, AutoSaveCommand::ViewerFile, [&w](SaveLoadMode mode) { w.store().SaveLoadWeek(mode); }, context))
      return std::nullopt;
  } catch (const vb::VbError&) {
    return std::nullopt;
  }
  return dirty;
}

// A save that ordered the players by the grid, or by the stored order, has left the fields in that order.
bool FieldOrderKept(const FrmVandreth& w, bool saved) {
  return saved && (OptionChecked(w, OptionBox::SavePosition) || PositionsOnSave(w));
}

// The copy takes the fields in the table's order, so the viewer lists the players as the grid shows them.
void PutFieldsInGridOrder(FrmVandreth& w, const std::string& table) {
  vb::dao::TableDef def = w.SeasonDb->TableDefs()[table];
  vb::dao::FieldsCollection& fields = def.Fields();
  int position = 0;
  for (const char* fixed : {RowField, VisitorField, HomeField, WinnerField}) fields[fixed].SetOrdinalPosition(position++);
  if (OptionChecked(w, OptionBox::SavePosition)) {
    const vb::FlexGrid& g = w.FlexGrid;
    for (int c = FirstPlayerColumn; c < g.Cols(); ++c) {
      const std::string player = g.TextMatrix(HeaderRow, c);
      if (player.empty()) continue;
      try {
        fields[player].SetOrdinalPosition(c + 1);
      } catch (const vb::VbError&) {
        // a column without a field keeps no place
      }
    }
  }
  fields.Refresh();
  w.SeasonDb->TableDefs().Refresh();
}

// Windows refuses to delete a file another program has open; so does this command.
void DeleteIfThere(const std::string& path) {
  if (!vb::FileExists(path)) return;
  if (vb::dao::FileHeld(path)) vb::Raise(vb::ErrPathFileAccess);
  vb::SetAttr(path, vb::vbNormal);
  vb::Kill(path);
}

void CopyTableInto(FrmVandreth& w, const std::string& table, const std::string& file) {
  w.SeasonDb->Execute("SELECT * INTO " + QuoteName(table) + " IN " + vb::dao::QuoteString(file) + " FROM " +
                      QuoteName(table) + ";");
}

// The copy carries each field's type and size only.
void SetFieldProperties(vb::dao::TableDef def) {
  vb::dao::FieldsCollection& fields = def.Fields();
  fields.ChangeTogether([&fields] {
    for (int i = 0; i < fields.Count(); ++i) {
      vb::dao::Field field = fields[i];
      if (vb::SameText(field.Name(), RowField)) {
        field.SetDefaultValue(0);
      } else {
        field.SetAllowZeroLength(true);
        field.SetDefaultValue(std::string());
      }
    }
  });
}

void EditRecord(vb::dao::Recordset& records, int row, const std::vector<std::pair<const char*, std::string>>& values) {
  records.FindFirst(std::string("[") + RowField + "] = ?", {row});
  if (records.NoMatch()) return;
  records.Edit();
  for (const auto& [field, value] : values) records.Fields(field).SetValue(value);
  records.Update();
}

// The status and spare records are found by their Row: the records come in no promised order.
void WriteStatusRecords(FrmVandreth& w, vb::dao::Database& viewer, const std::string& table) {
  vb::dao::Recordset records =
      viewer.OpenRecordset("SELECT * FROM " + QuoteName(table) + " WHERE [" + RowField + "] > 0;");
  if (records.Eof()) return;
  const bool totalScoreFirst = LiveTieOrder(w) == TotalScoreFirst;
  EditRecord(records, StatusRecord, {{HomeField, totalScoreFirst ? "1st TB: Total Score" : "1st TB: Teams"}});
  EditRecord(records, SpareRecord,
             {{VisitorField, vb::Format(vb::Date(), ViewerDateFormat)},
              {HomeField, vb::Trim(vb::Left(w.ShownSeason(), SeasonNameLength))},
              {WinnerField, ViewerFileVersion}});
  records.Close();
}

// Left open: its connection holds the key the compaction writes the copy with.
vb::dao::Database WriteViewerDatabase(FrmVandreth& w, const std::string& file, const std::string& table) {
  vb::dao::Database viewer = vb::dao::DBEngine::CreateDatabase(file, vb::dao::dbLangGeneral, vb::dao::dbEncrypt);
  viewer.NewPassword("", ViewerPassword());
  CopyTableInto(w, table, file);
  CopyTableInto(w, std::string(WeekTotalsTable), file);
  viewer.Execute("CREATE INDEX NewIndex ON " + QuoteName(table) + " (" + QuoteName(RowField) + ");");
  viewer.Execute("CREATE INDEX NewIndex ON " + QuoteName(std::string(WeekTotalsTable)) + " (" +
                 QuoteName(PlayerField) + ");");
  SetFieldProperties(viewer.TableDefs()[table]);
  WriteStatusRecords(w, viewer, table);
  return viewer;
}

// Compacted from the connection that holds the key before it closes: the copy needs no key derivation of its own.
void CompactViewerFile(vb::dao::Database& viewer, const std::string& file) {
  const std::string scratch = ProgramFile(ViewerScratchFileName);
  DeleteIfThere(scratch);
  viewer.CompactCopy(scratch);
  viewer.Close();
  DeleteIfThere(file);
  vb::FileCopy(scratch, file);
  vb::SetAttr(file, vb::vbNormal);
  vb::Kill(scratch);
}

std::string FailureText(const FrmVandreth& w, int number) {
  if (number == vb::ErrPathFileAccess)
    return "The file '" + w.CmbWeek.Text() + ViewerFileExtension +
           "' is in use by another application and cannot be updated. (" + std::to_string(number) + ")";
  return "Error creating Viewer file. (" + std::to_string(number) + ")";
}

}  // namespace

std::string ViewerFilePath(const FrmVandreth& w) {
  return ViewerFolder(w.ShownSeason()) + "/" + vb::LTrim(w.CmbWeek.Text()) + ViewerFileExtension;
}

void CreateViewerFile(FrmVandreth& w) {
  const std::optional<bool> saved = SaveFirst(w);
  if (!saved) return;
  const std::string table = WeekTableOfListText(w.CmbWeek.Text());
  const std::string file = ViewerFilePath(w);
  ViewerBusy busy(w);
  try {
    if (!FieldOrderKept(w, *saved)) PutFieldsInGridOrder(w, table);
    w.fileCare().MakeSeasonFolders();
    DeleteIfThere(file);
    vb::dao::Database viewer = WriteViewerDatabase(w, file, table);
    CompactViewerFile(viewer, file);
  } catch (const vb::VbError& e) {
    busy.End();
    vb::MsgBox(FailureText(w, e.Number), vb::vbExclamation, ProductTitle);
    return;
  }
  CopyViewerFileForPrograms(file);
}

}  // namespace vd
