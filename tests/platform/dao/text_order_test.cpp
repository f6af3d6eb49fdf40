// Text in statements compares in the general sort order, as StrComp does: ORDER BY puts accented names with their
// base letters, and "=" ignores the case of every letter.
#include "dao_test_support.h"

namespace vb::test {

using namespace vb::dao;

namespace {

class TextOrder : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    db_ = NewDatabase("Season.vdr");
    TableDef td = db_.CreateTableDef("WeekTotals");
    td.Fields().Append(td.CreateField("Player", dbText, 18));
    Field current = td.CreateField("Current", dbText, 3);
    td.Fields().Append(current);
    db_.TableDefs().Append(td);
    // Eight names with mixed case and accents, each marked On, cover both ordering and case-blind
    // equality.
    for (const char* player : {"Zed", "jürgen", "Émile", "Jörg", "adam", "Jurgen", "Ørjan", "Eve"})
      db_.Execute("INSERT INTO WeekTotals (Player, Current) VALUES (?, 'On');", {player});
    db_.Execute("CREATE INDEX NewIndex ON WeekTotals (Player);");
  }
  std::vector<std::string> Players(const std::string& sql, const std::vector<vb::Variant>& params = {}) {
    std::vector<std::string> players;
    for (Recordset rs = db_.OpenRecordset(sql, dbOpenSnapshot, params); !rs.Eof(); rs.MoveNext())
      players.push_back(rs.Fields("Player").Value().ToText());
    return players;
  }
  Database db_;
};

TEST_F(TextOrder, OrderByPutsAccentedNamesWithTheirLetters) {
  // Accented letters sort with their base letter and case is ignored, so É sits with E and Ø with
  // O; between Jurgen and jürgen the unaccented name comes first.
  EXPECT_EQ(Players("SELECT Player FROM WeekTotals WHERE Current = ? ORDER BY Player ASC;", {"On"}),
            (std::vector<std::string>{"adam", "Émile", "Eve", "Jörg", "Jurgen", "jürgen", "Ørjan", "Zed"}));
  EXPECT_EQ(Players("SELECT * FROM WeekTotals ORDER BY [Player] DESC, Current")[0], "Zed");
}

TEST_F(TextOrder, EqualityIgnoresTheCaseOfEveryLetter) {
  Recordset rs = db_.OpenRecordset("WeekTotals", dbOpenDynaset);
  struct Case {
    const char* sought;
    const char* found;  // "" when none
  } cases[] = {{"JÖRG", "Jörg"},     {"émile", "Émile"},   {"ØRJAN", "Ørjan"},
               {"JURGEN", "Jurgen"}, {"JÜRGEN", "jürgen"}, {"Jorg", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sought);
    rs.FindFirst("Player = ?", {c.sought});
    // An empty found value means no match is expected.
    ASSERT_EQ(rs.NoMatch(), *c.found == 0);
    if (*c.found) {
      EXPECT_EQ(rs.Fields("Player").Value(), vb::Variant(c.found));
    }
  }
  db_.Execute("UPDATE WeekTotals SET Current = 'Off' WHERE Player = ?;", {"ÉMILE"});
  // "ÉMILE" matches only Émile, so exactly one record is updated.
  EXPECT_EQ(db_.RecordsAffected(), 1);
  EXPECT_EQ(Players("SELECT Player FROM WeekTotals WHERE Current = 'Off'"), (std::vector<std::string>{"Émile"}));
  // <> 'EVE' removes Eve without regard to case. > 'ørjan' is false for Ørjan, which compares
  // equal, so only Zed is left.
  EXPECT_EQ(Players("SELECT Player FROM WeekTotals WHERE Player <> 'EVE' AND Player > 'ørjan'"),
            (std::vector<std::string>{"Zed"}));
}

}  // namespace
}  // namespace vb::test
