// The mode options Set Games and Click Winners pressed as the user presses them, the games list they offer, and
// the pointer of the Click Winners mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/attributes.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "store/schedule_card.h"
#include "store/schedule_sample.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

// ModeOptionsTest runs its own steps after GridWeekTest's SetUp and before its TearDown, so the
// grid fixture exists for the whole test. VANDRETH_OPENER is set to /bin/true, which exits at once
// with success, and it is cleared again before the base teardown.
class ModeOptionsTest : public GridWeekTest {
protected:
  void SetUp() override {
    GridWeekTest::SetUp();
    ::setenv("VANDRETH_OPENER", "/bin/true", 1);
  }
  void TearDown() override {
    ::unsetenv("VANDRETH_OPENER");
    GridWeekTest::TearDown();
  }

  // The result is what vb::UserClick returns for the option, and every caller asserts that it is
  // true.
  bool Press(int option) { return vb::UserClick(w.OptSelect(option)); }
  // The games list the Set Games tests look for, which is Pool/Week3.txt under the program folder.
  // The refusal test below builds its expected message from this same path.
  fs::path GamesFile() const { return folders.Program() / "Pool" / "Week3.txt"; }
  // Reads the whole file in binary so the text is compared byte for byte as written. A file that
  // cannot be opened yields an empty string.
  std::string GamesFileText() const {
    std::ifstream in(GamesFile(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Blanks the visitor and home texts of every row from FirstGameRow through TieBreakerRow
  // inclusive, so the shown week has no games. Only the grid is touched, not the store.
  void ClearGames() {
    for (int r = FirstGameRow; r <= TieBreakerRow; ++r)
      for (int c : {VisitorColumn, HomeColumn}) w.FlexGrid.SetTextMatrix(r, c, "");
  }
  // Week 3 of the season's schedule file: Dallas at Denver, an empty slot, Miami at Detroit.
  void WriteScheduleFile() {
    ScheduleCardContent card = SampleScheduleCard();
    card.Weeks = 3;
    // The appended week holds three slots. The test expects Dallas at FirstGameRow and Detroit at
    // FirstGameRow + 2, with the "X" pair leaving the middle slot empty.
    card.Games.push_back({{"Dallas", "Denver"}, {"X", "X"}, {"Miami", "Detroit"}});
    // WriteScheduleCard writes into Pool, so the folder is made first. create_directories does
    // nothing if it already exists.
    fs::create_directories(folders.Program() / "Pool");
    WriteScheduleCard((folders.Program() / "Pool" / "Schedule.crd").string(), card);
  }
  // Returns the first of options 0 to 2 whose Value is set, or -1 when none is.
  int SelectedOption() const {
    for (int i = 0; i <= 2; ++i)
      if (w.OptSelect(i).Value()) return i;
    return -1;
  }
};

TEST_F(ModeOptionsTest, ASecondPressOnAModeSelectsTheNeutralOption) {
  for (int mode : {SetGamesOption, ClickWinnersOption}) {
    SCOPED_TRACE(mode);
    // Only Set Games brings up a popup menu on its press. It is answered with an empty choice,
    // unlike the "  Games File  " item taken further down.
    if (mode == SetGamesOption) host.ExpectPopupMenu("");
    ASSERT_TRUE(Press(mode));
    EXPECT_EQ(SelectedOption(), mode);
    ASSERT_TRUE(Press(mode));
    EXPECT_EQ(SelectedOption(), NeutralModeOption);
    EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
    // Verified once per mode, so a popup left unanswered is charged to the mode that raised it.
    host.Verify();
  }
}

TEST_F(ModeOptionsTest, SetGamesOrClickWinnersTakingTheFocusHidesTheSortButton) {
  w.CmdList(3).SetVisible(true);
  // Setting the focus from code, rather than by the user, must leave the sort button as it was.
  w.NeutralOption().SetFocus();
  EXPECT_TRUE(w.CmdList(3).Visible()) << "the commands' own focus step decides about the button";
  ASSERT_TRUE(vb::UserFocus(w.OptSelect(ClickWinnersOption)));
  EXPECT_FALSE(w.CmdList(3).Visible());
}

TEST_F(ModeOptionsTest, ClickWinnersPutsTheCursorOnItsOwnCell) {
  ASSERT_TRUE(Press(ClickWinnersOption));
  const vb::FlexGrid& g = w.FlexGrid;
  EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(WeekScoreRow, HomeColumn));
  EXPECT_EQ(std::pair(g.RowSel(), g.ColSel()), std::pair(WeekScoreRow, HomeColumn));
  EXPECT_EQ(std::pair(w.EditRow, w.EditCol), std::pair(WeekScoreRow, HomeColumn));
  EXPECT_EQ(SelectedOption(), ClickWinnersOption);
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

TEST_F(ModeOptionsTest, SetGamesOnAWeekWithoutGamesSetsThemWritesTheListAndOffersItInOnePress) {
  ClearGames();
  WriteScheduleFile();
  host.ExpectPopupMenu("");
  ASSERT_TRUE(Press(SetGamesOption));
  host.Verify();
  EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), "Dallas");
  EXPECT_EQ(Cell(FirstGameRow + 2, HomeColumn), "Detroit");
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
  EXPECT_EQ(SelectedOption(), SetGamesOption);
  // The edit cell moves to the games cell at WeekScoreRow and VisitorColumn. A click there offers
  // the games list again, as a later test shows.
  EXPECT_EQ(std::pair(w.EditRow, w.EditCol), std::pair(WeekScoreRow, VisitorColumn));
  const std::string list = GamesFileText();
  // Only two substrings of the list are checked: Dallas after ten blanks, and Detroit in capitals.
  EXPECT_NE(list.find("          Dallas"), std::string::npos);
  EXPECT_NE(list.find("DETROIT"), std::string::npos);
  for (const char* folder : {"Reports", "Grid Viewer", "Spreadsheets"})
    EXPECT_TRUE(fs::is_directory(folders.Program() / "Pool" / folder)) << folder;
}

TEST_F(ModeOptionsTest, APressWhileTheEditIsRefusedChangesNothing) {
  ClearGames();
  WriteScheduleFile();
  w.TxtPts.SetVisible(true);
  // The points box refuses its value and keeps the focus, as its commit does.
  w.CommitEdit = [this](CommitKind) {
    w.TxtPts.SetFocus();
    SetRequestWord(w, Refused);
  };
  // The click itself is delivered. What is checked is that nothing after the refused commit takes
  // place: no games, no dirty week, no selected option and no list file.
  ASSERT_TRUE(Press(SetGamesOption));
  EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), "");
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_FALSE(w.OptSelect(SetGamesOption).Value());
  EXPECT_FALSE(fs::exists(GamesFile()));
  EXPECT_TRUE(w.TxtPts.Visible());
  EXPECT_EQ(w.ActiveControl(), &w.TxtPts);
}

TEST_F(ModeOptionsTest, TheGamesFileItemOpensTheListAndDoesNothingOnceItWasDeleted) {
  host.ExpectPopupMenu("  Games File  ");
  ASSERT_TRUE(Press(SetGamesOption));
  EXPECT_NE(w.OLE(GamesListSlot).Process(), 0) << "the list was handed to the program for text files";

  // An empty slot from a fresh DocumentSlots replaces the one the first press filled. The Process
  // check below then sees only what the second choice starts.
  DocumentSlots fresh;
  std::swap(w.OLE(GamesListSlot), fresh(GamesListSlot));
  fs::remove(GamesFile());
  host.ExpectPopupMenu("  Games File  ");
  ClickCell(WeekScoreRow, VisitorColumn);  // the games cell offers the list without writing it
  host.Verify();
  EXPECT_EQ(w.OLE(GamesListSlot).Process(), 0);
  EXPECT_FALSE(fs::exists(GamesFile()));
}

TEST_F(ModeOptionsTest, AGamesListThatCannotBeWrittenIsReportedAndNothingElseChanges) {
  fs::create_directories(GamesFile().parent_path());
  std::ofstream(GamesFile()) << "last week's list";
  // A read-only list from an earlier week makes the write fail. The expected message carries the
  // file's path and the code in parentheses as shown.
  vb::SetAttr(GamesFile().string(), vb::vbReadOnly);
  std::string message = "Vandreth cannot write the games list '";
  message.append(GamesFile().string()).append("'. (75)");
  host.ExpectMsgBox(message, vb::vbOK, "Vandreth");
  ASSERT_TRUE(Press(SetGamesOption));
  EXPECT_EQ(GamesFileText(), "last week's list");
  EXPECT_EQ(w.WeekDirty(), 0);
  // The mode stays selected even though its list could not be written.
  EXPECT_EQ(SelectedOption(), SetGamesOption);
  vb::SetAttr(GamesFile().string(), vb::vbNormal);
}

TEST_F(ModeOptionsTest, ThePointerIsTheClickWinnersPointerOnlyOverATeamInThatMode) {
  const struct {
    bool clickWinners;
    int row, col;
    int pointer;
  } cases[] = {{true, FirstGameRow, VisitorColumn, vb::vbCustom},
               {true, FirstGameRow + 4, HomeColumn, vb::vbCustom},
               {true, FirstGameRow, WinnerColumn, vb::vbDefault},
               {true, FirstGameRow + 5, VisitorColumn, vb::vbDefault},  // no game there
               {true, TieBreakerRow, VisitorColumn, vb::vbDefault},
               {true, WeekScoreRow, HomeColumn, vb::vbDefault},
               {false, FirstGameRow, VisitorColumn, vb::vbDefault}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.col << (c.clickWinners ? " in Click Winners" : ""));
    // Each case selects its own option, so Click Winners mode is switched on or off afresh every
    // time.
    w.OptSelect(c.clickWinners ? ClickWinnersOption : NeutralModeOption).SetValue(true);
    w.FlexGrid.UserMouseMove(c.row, c.col, 0, 0);
    EXPECT_EQ(vb::Screen.MousePointer(), c.pointer);
    // When the custom pointer shows, its icon must be the one ChkPicks holds.
    if (c.pointer == vb::vbCustom) {
      EXPECT_EQ(vb::Screen.MouseIcon(), w.ChkPicks.MouseIcon());
    }
  }
  EXPECT_EQ(w.ChkPicks.MouseIcon(), "winner_pointer");
}

}  // namespace
}  // namespace vd::test
