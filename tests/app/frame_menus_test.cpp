// The Tools menu as its title prepares it, the toolbar's buttons and their pop-ups, and the main window's keys, on
// the started program over a real season file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "app/export_commands.h"
#include "app/main_window_keys.h"
#include "app/settings/settings.h"
#include "app/toolbar.h"
#include "app/tools_menu.h"
#include "output/workbook/workbook_commands.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "platform/vb_error.h"
#include "store/season_layout.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

// Each test starts the program itself through StartSaved or StartFresh before it touches w; the
// saved season, as the tests below read it, holds Week 1 with players Ann, Bob and Cid and Ann's
// first pick stored as "Bears|4".
class FrameMenusTest : public SavedWeekTest {
protected:
  void StartSaved() {
    // An ASSERT inside a void helper returns only from the helper, so a start that fails here does
    // not by itself stop the calling test.
    MakeSavedSeason();
    Start();
    ASSERT_TRUE(w.Visible());
  }
  // A season without games or players.
  void StartFresh() {
    MakeSeasonFile("Fresh.vdr", 1, 0);
    // The settings are written before Start so that the program opens this file, on its first
    // week, when it starts.
    WriteSetting("Last", "Fresh.vdr");
    WriteSetting("Week", WeekListText(1));
    Start();
    ASSERT_TRUE(w.Visible());
  }
  // A Teams table with a single text column; the Stats item's enabled state depends on this table
  // being present.
  void AddTeamsTable() { w.SeasonDb->Execute("CREATE TABLE Teams (Team TEXT(30));"); }
  std::vector<std::string> StatsPlayers() {
    std::vector<std::string> names;
    // The captions are read from index 2 onward and skip items 0 and 1; reading stops at the first
    // index that does not exist, so a gap would hide every later player.
    for (int i = 2; w.MnuListStats.Exists(i); ++i) names.push_back(w.MnuListStats(i).Caption());
    return names;
  }
  // UserClick takes the user's path and returns false when the click is refused, which fails the
  // helper.
  void Press(int button) { ASSERT_TRUE(vb::UserClick(w.CmdTool(button))); }
};

TEST_F(FrameMenusTest, ToolsOnAFreshSeasonOffersNothingAndItsButtonsAreNotAvailable) {
  StartFresh();
  w.MnuTools.RaiseClick();
  EXPECT_FALSE(w.MnuTool(StatsToolsItem).Enabled());
  EXPECT_FALSE(w.MnuTool(ViewerToolsItem).Enabled());
  EXPECT_FALSE(w.MnuTool(SpreadsheetToolsItem).Enabled());
  EXPECT_TRUE(w.MnuTool(SpreadsheetToolsItem).Visible());
  // Verify after each press checks that this button's pop-up was used before the next one is
  // queued, so a button that pops up nothing fails under its own trace.
  for (int button : {StatsButton, ViewerButton, SpreadsheetButton, UndoChangesButton}) {
    SCOPED_TRACE(button);
    host.ExpectPopupMenu("Not Available");
    Press(button);
    host.Verify();
  }
}

TEST_F(FrameMenusTest, ToolsStatsFollowTheSavedWeeksAndTheTeamsTable) {
  StartSaved();
  const struct {
    const char* what;
    int playersWithWeeks;
    bool teams;
    bool stats, season;
  } cases[] = {{"three players, no Teams", 3, false, false, true},
               {"three players", 3, true, true, true},
               {"one player", 1, true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All players are reset to no saved weeks, then names sorting at or before "Cid" get one week
    // (all three) or at or before "Ann" (only Ann).
    w.SeasonDb->Execute("UPDATE WeekTotals SET Wks = 0;");
    w.SeasonDb->Execute("UPDATE WeekTotals SET Wks = 1 WHERE Player <= ?;",
                        {c.playersWithWeeks == 1 ? std::string("Ann") : std::string("Cid")});
    // Once added, the Teams table is never dropped, so the case without Teams has to come first.
    if (c.teams && !w.SeasonDb->TableDefs().Contains("Teams")) AddTeamsTable();
    w.MnuTools.RaiseClick();
    EXPECT_EQ(w.MnuTool(StatsToolsItem).Enabled(), c.stats);
    // With no Teams table the Stats submenu is not checked further.
    if (!c.teams) continue;
    EXPECT_EQ(w.MnuStats(0).Visible(), c.season);
    // Every player of the season, those without a saved week too.
    EXPECT_EQ(StatsPlayers(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  }
}

TEST_F(FrameMenusTest, ToolsOffersTheWeeksExportsAndItsWorkbookWhenThere) {
  StartSaved();
  w.MnuTools.RaiseClick();
  EXPECT_TRUE(w.MnuTool(ViewerToolsItem).Enabled());
  EXPECT_TRUE(w.MnuTool(SpreadsheetToolsItem).Enabled());
  EXPECT_EQ(w.MnuSpread(0).Caption(), "&Week 1  Spreadsheet");
  EXPECT_EQ(w.MnuViewer(0).Caption(), "&Week 1  Viewer / Player Sheet File");
  EXPECT_FALSE(w.MnuSpread(2).Visible());
  // The Spreadsheet submenu is rebuilt each time the title opens, which is why the menu is opened
  // a second time once the workbook exists.
  std::filesystem::create_directories(SpreadsheetsFolder("Pool"));
  std::ofstream(SpreadsheetsFolder("Pool") + "/Week 1.xls") << "book";
  w.MnuTools.RaiseClick();
  EXPECT_TRUE(w.MnuSpread(1).Visible());
  EXPECT_TRUE(w.MnuSpread(2).Visible());
}

TEST_F(FrameMenusTest, TheToolbarPopsUpTheEnabledSubmenus) {
  StartSaved();
  host.ExpectPopupMenu("Week 1  Viewer / Player Sheet File");
  Press(ViewerButton);
  host.ExpectPopupMenu("Week 1  Spreadsheet");
  Press(SpreadsheetButton);
  // The print button's pop-up leads to a Print file dialog, which is answered with nullopt and so
  // cancelled.
  host.ExpectPopupMenu("Players Only").ExpectFileDialog("Print", std::nullopt);  // the print dialog cancelled
  Press(PrintButton);
  host.ExpectPopupMenu("Brelmox Web");
  Press(HelpButton);
  host.Verify();
  EXPECT_EQ(host.OpenedUrls().size(), 1u);
  // With no spreadsheet program the Spreadsheet item goes, and so does its button's submenu.
  w.MnuTool(SpreadsheetToolsItem).SetVisible(false);
  host.ExpectPopupMenu("Not Available");
  Press(SpreadsheetButton);
}

TEST_F(FrameMenusTest, TheSheetOptionsItemOpensOptionsOnItsSheetTab) {
  StartSaved();
  // The Sheet options item opens Options on tab 3 and leaves the main window disabled while
  // Options is shown.
  w.MnuSStyle_Click(SheetOptionsItem);
  EXPECT_TRUE(w.options().Visible());
  EXPECT_EQ(w.options().TabStrip1.SelectedItem(), 3);
  EXPECT_EQ(w.MnuSStyle(SheetOptionsItem).Caption(), "&Options...");
  EXPECT_FALSE(w.Enabled());
}

TEST_F(FrameMenusTest, ToolbarSaveSavesOnlyAChangedWeek) {
  StartSaved();
  const std::string stored = "SELECT Ann FROM Week1 WHERE Row = 3;";
  // With no change, pressing Save gives the grid the focus and writes nothing, so the stored cell
  // keeps "Bears|4".
  Press(SaveButton);
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
  EXPECT_EQ(w.SeasonDb->OpenRecordset(stored).Fields(0).Value().ToText(), "Bears|4");
  // The padded grid text "Lions             4" is expected to be stored as "Lions|4", with the
  // points after a bar.
  w.FlexGrid.SetTextMatrix(FirstGameRow, FirstPlayerColumn, "Lions             4");
  w.SetWeekDirty(1);
  Press(SaveButton);
  EXPECT_EQ(w.SeasonDb->OpenRecordset(stored).Fields(0).Value().ToText(), "Lions|4");
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_FALSE(w.UndoItemsShown());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.PlayerCountLabel(), "Week 1  |  Players: 3");
}

TEST_F(FrameMenusTest, AFailedToolbarSaveIsToldAndGivesTheWindowBack) {
  StartSaved();
  w.SetWeekDirty(1);
  // Every record write throws error 3022, so the save fails partway through.
  w.store().RecordWritten = [](int) { throw vb::VbError(3022, "injected"); };
  host.ExpectMsgBox("(3022)", vb::vbOK, "Vandreth");
  Press(SaveButton);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  // The week stays dirty and its undo items stay shown, so the change can still be saved or
  // undone.
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
}

TEST_F(FrameMenusTest, ToolbarUndoRunsUndoChangesWhileItIsOffered) {
  StartSaved();
  w.FlexGrid.SetTextMatrix(FirstGameRow, FirstPlayerColumn, "Lions             4");
  w.SetWeekDirty(1);
  // While the week is dirty the Undo button reloads the stored week, which brings Ann's first pick
  // back to "Bears".
  Press(UndoChangesButton);
  EXPECT_EQ(w.FlexGrid.TextMatrix(FirstGameRow, FirstPlayerColumn).substr(0, 5), "Bears");
  EXPECT_EQ(w.WeekDirty(), 0);
}

// The key handler as the window's key preview calls it; a disabled window never hears a key from the user.
TEST_F(FrameMenusTest, TheWindowsKeysByWhatRuns) {
  StartSaved();
  // A help document with a "contents" anchor, so that F1 in the idle case has a document to open.
  std::ofstream(ProgramPath("Vandreth.html")) << "<html><a name=\"contents\"></a></html>";
  const struct {
    const char* what;
    int key;
    bool busy, disabled, points;
    // keyAfter is the key after the handler has run, where 0 means it was swallowed; runState and
    // target are RunState and SearchTarget afterwards. For example, idle "Z" swallows the key,
    // sets Idle and searches for "0", while idle "A" keeps the key and only resets to Idle.
    int keyAfter;
    int runState;
    const char* target;  // SearchTarget afterwards; the search leaves "unchanged" alone
    std::size_t helpCalls;
    // Cases with nine initializers take the default nullptr here, so they expect no message box.
    const char* searchMessage = nullptr;  // what the search that the key ran says, if anything
  } cases[] = {
      {"B", 'B', false, false, false, 0, Idle, "", 0},
      {"Z", 'Z', false, false, false, 0, Idle, "0", 0, "No 0 point values found."},
      {"X", 'X', false, false, false, 0, Idle, " 0", 0},
      {"X with the points box", 'X', false, false, true, 0, Idle, "unchanged", 0},
      {"Z while disabled", 'Z', false, true, false, 'Z', CancelRequested, "unchanged", 0},
      {"Esc", vb::vbKeyEscape, false, false, false, vb::vbKeyEscape, CancelRequested, "unchanged", 0},
      {"Esc while busy", vb::vbKeyEscape, true, false, false, vb::vbKeyEscape, CancelRequested, "unchanged", 0},
      {"A", 'A', false, false, false, 'A', Idle, "unchanged", 0},
      {"A while busy", 'A', true, false, false, 0, CancelRequested, "unchanged", 0},
      {"F1", vb::vbKeyF1, false, false, false, vb::vbKeyF1, CancelRequested, "unchanged", 1},
      {"F1 while busy", vb::vbKeyF1, true, false, false, vb::vbKeyF1, CancelRequested, "unchanged", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t helpBefore = host.HelpCalls().size();
    // Each case starts from CancelRequested and "unchanged", so the results show what the handler
    // itself set.
    w.RunState = CancelRequested;
    w.SearchTarget = "unchanged";
    w.PicBar.SetVisible(c.busy);
    w.TxtPts.SetVisible(c.points);
    w.SetEnabled(!c.disabled);
    if (c.searchMessage) host.ExpectMsgBox(c.searchMessage, vb::vbOK, "Vandreth");
    int key = c.key;
    // Called directly rather than through user input, because a disabled window would never
    // receive the key; the key is passed by reference, so the handler can clear it.
    w.Form_KeyDown(key, 0);
    EXPECT_EQ(key, c.keyAfter);
    EXPECT_EQ(w.RunState, c.runState);
    EXPECT_EQ(w.SearchTarget, c.target);
    EXPECT_EQ(host.HelpCalls().size() - helpBefore, c.helpCalls);
    host.Verify();
  }
  // The window is left visible-editor-free and enabled, as it was before the cases.
  w.PicBar.SetVisible(false);
  w.TxtPts.SetVisible(false);
  w.SetEnabled(true);
}

// A click on the window's surface or its title commits the open editor and gives the grid the focus; the status
// labels other than the totals caption only give the grid the focus; resizing hides the editors.
TEST_F(FrameMenusTest, TheSurfaceEndsTheEditAndResizingHidesTheEditors) {
  StartSaved();
  const struct {
    const char* what;
    std::function<void()> act;
    const char* guess;  // Ann's guess afterwards
    bool focusesGrid;
  } cases[] = {{"window", [&] { w.Form_Click(); }, "50", true},
               {"title", [&] { w.LblTitle_Click(); }, "51", true},
               {"resize", [&] { w.Form_Resize(); }, "51", false}};
  // Each case types a different guess, so the result shows whether that case committed: the window
  // and title commit 50 and 51, and resize hides the editor with 52 uncommitted, so the cell keeps
  // 51.
  const char* typed[] = {"50", "51", "52"};
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A press and release on Ann's tie-breaker cell opens TxtBreaker over it.
    w.FlexGrid.UserMouseDown(TieBreakerRow, FirstPlayerColumn, vb::vbLeftButton, 0);
    w.FlexGrid.UserMouseUp(TieBreakerRow, FirstPlayerColumn, vb::vbLeftButton, 0);
    ASSERT_TRUE(w.TxtBreaker.Visible());
    w.TxtBreaker.SetText(typed[i++]);
    c.act();
    EXPECT_FALSE(w.TxtBreaker.Visible());
    EXPECT_EQ(w.FlexGrid.TextMatrix(TieBreakerRow, FirstPlayerColumn), c.guess);
    if (c.focusesGrid) {
      EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
    }
  }
  w.CmdList(3).SetVisible(true);
  // Clicking a player label also hides the list button CmdList(3).
  w.LblPlayer_Click(2);
  EXPECT_FALSE(w.CmdList(3).Visible());
}

// Esc with nothing running stays a cancel request until the next key.
TEST_F(FrameMenusTest, EscPressedIdleStaysUntilAnotherKey) {
  StartSaved();
  ASSERT_TRUE(vb::UserKey(w, vb::vbKeyEscape));
  EXPECT_EQ(w.RunState, CancelRequested);
  // Any other key, here Down, turns the cancel request back to Idle.
  ASSERT_TRUE(vb::UserKey(w, vb::vbKeyDown));
  EXPECT_EQ(w.RunState, Idle);
}

}  // namespace
}  // namespace vd::test
