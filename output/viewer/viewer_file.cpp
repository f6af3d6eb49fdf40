#include "output/viewer/viewer_file.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/file_passwords.h"
#include "app/window/option_checks.h"
#include "app/window/product_title.h"
#include "app/window/save_prompts.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "output/viewer/viewer_programs.h"
#include "platform/dao/dao.h"
#include "platform/dao/file_lock.h"
#include "platform/files/files.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/errors.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"
#include "store/season_paths.h"
#include "store/season_schema.h"
#include "store/viewer_database.h"
#include "store/week_store.h"
#include "totals/rankings.h"
#include "totals/totals_list.h"

namespace vd {

namespace {

constexpr int SeasonNameLength = 30;
constexpr const char* ViewerFileVersion = "Version 1.0";
constexpr const char* ViewerDateFormat = "mm/dd/yy";

// The hourglass and the main window disabled from the save to the end, whichever way the command ends.
class ViewerBusy {
public:
  explicit ViewerBusy(WindowRole& w) : w_(w) {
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
  WindowRole w_;
  bool ended_ = false;
};

// Whether the week was saved; nothing when the user declined or the save failed (the week store has told him).
std::optional<bool> SaveFirst(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w) {
  const bool dirty = w.WeekDirty() != 0;
  AutoSaveContext context;
  context.KeepMainDisabled = true;
  try {
    if (!AutoSavePrompt(
            w, AutoSaveCommand::ViewerFile, ShownWeekSaver(w), context))
      return std::nullopt;
  } catch (const vb::VbError&) {
    return std::nullopt;
  }
  return dirty;
}

// A save that ordered the players by the grid, or by the stored order, has left the fields in that order.
bool FieldOrderKept(const WeekStateRole& w, bool saved) {
  return saved && (OptionChecked(w, OptionBox::SavePosition) || PositionsOnSave(w));
}

// The copy takes the fields in the table's order, so the viewer lists the players as the grid shows them.
void PutFieldsInGridOrder(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& table) {
  std::vector<std::pair<std::string, int>> players;
  if (OptionChecked(w, OptionBox::SavePosition)) {
    const vb::FlexGrid& g = w.FlexGrid;
    for (int c = FirstPlayerColumn; c < g.Cols(); ++c)
      if (!g.TextMatrix(HeaderRow, c).empty()) players.emplace_back(g.TextMatrix(HeaderRow, c), c + 1);
  }
  PutWeekFieldsInOrder(*w.SeasonDb, table, players);
}

// Windows refuses to delete a file another program has open; so does this command.
void DeleteIfThere(const std::string& path) {
  if (!vb::FileExists(path)) return;
  if (vb::dao::FileHeld(path)) vb::Raise(vb::ErrPathFileAccess);
  vb::SetAttr(path, vb::vbNormal);
  vb::Kill(path);
}

// The status record tells the first tie breaker; the spare record the day, the season and the file's version.
ViewerRecords RecordsOf(const WeekStateRole& w) {
  return {LiveTieOrder(w) == TotalScoreFirst ? "1st TB: Total Score" : "1st TB: Teams",
          vb::Format(vb::Date(), ViewerDateFormat), vb::Trim(vb::Left(w.ShownSeason(), SeasonNameLength)),
          ViewerFileVersion};
}

// A leftover scratch file goes whatever its kind; only a file another program holds is refused, as any.
void ClearScratch(const std::string& scratch) {
  if (vb::PlainEntrySize(scratch) && vb::dao::FileHeld(scratch)) vb::Raise(vb::ErrPathFileAccess);
  vb::ClearLeftover(scratch);
}

// Compacted from the connection that holds the key before it closes: the copy needs no key derivation of its own.
void CompactViewerFile(vb::dao::Database& viewer, const std::string& file) {
  const std::string scratch = ProgramFile(ViewerScratchFileName);
  ClearScratch(scratch);
  viewer.CompactCopy(scratch);
  viewer.Close();
  DeleteIfThere(file);
  vb::FileCopy(scratch, file);
  vb::SetAttr(file, vb::vbNormal);
  vb::Kill(scratch);
}

std::string FailureText(const WeekStateRole& w, int number) {
  if (number == vb::ErrPathFileAccess)
    return "The file '" + w.CmbWeek.Text() + ViewerFileExtension +
           "' is in use by another application and cannot be updated. (" + std::to_string(number) + ")";
  return "Error creating Viewer file. (" + std::to_string(number) + ")";
}

}  // namespace

std::string ViewerFilePath(const WeekStateRole& w) {
  return ViewerFolder(w.ShownSeason()) + "/" + vb::LTrim(w.CmbWeek.Text()) + ViewerFileExtension;
}

void CreateViewerFile(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w) {
  const std::optional<bool> saved = SaveFirst(w);
  if (!saved) return;
  const std::string table = WeekTableOfListText(w.CmbWeek.Text());
  const std::string file = ViewerFilePath(w);
  ViewerBusy busy(w);
  try {
    if (!FieldOrderKept(w, *saved)) PutFieldsInGridOrder(w, table);
    w.fileCare().MakeSeasonFolders();
    DeleteIfThere(file);
    vb::dao::Database viewer = WriteViewerDatabase(*w.SeasonDb, file, table, ViewerPassword(), RecordsOf(w));
    CompactViewerFile(viewer, file);
  } catch (const vb::VbError& e) {
    busy.End();
    vb::MsgBox(FailureText(w, e.Number), vb::vbExclamation, ProductTitle);
    return;
  }
  CopyViewerFileForPrograms(file);
}

}  // namespace vd
