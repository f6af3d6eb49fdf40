/*
 * Builds the viewer file: a new encrypted database with a password, into which the season database
 * copies the week table and WeekTotals. Each copy gets an index, the field defaults the copy
 * drops, and the edited status and spare records. Creation comes first because the copies write
 * into the file, and the field rules and records come last because the tables exist only after the
 * copy. PutWeekFieldsInOrder works on the season file's week table instead.
 */
#include "store/viewer_database.h"

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"
#include "store/week_fields.h"

namespace vd {

namespace {

using vb::dao::QuoteName;

void CopyTableInto(vb::dao::Database& season, const std::string& table, const std::string& file) {
  // The statement runs on the season connection and writes the table straight into the viewer file
  // named by its path.
  season.Execute("SELECT * INTO " + QuoteName(table) + " IN " + vb::dao::QuoteString(file) + " FROM " +
                 QuoteName(table) + ";");
}

// The copy carries each field's type and size only.
void SetFieldProperties(vb::dao::TableDef def) {
  vb::dao::FieldsCollection& fields = def.Fields();
  fields.ChangeTogether([&fields] {
    for (int i = 0; i < fields.Count(); ++i) {
      vb::dao::Field field = fields[i];
      // Row defaults to 0; every other field accepts an empty text and defaults to one.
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
  // The record is found by its Row through a parameter; when no record has that Row, nothing is
  // edited and the other values still get written.
  records.FindFirst(std::string("[") + RowField + "] = ?", {row});
  if (records.NoMatch()) return;
  records.Edit();
  for (const auto& [field, value] : values) records.Fields(field).SetValue(value);
  records.Update();
}

// The status and spare records are found by their Row: the records come in no promised order.
void WriteStatusRecords(vb::dao::Database& viewer, const std::string& table, const ViewerRecords& values) {
  vb::dao::Recordset records =
      viewer.OpenRecordset("SELECT * FROM " + QuoteName(table) + " WHERE [" + RowField + "] > 0;");
  if (records.Eof()) return;
  EditRecord(records, StatusRecord, {{HomeField, values.TieOrder}});
  EditRecord(records, SpareRecord,
             {{VisitorField, values.Date}, {HomeField, values.Season}, {WinnerField, values.Version}});
  records.Close();
}

}  // namespace

void PutWeekFieldsInOrder(vb::dao::Database& season, const std::string& table,
                          const std::vector<std::pair<std::string, int>>& players) {
  vb::dao::TableDef def = season.TableDefs()[table];
  vb::dao::FieldsCollection& fields = def.Fields();
  PutFixedFieldsFirst(def);
  // Players are placed in the vector's order through PlaceWeekField, so one whose field cannot
  // move keeps its place while the rest still move; the refreshes then read the fields and the
  // table list again.
  for (const auto& [player, at] : players) PlaceWeekField(def, player, at);
  fields.Refresh();
  season.TableDefs().Refresh();
}

vb::dao::Database WriteViewerDatabase(vb::dao::Database& season, const std::string& file, const std::string& table,
                                      const std::string& password, const ViewerRecords& records) {
  vb::dao::Database viewer = vb::dao::DBEngine::CreateDatabase(file, vb::dao::dbLangGeneral, vb::dao::dbEncrypt);
  // The new file's empty password is replaced before any table is copied into it.
  viewer.NewPassword("", password);
  CopyTableInto(season, table, file);
  CopyTableInto(season, std::string(WeekTotalsTable), file);
  // Each table gets its own index named NewIndex: the week table on Row, WeekTotals on the player
  // field.
  viewer.Execute("CREATE INDEX NewIndex ON " + QuoteName(table) + " (" + QuoteName(RowField) + ");");
  viewer.Execute("CREATE INDEX NewIndex ON " + QuoteName(std::string(WeekTotalsTable)) + " (" +
                 QuoteName(PlayerField) + ");");
  SetFieldProperties(viewer.TableDefs()[table]);
  WriteStatusRecords(viewer, table, records);
  return viewer;
}

}  // namespace vd
