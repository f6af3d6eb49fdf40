// Jet SQL as the system writes it: bracketed names, SELECT INTO within and across files, INSERT INTO another file,
// aggregates, and names that try to break out of their quotes.
#include "dao_test_support.h"

namespace vb::test {

using namespace vb::dao;

namespace {

// Each test starts from Season.vdr holding a two-player Week1 table and WeekTotals rows for Ann
// and Bob, opened exclusively as `season_`.
class JetSql : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    season_ = NewDatabase("Season.vdr");
    MakeWeekTable(season_, "Week1", {"Ann", "Bob"});
    // Jet's `&` joins text and number, so each row's Visitor becomes "V" plus its Row; the last
    // record later reads "V20".
    season_.Execute("UPDATE Week1 SET Visitor = 'V' & [Row], Ann = 'A' & [Row];");
    MakeTotals(season_);
    season_.Close();
    // Closed and reopened so the tests run against a file held exclusively rather than one still
    // being made.
    season_ = Open("Season.vdr", true);  // held exclusively, as the main window holds it
  }

  // Shared by SetUp and the cross-file test, so Next.vdr gets the same columns and defaults as the
  // season.
  void MakeTotals(Database& db) {
    TableDef td = db.CreateTableDef("WeekTotals");
    Field player = td.CreateField("Player", dbText, 30);
    player.SetAllowZeroLength(true);
    player.SetDefaultValue("");
    td.Fields().Append(player);
    Field current = td.CreateField("Current", dbText, 30);
    current.SetAllowZeroLength(true);
    current.SetDefaultValue("On");
    td.Fields().Append(current);
    for (const char* name : {"Week 1T", "Week 1P"}) {
      Field f = td.CreateField(name, dbInteger);
      f.SetDefaultValue(-1);
      td.Fields().Append(f);
    }
    // A column named only by a digit, which every statement must bracket as `[1]`.
    Field tie = td.CreateField("1", dbSingle);
    tie.SetDefaultValue(1000);
    td.Fields().Append(tie);
    db.TableDefs().Append(td);
    db.Execute("CREATE INDEX NewIndex ON WeekTotals (Player);");
    // Ann gets 3 and 17, Bob 5 and 40; the aggregate test's sums and extremes come from these
    // values.
    db.Execute("INSERT INTO WeekTotals (Player, [Week 1T], [Week 1P], Current) VALUES (?, ?, ?, ?);", {"Ann", 3, 17, "On"});
    db.Execute("INSERT INTO WeekTotals (Player, [Week 1T], [Week 1P], Current) VALUES (?, ?, ?, ?);", {"Bob", 5, 40, "Off"});
  }

  Database season_;
};

TEST_F(JetSql, RebuildIdiomKeepsTypesSizesOrderAndRecordsButNotDefaults) {
  // The copy-drop-copy-drop sequence rebuilds Week1; the test then checks what survived the round
  // trip.
  for (const char* sql : {"SELECT [Week1].* INTO [Copy] FROM [Week1];", "DROP TABLE [Week1];",
                          "SELECT [Copy].* INTO [Week1] FROM [Copy];", "DROP TABLE Copy;",
                          "CREATE INDEX NewIndex ON Week1(Row);"})
    season_.Execute(sql);
  season_.TableDefs().Refresh();
  FieldsCollection& fields = season_.TableDefs()["Week1"].Fields();
  const std::vector<std::pair<const char*, FieldType>> expected = {
      {"Row", dbInteger}, {"Visitor", dbText}, {"Home", dbText}, {"Winner", dbText}, {"Ann", dbText}, {"Bob", dbText}};
  ASSERT_EQ(fields.Count(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(fields[i].Name(), expected[i].first);
    EXPECT_EQ(fields[i].Type(), expected[i].second);
    // Jet sizes: 30 characters for text, 2 bytes for an Integer.
    EXPECT_EQ(fields[i].Size(), expected[i].second == dbText ? 30 : 2);
    EXPECT_FALSE(fields[i].AllowZeroLength());
    EXPECT_TRUE(fields[i].DefaultValue().IsNull());
  }
  EXPECT_FALSE(season_.TableDefs().Contains("Copy"));
  Recordset rs = season_.OpenRecordset("Week1");
  ASSERT_EQ(rs.RecordCount(), 21);
  rs.MoveLast();
  EXPECT_EQ(rs.Fields("Visitor").Value(), vb::Variant("V20"));
  // The copy lost zero length: the caller puts it back, as the week store does.
  // Empty texts already stored stay; a new one is refused until the property is back.
  EXPECT_EQ(ErrorOf([&] { season_.Execute("UPDATE Week1 SET Visitor = '' WHERE [Row] = 5;"); }), err::ZeroLengthString);
  // A non-empty value in the same row is accepted, so the refusal above is about the empty text,
  // not the row.
  EXPECT_EQ(ErrorOf([&] { season_.Execute("UPDATE Week1 SET Home = 'H' WHERE [Row] = 5;"); }), 0);
  fields["Visitor"].SetAllowZeroLength(true);
  fields["Visitor"].SetDefaultValue("");
  EXPECT_EQ(ErrorOf([&] { season_.Execute("UPDATE Week1 SET Visitor = '' WHERE [Row] = 5;"); }), 0);
  EXPECT_EQ(season_.TableDefs()["Week1"].Fields()["Visitor"].DefaultValue(), vb::Variant(""));
}

TEST_F(JetSql, SelectIntoAnotherFileWithItsOwnPassword) {
  Database viewer = NewDatabase("Week 1.vdw", OtherPassword);
  viewer.Close();
  // Season.vdr's own password does not open Week 1.vdw; the foreign password lets the statements
  // below reach it.
  season_.SetForeignPassword(Path("Week 1.vdw"), OtherPassword);
  // Double quotes here and single quotes on the next statement: both quote forms of the IN path
  // are accepted.
  season_.Execute("SELECT * INTO [Week1] IN \"" + Path("Week 1.vdw") + "\" FROM [Week1];");
  season_.Execute("SELECT * INTO [WeekTotals] IN '" + Path("Week 1.vdw") + "' FROM [WeekTotals];");
  // Counts only the last statement: the two WeekTotals rows, Ann and Bob.
  EXPECT_EQ(season_.RecordsAffected(), 2);
  viewer = Open("Week 1.vdw", true, OtherPassword);
  viewer.Execute("CREATE INDEX NewIndex ON Week1(Row);");
  viewer.Execute("CREATE INDEX NewIndex ON WeekTotals (Player);");
  Recordset rs = viewer.OpenRecordset("SELECT * FROM [Week1] WHERE [Row] > 0;");
  EXPECT_EQ(rs.RecordCount(), 20);
  EXPECT_EQ(rs.Fields("Ann").Value(), vb::Variant("A1"));
  EXPECT_EQ(viewer.TableDefs()["WeekTotals"].Fields()["1"].Type(), dbSingle);
  EXPECT_EQ(ErrorOf([&] { season_.Execute("SELECT * INTO [Week1] IN '" + Path("Week 1.vdw") + "' FROM [Week1];"); }),
            err::TableExists);  // held by `viewer` now, reached through it
}

TEST_F(JetSql, StatementsOnAnotherFileReachTheSeasonThisProgramHoldsOpen) {
  Database card = NewDatabase("Schedule.crd", OtherPassword);
  TableDef teams = card.CreateTableDef("Teams");
  for (const char* name : {"Team", "Name1", "Name2", "Name3", "Name4", "Name5"}) {
    Field f = teams.CreateField(name, dbText, 30);
    f.SetAllowZeroLength(true);
    f.SetDefaultValue("");
    teams.Fields().Append(f);
  }
  card.TableDefs().Append(teams);
  card.Execute("INSERT INTO Teams (Team, Name1) VALUES ('Lions', 'Cats');");
  MakeWeekTable(card, "Week1");
  card.Execute("UPDATE Week1 SET Visitor = 'X' WHERE [Row] > 18;");
  // The card writes into Season.vdr, which `season_` holds exclusively; the read back through
  // `season_` shows the statement went through that connection.
  card.Execute("SELECT Team, Name1, Name2, Name3, Name4, Name5 INTO Teams IN \"" + Path("Season.vdr") + "\" FROM Teams;");
  EXPECT_EQ(season_.OpenRecordset("Teams").Fields("Name1").Value(), vb::Variant("Cats"));
  Recordset games = card.OpenRecordset("SELECT * FROM [Week1] IN \"" + Path("Schedule.crd") + "\" WHERE Visitor <> '';");
  // Only rows with Row above 18 were given a Visitor, so this counts 2 only if the other rows hold
  // empty text.
  EXPECT_EQ(games.RecordCount(), 2);

  Database next = NewDatabase("Next.vdr");
  MakeTotals(next);
  next.Execute("DELETE FROM WeekTotals;");
  next.Close();
  // Only Player and Current are carried, so the other columns take their defaults: -1 for the week
  // columns and 1000 for `[1]`, as the last checks confirm.
  season_.Execute("INSERT INTO WeekTotals IN \"" + Path("Next.vdr") + "\" SELECT Player,Current FROM WeekTotals;");
  Recordset carried = Open("Next.vdr").OpenRecordset("SELECT * FROM WeekTotals ORDER BY Player");
  ASSERT_EQ(carried.RecordCount(), 2);
  // Ordered by Player, the last record is Bob, whose Current was Off.
  carried.MoveLast();
  EXPECT_EQ(carried.Fields("Current").Value(), vb::Variant("Off"));
  EXPECT_EQ(carried.Fields("Week 1T").Value(), vb::Variant(-1));
  EXPECT_EQ(carried.Fields("1").Value(), vb::Variant(1000.0));
}

TEST_F(JetSql, AggregatesUpdatesAndDigitNames) {
  season_.Execute("UPDATE WeekTotals SET [Week 1P]  = -1;");
  season_.Execute("UPDATE WeekTotals SET [1] = 1000;");
  // After this both players are Off, so the DESC case below must put Bob before Ann.
  season_.Execute("UPDATE WeekTotals SET Current = 'Off' WHERE Current = 'On';");
  struct Case {
    std::string sql;
    vb::Variant value;
  } cases[] = {
      {"SELECT SUM ([Week 1T]+[Week 1T]) AS [YearToDate] FROM WeekTotals WHERE [Player] = 'Ann';", 6},
      {"SELECT Max([Week 1T]) AS Most FROM WeekTotals;", 5},
      {"SELECT Min([Week 1P]) AS Least FROM WeekTotals;", -1},
      {"SELECT [1] FROM WeekTotals WHERE [Player] = 'bob';", 1000.0},  // text compares ignoring case
      {"SELECT Player FROM [WeekTotals] WHERE [Current] = 'Off' ORDER BY [Player] DESC;", "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    Recordset rs = season_.OpenRecordset(c.sql);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(0).Value(), c.value);
  }
  // 3 + 5 = 8, read through the alias in another case, so field names match ignoring case.
  EXPECT_EQ(season_.OpenRecordset("SELECT SUM ([Week 1T]) AS [YearToDate] FROM WeekTotals;").Fields("yeartodate").Value(),
            vb::Variant(8));
}

TEST_F(JetSql, MalformedAndMissingReportJetNumbers) {
  struct Case {
    std::string sql;
    int number;
  } cases[] = {
      {"DELETE FROM Week7;", err::TableNotFound},
      {"UPDATE WeekTotals SET Nobody = 1;", err::TooFewParameters},
      {"UPDATE WeekTotals SET YTDT = 1; DROP TABLE Week1;", err::TrailingCharacters},
      {"SELECT [Week1].* INTO [Week1] FROM [Week1];", err::TableExists},
      {"UPDATE WeekTotals SET [Player = 1;", err::SyntaxError},
      {"SELECT * FROM WeekTotals;", 3065},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(ErrorOf([&] { season_.Execute(c.sql); }), c.number);
  }
  // The DROP after the semicolon never ran, and the table name also matches ignoring case.
  EXPECT_TRUE(season_.TableDefs().Contains("week1"));
}

TEST_F(JetSql, AMissingColumnIsAnErrorNeverATextValue) {
  for (const std::string sql : {"SELECT [Week 5P] FROM WeekTotals;", "SELECT Player FROM WeekTotals ORDER BY [Nobody];"}) {
    SCOPED_TRACE(sql);
    // Unknown column names are reported as missing parameters instead of being read as text.
    EXPECT_EQ(ErrorOf([&] { season_.OpenRecordset(sql); }), err::TooFewParameters);
  }
}

TEST_F(JetSql, HostileNamesStayNamesAsTableFieldAndValue) {
  // Holds a quote, a double quote, closing brackets, a semicolon and a comment marker, so any
  // unquoted use would split the statement.
  const std::string name = "O'Neil \"]; DROP TABLE Week1; --[x]";
  TableDef td = season_.CreateTableDef(name);
  Field f = td.CreateField(name, dbText, 60);
  f.SetAllowZeroLength(true);
  td.Fields().Append(f);
  season_.TableDefs().Append(td);
  // The field comes from an unappended table definition and is appended to Week1, giving Week1 a
  // column with the hostile name.
  season_.TableDefs()["Week1"].Fields().Append(season_.CreateTableDef("x").CreateField(name, dbText, 60));

  season_.Execute("INSERT INTO " + QuoteName(name) + " (" + QuoteName(name) + ") VALUES (?);", {name});
  season_.Execute("INSERT INTO " + QuoteName(name) + " (" + QuoteName(name) + ") VALUES ('Plain');");
  season_.Execute("UPDATE Week1 SET " + QuoteName(name) + " = ? WHERE [Row] = 3;", {name});
  // Copies both inserted rows, the hostile value and "Plain", into a second hostile-named table.
  season_.Execute("SELECT * INTO " + QuoteName(name + " copy") + " FROM " + QuoteName(name) + ";");
  season_.Execute("ALTER TABLE Week1 DROP COLUMN " + QuoteName("Bob") + ";");

  Recordset rs = season_.OpenRecordset(name);
  rs.FindFirst(QuoteName(name) + " = ?", {name});
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs.Fields(name).Value(), vb::Variant(name));
  rs.FindFirst(QuoteName(name) + " = " + QuoteString(name));
  EXPECT_FALSE(rs.NoMatch());
  // The hostile value was inserted first, so both the parameter and the quoted-literal search find
  // position 0.
  EXPECT_EQ(rs.AbsolutePosition(), 0);
  EXPECT_EQ(season_.OpenRecordset(name + " copy").RecordCount(), 2);
  Recordset week = season_.OpenRecordset("SELECT * FROM Week1 WHERE " + QuoteName(name) + " = ?", dbOpenDynaset, {name});
  ASSERT_EQ(week.RecordCount(), 1);
  EXPECT_EQ(week.Fields("Row").Value(), vb::Variant(3));
  EXPECT_EQ(season_.TableDefs().Count(), 4);  // Week1, WeekTotals and the two hostile tables
}

}  // namespace
}  // namespace vb::test
