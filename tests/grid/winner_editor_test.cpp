// The winner editor over a game's winner cell and the score pair over the tie-breaker game's result cell.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "app/window/column_fit.h"
#include "grid/editor_commits.h"
#include "grid/winner_editor.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "platform/text/strings.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

class WinnerEditorTest : public GridWeekTest {
protected:
  void SetUp() override {
    GridWeekTest::SetUp();
    SetPlayerColumn(Amy, "Amy", {"Bears:5", "Jets:4", "Saints:3", "Colts:2", "Giants:1"});
    SetPlayerColumn(Bob, "Bob", {"Lions:5", "Bills:3", "Rams:1", "Colts:4", "Eagles:2"});
    // The window's commit entry, with the standings' re-rating counted.
    w.CommitEdit = [this](CommitKind kind) {
      if (kind == CommitKind::TieBreakerStandings) return void(++rerated);
      if (kind == CommitKind::Winner) CommitWinner(w);
      SetRequestWord(w, "");
    };
  }

  void Open(int row) {
    ClickCell(row, WinnerColumn);
    ASSERT_TRUE(w.LstScore.Visible());
  }

  // Fills the boxes and the list's choice while the editor is open, then presses the list as the user would.
  void CommitByList(const std::string& visitorScore, const std::string& homeScore, int item) {
    w.TxtScore(0).SetText(visitorScore);
    w.TxtScore(1).SetText(homeScore);
    w.LstScore.SetListIndex(item);
    vb::UserMouseDown(w.LstScore, vb::vbLeftButton);
  }

  std::string Result(const std::string& visitor, const std::string& home, int v, int h) {
    return vb::Trim(GameResultText(visitor, home, v, h, ColumnFit(w, WinnerColumn)));
  }

  int rerated = 0;
};

TEST_F(WinnerEditorTest, OpensOverTheCellWithBothTeamsAndTheScoreItem) {
  Open(3);
  const vb::FlexGrid& g = w.FlexGrid;
  EXPECT_EQ(w.LstScore.Left(), g.Left() + g.ColPos(WinnerColumn));
  EXPECT_EQ(w.LstScore.Top(), g.Top() + g.RowPos(3));
  ASSERT_EQ(w.LstScore.ListCount(), 3);
  EXPECT_EQ(w.LstScore.List(0), "Bears");
  EXPECT_EQ(w.LstScore.List(1), "               Score >");
  EXPECT_EQ(w.LstScore.List(2), "Lions");
  EXPECT_EQ(w.LstScore.ListIndex(), HomeItem) << "an empty cell preselects the home team";
  EXPECT_TRUE(w.TxtScore(0).Visible());
  EXPECT_TRUE(w.TxtScore(1).Visible());
  EXPECT_EQ(w.ActiveControl(), &w.TxtScore(0));
  EXPECT_EQ(w.TxtScore(0).Left(), w.LstScore.Left() + w.LstScore.Width() - 330 - 30);
  EXPECT_EQ(w.TxtScore(0).Top(), w.LstScore.Top() + 50);
  EXPECT_EQ(w.TxtScore(1).Top(), w.LstScore.Top() + w.LstScore.Height() - w.TxtScore(1).Height() - 50);
  EXPECT_EQ(w.EditRow, 3);
  EXPECT_EQ(w.EditCol, WinnerColumn);
}

TEST_F(WinnerEditorTest, ReopeningShowsThePresentResult) {
  const CellFit fit = ColumnFit(w, WinnerColumn);
  struct Case {
    std::string Cell;
    std::string Visitor, Home;
    int Item;
  } cases[] = {
      {WinnerText("Bears", "21 - 14", fit), "21", "14", VisitorItem},
      {WinnerText("Lions", "21 - 14", fit), "14", "21", HomeItem},
      {TieWinnerText("17 - 17", fit), "17", "17", ScoreItem},
      {"Bears", "", "", VisitorItem},
      {"Lions", "", "", HomeItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Cell);
    ClickCell(4, VisitorColumn);  // away first: that ends the open edit
    w.FlexGrid.SetTextMatrix(3, WinnerColumn, c.Cell);
    Open(3);
    EXPECT_EQ(w.TxtScore(0).Text(), c.Visitor);
    EXPECT_EQ(w.TxtScore(1).Text(), c.Home);
    EXPECT_EQ(w.LstScore.ListIndex(), c.Item);
  }
}

TEST_F(WinnerEditorTest, ALongWinnersNameCutToFitStillReopensAsTheWinner) {
  const std::string visitor = "Los Angeles Comets United";
  w.FlexGrid.SetTextMatrix(3, VisitorColumn, visitor);
  const std::string result = WinnerText(visitor, "21 - 14", ColumnFit(w, WinnerColumn));
  ASSERT_FALSE(result.starts_with(visitor)) << "the name is cut to fit the score";
  w.FlexGrid.SetTextMatrix(3, WinnerColumn, result);
  Open(3);
  EXPECT_EQ(w.TxtScore(0).Text(), "21");
  EXPECT_EQ(w.TxtScore(1).Text(), "14");
  EXPECT_EQ(w.LstScore.ListIndex(), VisitorItem);
  vb::UserKey(w.TxtScore(0), vb::vbKeyReturn);
  EXPECT_EQ(Cell(3, WinnerColumn), result) << "Enter with nothing changed keeps the winner";
  EXPECT_EQ(w.WeekDirty(), 0);
}

TEST_F(WinnerEditorTest, ALongWinnersNameCutToFitTrimsTheLosersCell) {
  w.FlexGrid.SetTextMatrix(3, VisitorColumn, "Los Angeles Comets United");
  w.FlexGrid.SetTextMatrix(3, HomeColumn, "Lions  ");
  Open(3);
  CommitByList("21", "14", VisitorItem);
  EXPECT_EQ(Cell(3, HomeColumn), "Lions");
  EXPECT_EQ(Cell(3, VisitorColumn), "Los Angeles Comets United");
}

TEST_F(WinnerEditorTest, APaddedTeamMarkedByClickWinnersReopensAsTheWinner) {
  w.FlexGrid.SetTextMatrix(3, VisitorColumn, "Bears   ");
  ClickCell(WeekScoreRow, HomeColumn);  // Click Winners
  ClickCell(3, VisitorColumn);
  ASSERT_EQ(Cell(3, WinnerColumn), "Bears   ");
  Open(3);
  EXPECT_EQ(w.LstScore.ListIndex(), VisitorItem);
  vb::UserKey(w.TxtScore(0), vb::vbKeyReturn);
  EXPECT_EQ(WinnerTeam(Cell(3, WinnerColumn)), "Bears");
}

TEST_F(WinnerEditorTest, TheScoresDecideTheWinnerWhenBothAreGiven) {
  struct Case {
    std::string Visitor, Home;
    int Item;
    std::string Before, After;
  } cases[] = {
      {"21", "14", HomeItem, "", Result("Bears", "Lions", 21, 14)},
      {"14", "21", VisitorItem, "", Result("Bears", "Lions", 14, 21)},
      {"17", "17", HomeItem, "", Result("Bears", "Lions", 17, 17)},
      {"07", "3", ScoreItem, "", Result("Bears", "Lions", 7, 3)},
      {"00", "3", ScoreItem, "", Result("Bears", "Lions", 0, 3)},
      {"24", "", VisitorItem, "Lions", "Bears"},
      {"", "10", HomeItem, "", "Lions"},
      {"", "10", ScoreItem, "Lions", "Lions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Visitor + "/" + c.Home + " item " + std::to_string(c.Item));
    ClickCell(4, VisitorColumn);
    w.FlexGrid.SetTextMatrix(3, WinnerColumn, c.Before);
    Open(3);
    CommitByList(c.Visitor, c.Home, c.Item);
    EXPECT_EQ(Cell(3, WinnerColumn), c.After);
    EXPECT_FALSE(w.LstScore.Visible());
  }
}

TEST_F(WinnerEditorTest, ADrawnGameLeavesNoPickRightAndNamesTheScore) {
  Open(3);
  CommitByList("17", "17", VisitorItem);
  // "TIE" and 18 blanks, or fewer where the grid's font would not show the score whole.
  EXPECT_TRUE(IsDrawnGame(Cell(3, WinnerColumn)));
  EXPECT_TRUE(Cell(3, WinnerColumn).starts_with("TIE" + std::string(TeamKeyLength - 3, ' ')));
  EXPECT_EQ(WinnerScorePart(Cell(3, WinnerColumn)), "17 - 17");
  EXPECT_TRUE(Cell(3, WinnerColumn).ends_with("17 - 17"));
  EXPECT_EQ(ForeColor(3, Amy), DefaultForeColor);
  EXPECT_EQ(ForeColor(3, Bob), DefaultForeColor);
}

TEST_F(WinnerEditorTest, AWinnerRecoloursTheRowAndTrimsTheLosersCell) {
  w.FlexGrid.SetTextMatrix(3, HomeColumn, "Lions  ");
  Open(3);
  CommitByList("21", "14", HomeItem);
  EXPECT_EQ(Cell(3, HomeColumn), "Lions");
  EXPECT_EQ(ForeColor(3, Amy), CorrectPickColor);
  EXPECT_EQ(ForeColor(3, Bob), DefaultForeColor);
  EXPECT_EQ(Cell(WeekScoreRow, Amy), WeekScore(1, 5));
  EXPECT_EQ(w.WeekDirty(), 1);
}

TEST_F(WinnerEditorTest, NoWinnerAndNoScoresKeepsTheEditorOpen) {
  Open(3);
  CommitByList("5", "", ScoreItem);
  EXPECT_EQ(Cell(3, WinnerColumn), "");
  EXPECT_TRUE(w.LstScore.Visible());
  EXPECT_EQ(w.ActiveControl(), &w.TxtScore(0));
  EXPECT_EQ(w.WeekDirty(), 0);
}

TEST_F(WinnerEditorTest, AClickElsewhereCommitsAtTheEditCellAndGoesOn) {
  Open(3);
  w.TxtScore(0).SetText("3");
  w.TxtScore(1).SetText("10");
  ClickCell(5, VisitorColumn);
  EXPECT_EQ(Cell(3, WinnerColumn), Result("Bears", "Lions", 3, 10));
  EXPECT_FALSE(w.LstScore.Visible());
  EXPECT_EQ(w.FlexGrid.Row(), 5);
  EXPECT_EQ(w.FlexGrid.Col(), VisitorColumn);
  EXPECT_EQ(ForeColor(3, Bob), CorrectPickColor);
}

TEST_F(WinnerEditorTest, TheTieBreakerGamesResultFollowsItsRowAndReratesTheGuesses) {
  Open(TieBreakerGameRow);
  CommitByList("24", "10", ScoreItem);
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), "24 - 10  (34)");
  EXPECT_EQ(rerated, 1);

  w.SetWeekDirty(0);
  Open(TieBreakerGameRow);
  CommitByList("24", "10", ScoreItem);
  EXPECT_EQ(rerated, 1) << "the same result again changes nothing";
  EXPECT_EQ(w.WeekDirty(), 0);

  Open(TieBreakerGameRow);
  CommitByList("10", "24", ScoreItem);
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), "24 - 10  (34)") << "the winner's score first";
  EXPECT_TRUE(Cell(TieBreakerGameRow, WinnerColumn).starts_with("Giants"));
  EXPECT_EQ(rerated, 1);

  Open(TieBreakerGameRow);
  CommitByList("10", "", HomeItem);
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), TieBreakerPlaceholder);
  EXPECT_EQ(Cell(TieBreakerGameRow, WinnerColumn), "Giants");
  EXPECT_EQ(rerated, 2);
}

TEST_F(WinnerEditorTest, TheScorePairOpensOnTheResultSoLookingKeepsIt) {
  w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, "24 - 10  (34)");
  ClickCell(TieBreakerRow, WinnerColumn);
  ASSERT_TRUE(w.TxtScore(0).Visible());
  EXPECT_FALSE(w.LstScore.Visible());
  EXPECT_EQ(w.TxtScore(0).Text(), "24");
  EXPECT_EQ(w.TxtScore(1).Text(), "10");
  EXPECT_EQ(w.TxtScore(0).Width(), w.FlexGrid.ColWidth(WinnerColumn) / 2);
  EXPECT_EQ(w.TxtScore(1).Left(), w.TxtScore(0).Left() + w.TxtScore(0).Width());
  ClickCell(4, VisitorColumn);
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), "24 - 10  (34)");
  EXPECT_EQ(rerated, 0);
  EXPECT_EQ(w.WeekDirty(), 0);
}

TEST_F(WinnerEditorTest, TheScorePairWritesTheLeftScoreFirstOrThePlaceholder) {
  struct Case {
    std::string Left, Right, Cell;
  } cases[] = {{"07", "21", "7 - 21  (28)"}, {"0", "0", "0 - 0  (0)"}, {"5", "", std::string(TieBreakerPlaceholder)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Cell);
    ClickCell(TieBreakerRow, WinnerColumn);
    w.TxtScore(0).SetText(c.Left);
    w.TxtScore(1).SetText(c.Right);
    ClickCell(4, VisitorColumn);
    EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), c.Cell);
    EXPECT_FALSE(w.TxtScore(0).Visible());
  }
}

TEST_F(WinnerEditorTest, EnterInTheScorePairCommitsAndMovesToTheFirstGame) {
  ClickCell(TieBreakerRow, WinnerColumn);
  vb::UserType(w.TxtScore(0), "2");
  vb::UserType(w.TxtScore(1), "13");
  vb::UserKey(w.TxtScore(1), vb::vbKeyReturn);
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), "2 - 13  (15)");
  EXPECT_EQ(w.FlexGrid.Row(), FirstGameRow);
  EXPECT_EQ(w.EditRow, FirstGameRow);
  EXPECT_EQ(rerated, 1);
  EXPECT_EQ(w.WeekDirty(), 1);
}

TEST_F(WinnerEditorTest, EnterInTheWinnerEditorCommitsAndMovesDown) {
  Open(3);
  vb::UserType(w.TxtScore(0), "27");
  EXPECT_EQ(w.ActiveControl(), &w.TxtScore(1)) << "a full box hands on the focus";
  vb::UserType(w.TxtScore(1), "3");
  vb::UserKey(w.TxtScore(1), vb::vbKeyReturn);
  EXPECT_EQ(Cell(3, WinnerColumn), Result("Bears", "Lions", 27, 3));
  EXPECT_FALSE(w.LstScore.Visible());
  EXPECT_EQ(w.FlexGrid.Row(), 4);
  EXPECT_EQ(w.EditRow, 4);
}

TEST_F(WinnerEditorTest, TheBoxesTakeDigitsOnlyAndLeaveTheSearchKeys) {
  Open(3);
  vb::UserType(w.TxtScore(0), "bZ4x");
  EXPECT_EQ(w.TxtScore(0).Text(), "4");
  EXPECT_TRUE(w.LstScore.Visible()) << "the search keys commit nothing";
  w.TxtScore(1).SetText("a");
  EXPECT_EQ(w.TxtScore(1).Text(), "");
}

TEST_F(WinnerEditorTest, APressOnATeamInTheShownListMakesItTheWinner) {
  Open(3);
  auto* face = vb::qt::FormFace::Find(w);
  ASSERT_NE(face, nullptr);
  auto* list = dynamic_cast<QListWidget*>(face->WidgetOf(w.LstScore));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(VisitorItem)).center());
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(VisitorItem)).center());
  EXPECT_EQ(Cell(3, WinnerColumn), "Bears");
  EXPECT_FALSE(w.LstScore.Visible());
}

TEST_F(WinnerEditorTest, UpAndDownChooseATeamInTheList) {
  Open(3);
  vb::UserKey(w.TxtScore(0), vb::vbKeyUp);
  EXPECT_EQ(w.LstScore.ListIndex(), VisitorItem);
  vb::UserKey(w.TxtScore(0), vb::vbKeyDown);
  EXPECT_EQ(w.LstScore.ListIndex(), HomeItem);
}

// Digits only: a sign, a decimal point or an exponent make no number for a box.
TEST(NumberBoxValueTest, TrimsDropsALeadingZeroAndRefusesOtherText) {
  const std::pair<const char*, const char*> cases[] = {{"07", "7"}, {"00", "0"}, {"0", "0"},  {" 21 ", "21"},
                                                       {"", ""},    {"x", ""},   {"1a", ""},  {"-5", ""},
                                                       {".5", ""},  {"1e1", ""}, {"+3", ""}};
  for (const auto& [typed, taken] : cases) EXPECT_EQ(NumberBoxValue(typed), taken) << typed;
}

}  // namespace
}  // namespace vd::test
