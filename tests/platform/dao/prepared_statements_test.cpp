// Statements kept prepared between runs: the same text run again, nested, and after the schema has changed.
#include "dao_test_support.h"

namespace vb::test {

using namespace vb::dao;

namespace {

class PreparedStatements : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    db_ = NewDatabase("Season.vdr");
    db_.Execute("CREATE TABLE Scores (Player TEXT(30), Points LONG);");
    db_.Execute("INSERT INTO Scores (Player, Points) VALUES ('Ann', 3);");
    db_.Execute("INSERT INTO Scores (Player, Points) VALUES ('Bob', 5);");
  }
  int PointsOf(const std::string& player) {
    Recordset rs = db_.OpenRecordset("SELECT Points FROM Scores WHERE Player = ?;", dbOpenSnapshot, {player});
    return rs.Eof() ? -1 : static_cast<int>(rs.Fields("Points").Value().ToInteger());
  }
  Database db_;
};

TEST_F(PreparedStatements, TheSameQueryRunAgainBindsItsNewValues) {
  EXPECT_EQ(PointsOf("Ann"), 3);
  EXPECT_EQ(PointsOf("Bob"), 5);
  EXPECT_EQ(PointsOf("Ann"), 3);
  EXPECT_EQ(PointsOf("Cy"), -1);
}

TEST_F(PreparedStatements, AQueryOpenWhileItsTwinRunsReadsOnItsOwn) {
  Recordset outer = db_.OpenRecordset("SELECT Points FROM Scores WHERE Player = ?;", dbOpenSnapshot, {"Ann"});
  EXPECT_EQ(PointsOf("Bob"), 5);
  EXPECT_EQ(outer.Fields("Points").Value(), vb::Variant(3));
  EXPECT_EQ(PointsOf("Ann"), 3);
}

TEST_F(PreparedStatements, AfterTheTableIsMadeAgainTheQuerySeesTheNewTable) {
  EXPECT_EQ(PointsOf("Ann"), 3);
  db_.Execute("DROP TABLE Scores;");
  EXPECT_NE(ErrorOf([&] { PointsOf("Ann"); }), 0) << "the table is gone";
  db_.Execute("CREATE TABLE Scores (Points LONG, Player TEXT(30));");
  db_.Execute("INSERT INTO Scores (Player, Points) VALUES ('Ann', 11);");
  EXPECT_EQ(PointsOf("Ann"), 11);
}

TEST_F(PreparedStatements, AnAddedFieldIsReadByTheNextOpen) {
  EXPECT_EQ(db_.OpenRecordset("Scores", dbOpenTable).Fields().Count(), 2);
  TableDef scores = db_.TableDefs()["Scores"];
  scores.Fields().Append(scores.CreateField("Week 1T", dbInteger));
  Recordset rs = db_.OpenRecordset("Scores", dbOpenTable);
  EXPECT_EQ(rs.Fields().Count(), 3);
  EXPECT_EQ(rs.Fields("Week 1T").Value(), vb::Variant());
}

}  // namespace
}  // namespace vb::test
