// The File menu's own commands on the started program: Clear Grid empties the grid below its header rows without
// touching the season file, and Undo Changes reloads the shown week as stored.
#include <gtest/gtest.h>

#include <QBrush>
#include <QTableView>

#include "app/file_menu.h"
#include "app/window/options_window.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "platform/qt/fonts.h"
#include "store/season_schema.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/real_menus.h"

namespace vd::test {
namespace {

class FileCommandsTest : public SavedWeekTest {
protected:
  void SetUp() override {
    MakeSavedSeason();
    Start();
    ASSERT_TRUE(w.Visible());
  }
  std::string Cell(int row, int col) const { return w.FlexGrid.TextMatrix(row, col); }
  // Every cell of rows 3 to the last, with the tie-breaker result's placeholder taken for empty.
  bool GameRowsEmpty() const {
    for (int c = 0; c < w.FlexGrid.Cols(); ++c)
      for (int r = FirstGameRow; r < GridRows; ++r)
        if (!Cell(r, c).empty() && !(r == TieBreakerRow && c == WinnerColumn)) return false;
    return true;
  }
  void ChooseWeek(int index) { ASSERT_TRUE(vb::UserChoose(w.CmbWeek, index)); }
  void SetSavePosition(bool on) {
    w.options().Box(OptionBox::SavePosition).SetValue(on ? vb::vbChecked : vb::vbUnchecked);
  }
  std::vector<std::string> PlayerHeaders() const {
    return {Cell(HeaderRow, FirstPlayerColumn), Cell(HeaderRow, FirstPlayerColumn + 1),
            Cell(HeaderRow, FirstPlayerColumn + 2)};
  }
};

TEST_F(FileCommandsTest, ClearGridOnASavedWeekEmptiesTheGridAndMakesTheWeekDirty) {
  ASSERT_EQ(w.FlexGrid.CellForeColorAt(FirstGameRow, FirstPlayerColumn), CorrectPickColor);  // Ann's Bears
  ASSERT_TRUE(vb::UserChoose(w.MnuFile(ClearGridItem)));
  EXPECT_TRUE(GameRowsEmpty());
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), TieBreakerPlaceholder);
  EXPECT_EQ(Cell(WeekScoreRow, WinnerColumn), ScoreCaption);
  for (int c = VisitorColumn; c <= WinnerColumn; ++c) EXPECT_EQ(Cell(YtdRow, c), "");
  EXPECT_EQ(PlayerHeaders(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  EXPECT_EQ(w.FlexGrid.CellForeColorAt(FirstGameRow, FirstPlayerColumn), DefaultForeColor);
  EXPECT_EQ(Cell(WeekScoreRow, FirstPlayerColumn), WeekScoreText(0, 0, static_cast<int>(w.WeekScoreTemplate.size())));
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
  EXPECT_EQ(w.FlexGrid.Row(), FirstGameRow);
  EXPECT_EQ(w.FlexGrid.Col(), VisitorColumn);
  EXPECT_TRUE(w.FlexGrid.Redraw());
  // The season file still holds the week.
  vb::dao::Recordset week1 = w.SeasonDb->OpenRecordset("SELECT Visitor FROM Week1 WHERE Row = 3;");
  EXPECT_EQ(week1.Fields("Visitor").Value().ToText(), "Bears");
}

// Week 2 was never saved: the players come along into it, and whatever the grid holds there is not worth keeping.
TEST_F(FileCommandsTest, ClearGridOnANeverSavedWeekLeavesItCleanButOffersUndo) {
  ChooseWeek(1);
  ASSERT_EQ(w.CmbWeek.Text(), WeekListText(2));
  w.FlexGrid.SetTextMatrix(FirstGameRow, VisitorColumn, "Jets");
  w.FlexGrid.SetTextMatrix(FirstGameRow, HomeColumn, "Bills");
  w.MnuFile_Click(ClearGridItem);
  EXPECT_TRUE(GameRowsEmpty());
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_TRUE(w.UndoItemsShown());
}

// On the saved week, cleared once already: only the placeholder is left below the header rows.
TEST_F(FileCommandsTest, ClearGridOverOnlyThePlaceholderLeavesTheDirtyFlagAsItWas) {
  w.MnuFile_Click(ClearGridItem);
  ASSERT_TRUE(GameRowsEmpty());
  for (int dirty : {0, 1}) {
    SCOPED_TRACE(dirty);
    w.SetWeekDirty(dirty);
    w.SetUndoItemsShown(dirty == 1);
    w.MnuFile_Click(ClearGridItem);
    EXPECT_EQ(w.WeekDirty(), dirty);
    EXPECT_EQ(w.UndoItemsShown(), dirty == 1);
    EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), TieBreakerPlaceholder);
  }
}

// Cid's column moved to the front and Ann's first pick changed; Undo Changes drops the change, and keeps the moved
// column only under "Sa&ve Player Positions".
class UndoChangesTest : public FileCommandsTest {
protected:
  void UndoAfterMovingCid(bool savePosition) {
    SetSavePosition(savePosition);
    w.FlexGrid.SetColPosition(FirstPlayerColumn + 2, FirstPlayerColumn);
    ASSERT_EQ(PlayerHeaders(), (std::vector<std::string>{"Cid", "Ann", "Bob"}));
    w.FlexGrid.SetTextMatrix(FirstGameRow, FirstPlayerColumn + 1, "Lions");
    w.SetWeekDirty(1);
    ASSERT_TRUE(vb::UserChoose(w.MnuFile(UndoChangesItem)));
    for (int col = FirstPlayerColumn; col < FirstPlayerColumn + 3; ++col) {
      if (Cell(HeaderRow, col) == "Ann") {
        EXPECT_EQ(Cell(FirstGameRow, col).substr(0, 5), "Bears");
      }
    }
    EXPECT_EQ(w.WeekDirty(), 0);
    EXPECT_FALSE(w.UndoItemsShown());
    EXPECT_TRUE(w.Enabled());
  }
};

TEST_F(UndoChangesTest, WithoutSavePositionThePlayersComeBackInTheirStoredOrder) {
  UndoAfterMovingCid(false);
  EXPECT_EQ(PlayerHeaders(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
}

TEST_F(UndoChangesTest, WithSavePositionThePlayersKeepTheirPresentOrder) {
  UndoAfterMovingCid(true);
  EXPECT_EQ(PlayerHeaders(), (std::vector<std::string>{"Cid", "Ann", "Bob"}));
}

// The saved week's winners are drawn red; emptied by Clear Grid, Undo Changes brings them back as they were shown.
TEST_F(FileCommandsTest, UndoAfterClearGridShowsTheWinnersInTheirColourAgain) {
  std::vector<int> winnerRows;
  for (int r = FirstGameRow; r < TieBreakerRow; ++r)
    if (!Cell(r, WinnerColumn).empty()) winnerRows.push_back(r);
  ASSERT_FALSE(winnerRows.empty()) << "the saved week has its winners";
  ASSERT_EQ(w.FlexGrid.CellForeColorAt(winnerRows[0], WinnerColumn), CorrectPickColor);
  ASSERT_TRUE(vb::test::ChooseMenu(w, {"&File", "Clear &Grid"}));
  ASSERT_TRUE(Cell(winnerRows[0], WinnerColumn).empty());
  ASSERT_TRUE(vb::test::ChooseMenu(w, {"&File", "&Undo Changes"}));
  auto* table = qobject_cast<QTableView*>(GridTable());
  ASSERT_NE(table, nullptr);
  for (int r : winnerRows) {
    SCOPED_TRACE(Cell(r, WinnerColumn));
    ASSERT_FALSE(Cell(r, WinnerColumn).empty());
    EXPECT_EQ(w.FlexGrid.CellForeColorAt(r, WinnerColumn), CorrectPickColor);
    const QVariant ink = table->model()->index(r, WinnerColumn).data(Qt::ForegroundRole);
    EXPECT_EQ(ink.value<QBrush>().color(), vb::qt::ToQColor(CorrectPickColor)) << "as the grid draws it";
  }
}

// A reload that fails is told by the week store; the window is usable again and the pointer normal.
TEST_F(UndoChangesTest, AFailedReloadGivesTheWindowBack) {
  w.SeasonDb->Execute("DROP TABLE Week1;");
  w.SetWeekDirty(1);
  host.ExpectMsgBox("", vb::vbOK, "Vandreth");
  w.MnuFile_Click(UndoChangesItem);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

}  // namespace
}  // namespace vd::test
