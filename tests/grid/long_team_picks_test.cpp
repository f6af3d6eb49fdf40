// Picks on teams whose names run to the 30 characters a schedule allows, through the real widgets: the week store
// keeps 15 characters of such a pick, and the pick so reloaded opens in its editor on its team, by a click and by a
// key, and is saved again as it was.
#include <gtest/gtest.h>

#include "app/toolbar.h"
#include "grid/week/cell_text.h"
#include "store/week_store.h"
#include "tests/grid/real_grid_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

using vb::test::ClickCell;
using vb::test::ClickWidget;
using vb::test::PressKey;

constexpr int LongGameRow = 7;  // the week's fifth game: every player of the saved week has 5 free
constexpr const char* LongVisitor = "Los Angeles Comets United Club";
constexpr const char* LongHome = "Saint Petersburg Harbour Kings";

struct LongPick {
  int col;
  int item;  // the editor's team: 0 the visitor, 1 the home team
  const char* stored;
};
constexpr LongPick LongPicks[] = {{FirstPlayerColumn, 0, "Los Angeles Com|5"},
                                  {FirstPlayerColumn + 1, 1, "Saint Petersbur|5"}};

class LongTeamPicksTest : public RealGridTest {
protected:
  void SetUp() override {
    StartAfter([](vb::dao::Database& db) { SetGame(db, LongGameRow, LongVisitor, LongHome); });
  }
  // The pick typed in its editor: the team chosen by Up or Down, the value the editor proposes.
  void EnterPick(const LongPick& p) {
    ClickCell(w.FlexGrid, LongGameRow, p.col);
    ASSERT_TRUE(w.TxtPts.Visible());
    PressKey(w.TxtPts, p.item == 0 ? Qt::Key_Up : Qt::Key_Down);
    PressKey(w.TxtPts, Qt::Key_Return);
  }
  void ExpectOpenOn(const LongPick& p, const std::string& cell) {
    EXPECT_TRUE(w.TxtPts.Visible()) << "the editor opened";
    EXPECT_EQ(w.LstPic.ListIndex(), p.item);
    EXPECT_EQ(w.TxtPts.Text(), "5");
    EXPECT_EQ(Cell(LongGameRow, p.col), cell) << "looking changes nothing";
  }
  void Save() { ClickWidget(w.CmdTool(SaveButton)); }
  std::string Stored(int col) {
    const std::string sql = "SELECT [" + Cell(HeaderRow, col) + "] FROM Week1 WHERE Row = " +
                            std::to_string(LongGameRow) + ";";
    return w.SeasonDb->OpenRecordset(sql).Fields(0).Value().ToText();
  }
};

TEST_F(LongTeamPicksTest, AReloadedPickOnALongNamedTeamSurvivesAClickAKeyAndTheNextSave) {
  for (const LongPick& p : LongPicks) EnterPick(p);
  Save();
  for (const LongPick& p : LongPicks) EXPECT_EQ(Stored(p.col), p.stored);
  w.store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);

  for (const LongPick& p : LongPicks) {
    SCOPED_TRACE(p.stored);
    const std::string reloaded = Cell(LongGameRow, p.col);
    ASSERT_EQ(PickPoints(reloaded), "5");
    ClickCell(w.FlexGrid, LongGameRow, p.col);
    ExpectOpenOn(p, reloaded);
    PressKey(w.TxtPts, Qt::Key_Return);
    EXPECT_EQ(Cell(LongGameRow, p.col), reloaded);
    EXPECT_EQ(w.WeekDirty(), 0) << "an unchanged pick is no change";

    // From the row below, which holds no game, back up and Down on the pick.
    ASSERT_EQ(w.FlexGrid.Row(), LongGameRow + 1);
    PressKey(w.FlexGrid, Qt::Key_Up);
    PressKey(w.FlexGrid, Qt::Key_Down);
    ExpectOpenOn(p, reloaded);
    PressKey(w.TxtPts, Qt::Key_Return);
  }

  // Another change, so the next save writes the week.
  ClickCell(w.FlexGrid, LongGameRow, FirstPlayerColumn + 2);
  PressKey(w.TxtPts, Qt::Key_Return);
  ASSERT_EQ(w.WeekDirty(), 1);
  Save();
  for (const LongPick& p : LongPicks) EXPECT_EQ(Stored(p.col), p.stored);
}

TEST_F(LongTeamPicksTest, AnEmptyPickOfAGameWonByALongNamedTeamProposesTheWinner) {
  ClickCell(w.FlexGrid, LongGameRow, WinnerColumn);
  ASSERT_TRUE(w.LstScore.Visible());
  for (Qt::Key digit : {Qt::Key_1, Qt::Key_4, Qt::Key_1, Qt::Key_7}) PressKey(w, digit);
  PressKey(w, Qt::Key_Return);
  const std::string winner = Cell(LongGameRow, WinnerColumn);
  ASSERT_TRUE(winner.ends_with("17 - 14")) << winner;
  ASSERT_FALSE(winner.starts_with(LongHome)) << "the score has cut the winner's name";

  ClickCell(w.FlexGrid, LongGameRow, FirstPlayerColumn);
  ASSERT_TRUE(w.TxtPts.Visible());
  EXPECT_EQ(w.LstPic.ListIndex(), 1) << "the home team won";
}

}  // namespace
}  // namespace vd::test
