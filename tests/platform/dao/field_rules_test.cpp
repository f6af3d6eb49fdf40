// Field types, sizes, defaults and zero-length rules, kept by every write: recordsets and SQL alike, on tables that
// hold their rules as checks and on those of files written before, which hold them in triggers.
#include "dao_test_support.h"
#include "tests/platform/german_locale.h"

namespace vb::test {

using namespace vb::dao;

namespace {

// Builds Totals in Rules.vdr with six fields whose rules differ, in either rule form; the
// parameterized fixtures below call MakeTable from their SetUp.
class FieldRulesTable : public DaoTest {
protected:
  void MakeTable(RuleForm form) {
    db_ = NewDatabase("Rules.vdr");
    TableDef td = db_.CreateTableDef("Totals");
    auto add = [&](const std::string& name, FieldType type, int size, bool zero, vb::Variant def) {
      Field f = td.CreateField(name, type, size);
      f.SetAllowZeroLength(zero);
      f.SetDefaultValue(def);
      td.Fields().Append(f);
    };
    // Player and YTDCol allow '' and default to text. Strict allows no '' and has no default, so
    // it starts as Null. YTDT, Count and the field named "1" are numbers with the defaults 0, -1
    // and 1000.
    add("Player", dbText, 30, true, "");
    add("YTDCol", dbText, 30, true, "YTD");
    add("Strict", dbText, 5, false, vb::Variant());
    add("YTDT", dbInteger, 0, false, 0);
    add("Count", dbLong, 0, false, -1);
    add("1", dbSingle, 0, false, 1000);
    db_.TableDefs().Append(td);
    // A new table gets checks; only the Triggers case rewrites it.
    if (form == RuleForm::Triggers) KeepRulesAs(db_, "Totals", form);
    // There are no rule triggers exactly when checks were asked for, which confirms the form
    // before any test runs.
    ASSERT_EQ(RuleTriggersOf(db_, "Totals").empty(), form == RuleForm::Checks);
  }
  Database db_;
};

// Names the parameters, so each test ends in /Checks or /Triggers.
std::string KindName(RuleForm form) { return form == RuleForm::Checks ? "Checks" : "Triggers"; }

class FieldRules : public FieldRulesTable, public ::testing::WithParamInterface<RuleForm> {
protected:
  void SetUp() override {
    // The temporary folder must exist before MakeTable creates Rules.vdr in it.
    DaoTest::SetUp();
    MakeTable(GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(BothKinds, FieldRules, ::testing::Values(RuleForm::Checks, RuleForm::Triggers),
                         [](const auto& info) { return KindName(info.param); });

TEST_P(FieldRules, PropertiesReadBackAfterReopening) {
  // Reopening makes every property come from the file, not from objects kept since the table was
  // created.
  db_.Close();
  db_ = Open("Rules.vdr");
  struct Case {
    const char* field;
    FieldType type;
    int size;
    bool zero;
    vb::Variant def;
  } cases[] = {
      {"Player", dbText, 30, true, ""},  {"YTDCol", dbText, 30, true, "YTD"},
      {"Strict", dbText, 5, false, {}},  {"YTDT", dbInteger, 2, false, 0},
      {"Count", dbLong, 4, false, -1},   {"1", dbSingle, 4, false, 1000.0},
  };
  // The lower-case 'totals' still finds Totals.
  FieldsCollection& fields = db_.TableDefs()["totals"].Fields();
  ASSERT_EQ(fields.Count(), 6);
  for (int i = 0; i < 6; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.field);
    Field f = fields[c.field];
    EXPECT_EQ(f.Type(), c.type);
    // Number fields read back the size of their type (Integer 2, Long 4, Single 4) even though 0
    // was given when they were made.
    EXPECT_EQ(f.Size(), c.size);
    EXPECT_EQ(f.AllowZeroLength(), c.zero);
    // Defaults are compared as text, so 1000 and 1000.0 agree.
    EXPECT_EQ(f.DefaultValue().ToText(), c.def.ToText());
    EXPECT_EQ(f.OrdinalPosition(), i);
    EXPECT_EQ(fields[i].Name(), c.field);
  }
}

TEST_P(FieldRules, NewRecordsTakeTheDefaultsThroughRecordsetsAndSql) {
  Recordset rs = db_.OpenRecordset("Totals");
  rs.AddNew();
  EXPECT_EQ(rs.Fields("YTDCol").Value(), vb::Variant("YTD"));  // the new record shows its defaults at once
  rs.Fields("Player").SetValue("Ann");
  rs.Update();
  // Bob is inserted through SQL naming only Player, so the stored defaults, not the recordset,
  // fill the rest.
  db_.Execute("INSERT INTO Totals (Player) VALUES (?);", {"Bob"});
  // Descending order puts Bob first.
  rs = db_.OpenRecordset("SELECT * FROM Totals ORDER BY Player DESC");
  for (const char* player : {"Bob", "Ann"}) {
    SCOPED_TRACE(player);
    EXPECT_EQ(rs.Fields("Player").Value(), vb::Variant(player));
    EXPECT_EQ(rs.Fields("YTDCol").Value(), vb::Variant("YTD"));
    EXPECT_EQ(rs.Fields("YTDT").Value(), vb::Variant(0));
    EXPECT_EQ(rs.Fields("Count").Value(), vb::Variant(-1));
    EXPECT_EQ(rs.Fields("1").Value(), vb::Variant(1000.0));
    // Strict has no default, so it stays Null.
    EXPECT_TRUE(rs.Fields("Strict").Value().IsNull());
    rs.MoveNext();
  }
}

// One value written to one field, through a recordset and through SQL.
struct WriteCase {
  const char* field;
  vb::Variant value;
  int number;          // 0: accepted
  vb::Variant stored;  // what reads back when accepted
};

class FieldRulesWrite : public FieldRulesTable,
                        public ::testing::WithParamInterface<std::tuple<WriteCase, RuleForm>> {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    MakeTable(std::get<1>(GetParam()));
  }
};

TEST_P(FieldRulesWrite, ThroughRecordsetAndThroughSql) {
  const WriteCase& c = std::get<0>(GetParam());
  Recordset rs = db_.OpenRecordset("Totals");
  // The single record is edited in every case, so each write meets the same stored row.
  rs.AddNew();
  rs.Fields("Strict").SetValue("ok");
  rs.Update();
  rs.MoveFirst();
  rs.Edit();
  const int viaRecordset = ErrorOf([&] {
    rs.Fields(c.field).SetValue(c.value);
    rs.Update();
  });
  EXPECT_EQ(viaRecordset, c.number);
  if (c.number == 0) {
    EXPECT_EQ(rs.Fields(c.field).Value(), c.stored);
  }
  // A refused edit is cancelled before SQL runs.
  if (viaRecordset) rs.CancelUpdate();
  // With no WHERE, the update covers the single record.
  const int viaSql = ErrorOf([&] { db_.Execute("UPDATE Totals SET " + QuoteName(c.field) + " = ?;", {c.value}); });
  if (c.number != err::TypeMismatch) {  // SQL keeps a text it cannot convert
    EXPECT_EQ(viaSql, c.number);
  }
}

// Three two-byte é are 6 bytes but 3 characters, so they fit Player's 30. Strict takes 12345 as
// the text '12345'. YTDT holds -32768 to 32767, 2.5 stores as 2 and '17' converts. Count stops at
// 2147483647. The single field keeps 0.1 at float precision.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldRulesWrite,
    ::testing::Combine(::testing::Values(WriteCase{"Player", std::string(30, 'a'), 0, std::string(30, 'a')},
                      WriteCase{"Player", std::string(31, 'a'), err::FieldTooSmall, {}},
                      WriteCase{"Player", "\xC3\xA9\xC3\xA9\xC3\xA9", 0, "\xC3\xA9\xC3\xA9\xC3\xA9"},  // characters, not bytes
                      WriteCase{"Player", "", 0, ""},
                      WriteCase{"Strict", "", err::ZeroLengthString, {}},
                      WriteCase{"Strict", "abcdef", err::FieldTooSmall, {}},
                      WriteCase{"Strict", vb::Null{}, 0, {}},
                      WriteCase{"Strict", 12345, 0, "12345"},
                      WriteCase{"YTDT", 32767, 0, 32767},
                      WriteCase{"YTDT", -32768, 0, -32768},
                      WriteCase{"YTDT", 32768, err::Overflow, {}},
                      WriteCase{"YTDT", -40000, err::Overflow, {}},
                      WriteCase{"YTDT", 2.5, 0, 2},
                      WriteCase{"YTDT", "17", 0, 17},
                      WriteCase{"YTDT", "seventeen", err::TypeMismatch, {}},
                      WriteCase{"Count", 2147483647, 0, 2147483647},
                      WriteCase{"Count", std::int64_t{2147483648}, err::Overflow, {}},
                      WriteCase{"1", 0.1, 0, static_cast<double>(0.1f)}),
                       ::testing::Values(RuleForm::Checks, RuleForm::Triggers)));

// Each field's rules hold for an update that names it, whatever else it names, and for no other: a value stored
// before its rule was set stays while other fields change.
TEST_P(FieldRules, AnUpdateIsHeldToTheRulesOfTheFieldsItNamesAndNoOthers) {
  // Strict gets '' while its rule allows it, then the rule comes back, so the stored '' breaks the
  // rule without being written again.
  db_.Execute("INSERT INTO Totals (Player, Strict) VALUES ('Ann', 'x');");
  Field strict = db_.TableDefs()["Totals"].Fields()["Strict"];
  strict.SetAllowZeroLength(true);
  db_.Execute("UPDATE Totals SET Strict = '';");
  strict.SetAllowZeroLength(false);
  const std::string tooLong(31, 'a');
  const struct {
    std::vector<std::pair<const char*, vb::Variant>> sets;
    int number;
  } cases[] = {
      {{{"YTDT", 5}, {"Player", tooLong}}, err::FieldTooSmall},
      {{{"Player", "Bob"}, {"YTDCol", tooLong}, {"Count", 3}}, err::FieldTooSmall},
      {{{"Count", 3}, {"YTDT", 40000}}, err::Overflow},
      {{{"Player", "Bob"}, {"Count", std::int64_t{2147483648}}}, err::Overflow},
      {{{"Player", "Bob"}, {"YTDT", 7}, {"1", 2.5}}, 0},  // Strict keeps its '' from before its rule
      {{{"Strict", ""}, {"Count", 4}}, 0},                // named, but not changed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sets.back().first);
    // Each case sets the same fields through a recordset edit and through an SQL update built from
    // the same pairs, and expects the same number both ways.
    Recordset rs = db_.OpenRecordset("Totals");
    rs.Edit();
    std::string sets;
    std::vector<vb::Variant> values;
    for (const auto& [field, value] : c.sets) {
      rs.Fields(field).SetValue(value);
      // One 'name = ?' per pair, joined by commas, with the values bound in the same order.
      sets += (sets.empty() ? "" : ", ") + QuoteName(field) + " = ?";
      values.push_back(value);
    }
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), c.number) << "through a recordset";
    // A refused edit is cancelled before the next case opens a fresh recordset.
    if (c.number != 0) rs.CancelUpdate();
    EXPECT_EQ(ErrorOf([&] { db_.Execute("UPDATE Totals SET " + sets + ";", values); }), c.number) << "through SQL";
  }
  Recordset rs = db_.OpenRecordset("Totals");
  // After every case, Strict still holds its old '' and Count holds the 4 written by the last
  // case.
  EXPECT_EQ(rs.Fields("Strict").Value(), vb::Variant(""));
  EXPECT_EQ(rs.Fields("Count").Value(), vb::Variant(4));
}

TEST_P(FieldRules, ZeroLengthMessageNamesTheField) {
  try {
    db_.Execute("INSERT INTO Totals (Strict) VALUES ('');");
    FAIL();
  } catch (const DaoError& e) {
    EXPECT_EQ(e.Number, err::ZeroLengthString);
    // The message gives the field's name as it was defined.
    EXPECT_EQ(e.Description, "Field 'Strict' cannot be a zero-length string.");
  }
}

TEST_P(FieldRules, ChangingAPropertyOfAStoredFieldKeepsTheRecords) {
  db_.Execute("INSERT INTO Totals (Player, Strict) VALUES ('Ann', 'x');");
  // The record Ann already has is kept while Strict's rules change.
  Field strict = db_.TableDefs()["Totals"].Fields()["Strict"];
  strict.SetAllowZeroLength(true);
  strict.SetDefaultValue("none");
  // Bob, inserted afterwards without Strict, takes the new default 'none'; Ann can now take ''.
  db_.Execute("INSERT INTO Totals (Player) VALUES ('Bob');");
  db_.Execute("UPDATE Totals SET Strict = '' WHERE Player = 'Ann';");
  Recordset rs = db_.OpenRecordset("Totals");
  EXPECT_EQ(rs.Fields("Strict").Value(), vb::Variant(""));
  rs.MoveNext();
  EXPECT_EQ(rs.Fields("Strict").Value(), vb::Variant("none"));
  EXPECT_TRUE(db_.TableDefs()["Totals"].Fields()["Strict"].AllowZeroLength());
}

// A statement of many records that breaks a rule at its last one changes none of them, and the transaction goes on.
TEST_P(FieldRules, AnSqlStatementBreakingARuleAtItsLastRecordChangesNone) {
  for (const char* player : {"Ann", "Bob", "Cal"}) db_.Execute("INSERT INTO Totals (Player) VALUES (?);", {player});
  // Ann's Count is changed inside the transaction before the failing statement.
  db_.BeginTrans();
  db_.Execute("UPDATE Totals SET Count = 9 WHERE Player = 'Ann';");
  EXPECT_EQ(ErrorOf([&] {
              // YTDT overflows only at Cal's record, yet neither field changes for Ann or Bob.
              db_.Execute("UPDATE Totals SET YTDT = CASE WHEN Player = 'Cal' THEN 40000 ELSE 5 END, YTDCol = 'x';");
            }),
            err::Overflow);
  // The commit still keeps Ann's earlier Count of 9.
  db_.CommitTrans();
  Recordset rs = db_.OpenRecordset("SELECT Player, YTDT, YTDCol, Count FROM Totals ORDER BY Player");
  for (const char* player : {"Ann", "Bob", "Cal"}) {
    SCOPED_TRACE(player);
    EXPECT_EQ(rs.Fields("YTDT").Value(), vb::Variant(0));
    EXPECT_EQ(rs.Fields("YTDCol").Value(), vb::Variant("YTD"));
    EXPECT_EQ(rs.Fields("Count").Value(), vb::Variant(std::string(player) == "Ann" ? 9 : -1));
    rs.MoveNext();
  }
}

// Of two broken rules the first field's reports, a field appended later coming after the others.
TEST_P(FieldRules, TheFirstFieldOfTwoBrokenRulesReports) {
  // Late is appended after the six fields, so its rule comes last, and its size of 5 is broken by
  // 'abcdef'.
  TableDef td = db_.TableDefs()["Totals"];
  Field late = td.CreateField("Late", dbText, 5);
  td.Fields().Append(late);
  db_.Execute("INSERT INTO Totals (Player, Strict, Late) VALUES ('Ann', 'x', 'y');");
  const std::string tooLong(31, 'a');
  // The numbers tell the fields apart: each case breaks two rules of different numbers.
  const struct {
    std::vector<std::pair<const char*, vb::Variant>> sets;
    int number;
  } cases[] = {
      {{{"Late", ""}, {"Player", tooLong}}, err::FieldTooSmall},
      {{{"Late", "abcdef"}, {"Strict", ""}}, err::ZeroLengthString},
      {{{"YTDT", 40000}, {"Strict", "abcdef"}}, err::FieldTooSmall},
      {{{"Strict", "abcdef"}, {"YTDT", 40000}}, err::FieldTooSmall},
      {{{"Late", ""}, {"Count", std::int64_t{2147483648}}}, err::Overflow},
      {{{"YTDT", 40000}, {"Late", "abcdef"}}, err::Overflow},
  };
  // The field that reports is the one earlier in the table, whatever order SET names them in:
  // Strict before YTDT in both orders, and Count and YTDT before Late.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sets.back().first);
    std::string sets, names, marks;
    std::vector<vb::Variant> values;
    for (const auto& [field, value] : c.sets) {
      sets += (sets.empty() ? "" : ", ") + QuoteName(field) + " = ?";
      names += (names.empty() ? "" : ", ") + QuoteName(field);
      marks += marks.empty() ? "?" : ", ?";
      values.push_back(value);
    }
    // Each case is tried both as an update of the existing record and as an insert.
    for (const std::string& sql : {"UPDATE Totals SET " + sets + ";",
                                   "INSERT INTO Totals (" + names + ", Late) VALUES (" + marks + ", 'z');"}) {
      try {
        db_.Execute(sql, values);
        // ADD_FAILURE instead of FAIL lets the other statement and the later cases still run.
        ADD_FAILURE() << sql;
      } catch (const DaoError& e) {
        EXPECT_EQ(e.Number, c.number) << sql;
      }
    }
  }
}

using FieldRulesUnderGermanLocale = vb::test::UnderGermanLocale<DaoTest>;

// A tie-breaker distance is such a value: a default of 0.5, a half written as a number and as the grid's text.
TEST_F(FieldRulesUnderGermanLocale, FractionalValuesAreStoredAndReadBack) {
  // The German locale writes numbers with a comma, so a half must still go in and come out as 0.5
  // and 2.5.
  Database db = NewDatabase("Season.vdr");
  TableDef td = db.CreateTableDef("Distances");
  Field player = td.CreateField("Player", dbText, 30);
  td.Fields().Append(player);
  Field distance = td.CreateField("Distance", dbSingle);
  // The default 0.5 must survive the reopening below.
  distance.SetDefaultValue(0.5);
  td.Fields().Append(distance);
  db.TableDefs().Append(td);
  db.Execute("INSERT INTO Distances (Player) VALUES ('Ann');");
  Recordset rs = db.OpenRecordset("Distances");
  // The same half is written once as a number and once as the text '2.5'; Player records which
  // form was used.
  for (const vb::Variant& value : {vb::Variant(2.5), vb::Variant("2.5")}) {
    rs.AddNew();
    rs.Fields("Player").SetValue(value.ToText());
    rs.Fields("Distance").SetValue(value);
    rs.Update();
  }
  db.Close();
  db = Open("Season.vdr");
  EXPECT_EQ(db.TableDefs()["Distances"].Fields()["Distance"].DefaultValue(), vb::Variant(0.5));
  rs = db.OpenRecordset("SELECT Distance FROM Distances");
  // Ann's record, inserted through SQL, holds the default 0.5; the two records written after it
  // hold 2.5.
  for (double expected : {0.5, 2.5, 2.5}) {
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields("Distance").Value(), vb::Variant(expected));
    rs.MoveNext();
  }
}

}  // namespace
}  // namespace vb::test
