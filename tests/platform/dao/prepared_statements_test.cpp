// Statements kept prepared between runs: the same text run again, nested, after the schema has changed, and which
// one a full cache gives up.
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>

#include "dao_test_support.h"
#include "platform/dao/connection.h"

namespace vb::test {

using namespace vb::dao;

namespace {

// Each test starts from a new Season.vdr whose Scores table holds Ann with 3 points and Bob with
// 5, so PointsOf has a known answer for both and none for anyone else.
class PreparedStatements : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    db_ = NewDatabase("Season.vdr");
    db_.Execute("CREATE TABLE Scores (Player TEXT(30), Points LONG);");
    db_.Execute("INSERT INTO Scores (Player, Points) VALUES ('Ann', 3);");
    db_.Execute("INSERT INTO Scores (Player, Points) VALUES ('Bob', 5);");
  }
  // Every call runs the same parameterized text with a new binding; a player with no record gives
  // -1, because the snapshot is at Eof at once.
  int PointsOf(const std::string& player) {
    Recordset rs = db_.OpenRecordset("SELECT Points FROM Scores WHERE Player = ?;", dbOpenSnapshot, {player});
    return rs.Eof() ? -1 : static_cast<int>(rs.Fields("Points").Value().ToInteger());
  }
  Database db_;
};

TEST_F(PreparedStatements, TheSameQueryRunAgainBindsItsNewValues) {
  // Ann, then Bob, then Ann again: a statement run again that kept its old binding would answer 5
  // where 3 is due, and Cy, who matches nothing, must come back as -1.
  EXPECT_EQ(PointsOf("Ann"), 3);
  EXPECT_EQ(PointsOf("Bob"), 5);
  EXPECT_EQ(PointsOf("Ann"), 3);
  EXPECT_EQ(PointsOf("Cy"), -1);
}

TEST_F(PreparedStatements, AQueryOpenWhileItsTwinRunsReadsOnItsOwn) {
  // outer stays open on Ann while PointsOf runs the same text for Bob, so the second run cannot
  // move the record outer is standing on; outer must still read 3.
  Recordset outer = db_.OpenRecordset("SELECT Points FROM Scores WHERE Player = ?;", dbOpenSnapshot, {"Ann"});
  EXPECT_EQ(PointsOf("Bob"), 5);
  EXPECT_EQ(outer.Fields("Points").Value(), vb::Variant(3));
  EXPECT_EQ(PointsOf("Ann"), 3);
}

TEST_F(PreparedStatements, AfterTheTableIsMadeAgainTheQuerySeesTheNewTable) {
  EXPECT_EQ(PointsOf("Ann"), 3);
  db_.Execute("DROP TABLE Scores;");
  // Once the table is dropped, the text refers to a table that is gone, so any nonzero error
  // number passes here.
  EXPECT_NE(ErrorOf([&] { PointsOf("Ann"); }), 0) << "the table is gone";
  // The table is made again with its columns in the other order, so reading 11 shows the query was
  // prepared against the new table rather than read by the old column position.
  db_.Execute("CREATE TABLE Scores (Points LONG, Player TEXT(30));");
  db_.Execute("INSERT INTO Scores (Player, Points) VALUES ('Ann', 11);");
  EXPECT_EQ(PointsOf("Ann"), 11);
}

TEST_F(PreparedStatements, AnAddedFieldIsReadByTheNextOpen) {
  EXPECT_EQ(db_.OpenRecordset("Scores", dbOpenTable).Fields().Count(), 2);
  TableDef scores = db_.TableDefs()["Scores"];
  scores.Fields().Append(scores.CreateField("Week 1T", dbInteger));
  // A new open after the Append sees three fields, and the added field of an existing record reads
  // as an empty Variant.
  Recordset rs = db_.OpenRecordset("Scores", dbOpenTable);
  EXPECT_EQ(rs.Fields().Count(), 3);
  EXPECT_EQ(rs.Fields("Week 1T").Value(), vb::Variant());
}

// The texts of the statements the connection holds prepared, running or kept.
std::multiset<std::string> PreparedTexts(Connection& connection) {
  // sqlite3_next_stmt, started from nullptr, walks every statement on the handle; a multiset keeps
  // duplicates, so two statements prepared from one text count twice.
  std::multiset<std::string> texts;
  for (sqlite3_stmt* s = sqlite3_next_stmt(connection.Handle(), nullptr); s; s = sqlite3_next_stmt(connection.Handle(), s))
    texts.insert(sqlite3_sql(s));
  return texts;
}

// Query(3) is "SELECT 3"; each n gives its own text.
std::string Query(std::size_t n) { return "SELECT " + std::to_string(n); }

void RunQuery(Connection& connection, std::size_t n) {
  // The Statement takes one step and is destroyed on return, which the tests below count as
  // handing it back.
  Statement statement(connection, Query(n));
  ASSERT_TRUE(statement.Step());
}

TEST_F(PreparedStatements, AFullCacheGivesUpTheStatementLeastLatelyUsedThatIsNotRunning) {
  Connection& connection = ConnOf(db_);
  constexpr std::size_t Limit = Connection::PreparedLimit;
  // The loop fills the cache with SELECT 0 to SELECT Limit-1, each run and then handed back.
  for (std::size_t n = 0; n < Limit; ++n) RunQuery(connection, n);
  // Taken before the others run again: the least lately used of all, but running.
  auto running = std::make_unique<Statement>(connection, Query(0));
  // Running 1 to Limit-1 again leaves SELECT 0, which running still holds, as the least lately
  // used.
  for (std::size_t n = 1; n < Limit; ++n) RunQuery(connection, n);
  RunQuery(connection, 1);  // the first of the rest is used again: the second becomes the oldest one free
  const std::multiset<std::string> before = PreparedTexts(connection);

  RunQuery(connection, Limit);  // a new statement in the full cache
  const std::multiset<std::string> after = PreparedTexts(connection);
  EXPECT_EQ(after.count(Query(Limit)), 1u) << "the new statement is kept";
  EXPECT_EQ(after.count(Query(2)), 0u) << "the least lately used free one is given up";
  EXPECT_EQ(after.count(Query(0)), 1u) << "the running one stays";
  EXPECT_EQ(after.count(Query(1)), 1u) << "the one used again stays";
  // erase with a key removes every copy of that text from a multiset, so after without the new
  // text must equal before without SELECT 2.
  std::multiset<std::string> kept = after;
  kept.erase(Query(Limit));
  std::multiset<std::string> expected = before;
  expected.erase(Query(2));
  EXPECT_EQ(kept, expected) << "the one given up is the only one";

  // Once running is destroyed, SELECT 0 is free and the oldest, so SELECT Limit+1 pushes it out,
  // while SELECT 3, next in age, stays.
  running.reset();
  RunQuery(connection, Limit + 1);
  EXPECT_EQ(PreparedTexts(connection).count(Query(0)), 0u) << "handed back, the oldest is free to go";
  EXPECT_EQ(PreparedTexts(connection).count(Query(3)), 1u);
}

TEST_F(PreparedStatements, AFullCacheOfRunningStatementsKeepsNoNewOne) {
  Connection& connection = ConnOf(db_);
  std::vector<std::unique_ptr<Statement>> running;
  for (std::size_t n = 0; n < Connection::PreparedLimit; ++n) RunQuery(connection, n);
  // The loop takes every cached text again and holds it, so no entry of the full cache is free to
  // give up.
  for (std::size_t n = 0; n < Connection::PreparedLimit; ++n)
    running.push_back(std::make_unique<Statement>(connection, Query(n)));
  // With nothing free, the new statement still runs but is not kept.
  RunQuery(connection, Connection::PreparedLimit);
  EXPECT_EQ(PreparedTexts(connection).count(Query(Connection::PreparedLimit)), 0u);
  // Clearing running hands every statement back; SELECT 0 is still there, so no statement was
  // given up to make room for the new one.
  running.clear();
  EXPECT_EQ(PreparedTexts(connection).count(Query(0)), 1u) << "every running one kept";
}

}  // namespace
}  // namespace vb::test
