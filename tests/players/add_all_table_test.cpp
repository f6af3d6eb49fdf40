// Add All leaves the week table as the two rebuilds around the added fields leave it: the same fields in the same
// order with the same rules, the same records under the same numbers, the same index, whether the fields went in
// place or the table was rebuilt.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/dao/dao.h"
#include "platform/text/strings.h"
#include "store/season_tables.h"
#include "store/week_store.h"
#include "store/week_table_rebuild.h"
#include "tests/players/support/players_fixture.h"

namespace vd::test {
namespace {

using namespace vb::dao;

// The week table's state before Add All, made alike in the shown week and in its twin beyond the week list.
struct TableCase {
  const char* Name;
  void (*Prepare)(Database& db, const std::string& table);
  bool InPlace;  // the fields go in without a rebuild
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.Name; }

void AddRuledField(Database& db, const std::string& table, const std::string& name) {
  TableDef def = db.TableDefs()[table];
  Field field = def.CreateField(name, dbText, StoredTextLength);
  field.SetAllowZeroLength(true);
  field.SetDefaultValue("");
  def.Fields().Append(field);
}

// Two players with picks in some records, and a saved week's marks.
void WithPicks(Database& db, const std::string& table) {
  for (const char* player : {"P1", "P2"}) AddRuledField(db, table, player);
  db.Execute("UPDATE " + QuoteName(table) + " SET Visitor = 'Team' || Row, P1 = 'Pick' || Row WHERE Row > 2;");
  db.Execute("UPDATE " + QuoteName(table) + " SET P2 = '' WHERE Row = 4;");
  db.Execute("UPDATE " + QuoteName(table) + " SET Visitor = 'Saved' WHERE Row = 1;");
}

void WithRecordOutOfOrder(Database& db, const std::string& table) {
  WithPicks(db, table);
  db.Execute("DELETE FROM " + QuoteName(table) + " WHERE Row = 5;");
  db.Execute("INSERT INTO " + QuoteName(table) + " (Row, Visitor) VALUES (5, 'Again');");
}

void WithFieldLackingItsRules(Database& db, const std::string& table) {
  WithPicks(db, table);
  TableDef def = db.TableDefs()[table];
  def.Fields().Append(def.CreateField("P3", dbText, StoredTextLength));
}

void WithIndexOfItsOwn(Database& db, const std::string& table) {
  WithPicks(db, table);
  db.Execute("CREATE INDEX " + QuoteName(table + "Visitors") + " ON " + QuoteName(table) + " (Visitor);");
}

const TableCase TableCases[] = {
    {"as the week store leaves it", WithPicks, true},
    {"a record numbered out of order", WithRecordOutOfOrder, false},
    {"a field lacking its rules", WithFieldLackingItsRules, false},
    {"an index of its own", WithIndexOfItsOwn, false},
};

// Everything a reader of the table can tell, with the table's name taken out.
std::string ShapeOf(Database& db, const std::string& table) {
  std::ostringstream shape;
  FieldsCollection& fields = db.TableDefs()[table].Fields();
  for (int i = 0; i < fields.Count(); ++i) {
    const Field f = fields[i];
    shape << f.OrdinalPosition() << ' ' << f.Name() << ' ' << f.Type() << '(' << f.Size() << ") zero "
          << f.AllowZeroLength() << " default " << (f.DefaultValue().IsNull() ? "Null" : "'" + f.DefaultValue().ToText() + "'")
          << '\n';
  }
  Recordset records = db.OpenRecordset("SELECT rowid AS Number, * FROM " + QuoteName(table) + ";", dbOpenSnapshot);
  for (; !records.Eof(); records.MoveNext()) {
    for (int i = 0; i < records.Fields().Count(); ++i) {
      const vb::Variant value = records.Fields(i).Value();
      shape << (value.IsNull() ? "Null" : (value.IsText() ? "'" + value.ToText() + "'" : value.ToText())) << ' ';
    }
    shape << '\n';
  }
  Recordset schema = db.OpenRecordset(
      "SELECT type, replace(replace(replace(replace(upper(sql), ' ', ''), '\"', ''), '[', ''), ']', '') AS text FROM "
      "sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND type <> 'table' ORDER BY name;",
      dbOpenSnapshot, {table});
  for (; !schema.Eof(); schema.MoveNext()) {
    std::string text = schema.Fields("text").Value().ToText();
    for (std::size_t at; (at = text.find(vb::UCase(table))) != std::string::npos;) text.replace(at, table.size(), "T");
    shape << schema.Fields("type").Value().ToText() << ' ' << text << '\n';
  }
  return shape.str();
}

class AddAllTable : public PlayersTest, public ::testing::WithParamInterface<TableCase> {
protected:
  static constexpr const char* TwinTable = "Week7";

  void MakeTwins(const TableCase& c) {
    Season().Execute("DROP TABLE " + QuoteName(std::string(ShownTable)) + ";");
    for (const int week : {ShownWeekNumber, 7}) {
      CreateWeekTable(Season(), week);
      c.Prepare(Season(), WeekTableName(week));
    }
  }

  // The twin taken through the rebuilds Add All made before it added fields in place.
  void RebuildTwinAround(const std::vector<std::string>& joined) {
    RebuildWeekTable(Season(), TwinTable, RebuildFields::KeepAll, FieldRules::LeaveCopied);
    TableDef twin = Season().TableDefs()[TwinTable];
    AppendPlayerFields(twin, joined);
    RebuildWeekTable(Season(), TwinTable);
    Season().TableDefs()[TwinTable].Fields().Refresh();
  }
};

TEST_P(AddAllTable, EndsAsTheRebuildsLeaveIt) {
  const TableCase& c = GetParam();
  MakeTwins(c);
  EXPECT_EQ(WeekTableAsRebuilt(Season(), ShownTable), c.InPlace);
  StorePlayers({{"Carl"}, {"Ann"}, {"Bob"}});
  LoadShownWeek();
  w.store().SaveLoadWeek(SaveLoadMode::AddOffPlayers);
  const std::vector<std::string> joined = {"Ann", "Bob", "Carl"};
  for (const std::string& name : joined) ASSERT_TRUE(Season().TableDefs()[ShownTable].Fields().Contains(name)) << name;
  RebuildTwinAround(joined);
  EXPECT_EQ(ShapeOf(Season(), ShownTable), ShapeOf(Season(), TwinTable));
}

INSTANTIATE_TEST_SUITE_P(WeekTables, AddAllTable, ::testing::ValuesIn(TableCases));

}  // namespace
}  // namespace vd::test
