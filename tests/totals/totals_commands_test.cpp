// The totals list's commands through the form model: the pop-up and its items, the save before it, the sort
// button, the drop button's tail repair, a click on the MakeReportRow, the keys and Esc in Week By Week.
#include <QAbstractItemView>
#include <QComboBox>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/window/document_slots.h"
#include "app/window/mailbox_words.h"
#include "app/window/options_window.h"
#include "platform/dao/dao.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "platform/vb_error.h"
#include "store/season_layout.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "tests/totals/stats_fixture.h"
#include "totals/totals_commands.h"
#include "totals/totals_rows.h"

namespace vd::test {
namespace {

// Adds a three-player week, report files and slots, and readers of the list's names and shape to
// the stats fixture.
class ListCommandsTest : public StatsTest {
protected:
  // Week 1 of two saved: ranked Cid, Bob, Ann; by name Ann, Bob, Cid.
  void ThreePlayers() {
    MakeWeeks(2);
    SaveWeek(1, {{"Ann", 10, 3}, {"Bob", 20, 5}, {"Cid", 30, 7}});
  }
  // Reports live in the shown season's reports folder.
  std::string ReportsDir() const { return ReportsFolder(w.ShownSeason()); }
  void PutReport(const std::string& name) {
    std::filesystem::create_directories(ReportsDir());
    // Creates the folder if needed and writes a one-line report file.
    std::ofstream(ReportsDir() + "/" + name) << "old\r\n";
  }
  // The pop-up button, as the user clicks it, choosing `item` ("" closes the menu).
  void PopUp(const std::string& item = "") {
    // The pop-up's answer is queued before the click so the host returns `item` when the menu
    // opens.
    host.ExpectPopupMenu(item);
    ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));
  }
  void CloseReport(int slot) {
    // After the kill, the slot is polled every millisecond until its program no longer runs, so
    // later checks see the report closed.
    kill(w.OLE(slot).Process(), SIGKILL);
    while (w.OLE(slot).ProgramRuns()) usleep(1000);
  }
  // The players' names in the list's order.
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> names;
    for (const ListRow& r : Rows())
      if (r[0] && r[2] && r[0]->size() > 4) names.push_back(vb::Trim(r[0]->substr(r[0]->find('-') + 1)));
    return names;
  }
  // "B" blank, "H" header, "P" player, "M" the MakeReportRow.
  std::string ShapeOfList() const {
    std::string shape;
    for (const ListRow& r : Rows()) {
      // The tests run in order: blank first, then a header with no first cell, then the
      // MakeReportRow, and anything else counts as a player.
      if (r[0] && *r[0] == "" && !r[1] && !r[2]) shape += 'B';
      else if (!r[0] && r[1]) shape += 'H';
      else if (r[0] && *r[0] == "" && r[1] && IsMakeReportCell(vb::Variant(*r[1]))) shape += 'M';
      else shape += 'P';
    }
    return shape;
  }
  bool GridFocused() const { return w.ActiveControl() == &w.FlexGrid; }
};

TEST_F(ListCommandsTest, ThePopupOffersTheReportByItsFileAndItsState) {
  ThreePlayers();
  struct Case {
    bool file, open;
    bool make, view, reports;
  };
  // Each case sets whether the report file exists and whether its slot runs, then expects the
  // visibility of the make item, the view item and both Reports items.
  const std::vector<Case> cases = {
      {false, false, true, false, true},
      {true, false, true, true, true},
      {true, true, false, true, true},  // an open report can be viewed, not made again
      {false, true, true, false, false},  // open and missing: no Reports submenu at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.file) + std::to_string(c.open));
    // The file is made or removed in every case, while a report once opened keeps running into the
    // later cases.
    if (c.file) PutReport("Week 1 Totals.wri");
    else std::filesystem::remove(ReportsDir() + "/Week 1 Totals.wri");
    if (c.open && !w.OLE(WeekTotalsReportSlot).ProgramRuns()) OpenReport(WeekTotalsReportSlot);
    PopUp();
    EXPECT_EQ(w.MnuReMake(0).Visible(), c.make);
    EXPECT_EQ(w.MnuReMake(1).Visible(), c.view);
    EXPECT_EQ(w.MnuList(3).Visible(), c.reports);
    EXPECT_EQ(w.MnuList(4).Visible(), c.reports);
    if (c.view) {
      EXPECT_EQ(w.MnuReMake(1).Caption(), "Week 1 &Report");
    }
    // The grid keeps the focus once the pop-up closes.
    EXPECT_TRUE(GridFocused());
  }
  // The Week By Week submenu holds the season's players in name order.
  ASSERT_EQ(w.MnuListP.UBound(), 4);
  EXPECT_EQ(w.MnuListP(2).Caption(), "Ann");
  EXPECT_EQ(w.MnuListP(4).Caption(), "Cid");
  EXPECT_TRUE(w.MnuListP(1).Visible());
}

TEST_F(ListCommandsTest, WithAutoOnThePopupSavesWithoutAsking) {
  ThreePlayers();
  w.options().Box(OptionBox::Auto).SetValue(vb::vbChecked);
  w.SetWeekDirty(1);
  PopUp();
  // With Auto on the week is saved without a prompt and the list stays on Week 1 Totals.
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.TotalsListKind(), "Week 1 Totals");
}

TEST_F(ListCommandsTest, NoAtThePromptLeavesTheWeekUnsavedAndTheListUnchanged) {
  ThreePlayers();
  w.SetWeekDirty(1);
  const std::vector<ListRow> before = Rows();
  host.ExpectMsgBox("Opening the reports menu will automatically save the changes.\nDo you want to continue?",
                    vb::vbNo, "Vandreth");
  ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(GridFocused());
  // The drop asks with its own text; No there also keeps the week dirty and the rows as they were.
  host.ExpectMsgBox("Opening the reports list will automatically save the changes.", vb::vbNo);
  w.CmbTotals.DropDownList();
  w.CmbTotals.CloseUp();
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(Rows(), before);
  EXPECT_FALSE(w.CmdList(SortButton).Visible());
}

TEST_F(ListCommandsTest, AFailedSaveEndsTheCommandWithTheWindowEnabled) {
  ThreePlayers();
  w.options().Box(OptionBox::Auto).SetValue(vb::vbChecked);
  w.SetWeekDirty(1);
  w.store().RecordWritten = [](int) { throw vb::VbError(3163, "The field is too small"); };
  // The failing save is reported once for the pop-up button and once for the drop; each leaves the
  // week dirty and the window enabled.
  host.ExpectMsgBox("(3163)", vb::vbOK);
  ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));  // no pop-up follows
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.WeekDirty(), 1);
  host.ExpectMsgBox("(3163)", vb::vbOK);
  w.CmbTotals.DropDownList();
  w.CmbTotals.CloseUp();
  EXPECT_TRUE(w.Enabled());
}

TEST_F(ListCommandsTest, TheSortButtonTogglesItsPictureTooltipAndOrder) {
  ThreePlayers();
  // Current Week drops the list with the sort button shown, in ranked order Cid, Bob, Ann.
  PopUp("Current Week");
  ASSERT_TRUE(w.CmdList(SortButton).Visible());
  EXPECT_TRUE(w.CmbTotals.Dropped());
  w.CmbTotals.CloseUp();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Cid", "Bob", "Ann"}));
  w.CmdList(SortButton).MouseMove(0, 0, 10, 10);
  EXPECT_EQ(w.CmdList(SortButton).ToolTipText(), SortByNameTip);

  // A click sorts by name with CmdList(1)'s picture; Ann keeps her place 3, the list drops again
  // and the focus leaves the grid.
  ASSERT_TRUE(vb::UserClick(w.CmdList(SortButton)));
  EXPECT_EQ(w.CmdList(SortButton).Picture(), w.CmdList(1).Picture());
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  EXPECT_EQ(Rows()[3][0], "3 - Ann" + B(35));
  EXPECT_TRUE(w.CmbTotals.Dropped());
  EXPECT_TRUE(w.CmdList(SortButton).Visible());
  EXPECT_FALSE(GridFocused());
  w.CmbTotals.CloseUp();
  w.CmdList(SortButton).MouseMove(0, 0, 10, 10);
  EXPECT_EQ(w.CmdList(SortButton).ToolTipText(), SortByPointsTip);

  // A second click goes back to points and CmdList(0)'s picture.
  ASSERT_TRUE(vb::UserClick(w.CmdList(SortButton)));
  EXPECT_EQ(w.CmdList(SortButton).Picture(), w.CmdList(0).Picture());
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Cid", "Bob", "Ann"}));
  w.CmbTotals.CloseUp();
  EXPECT_NE(w.CmdList(0).Picture(), w.CmdList(1).Picture());
}

TEST_F(ListCommandsTest, TheViewItemsOfferTheSortButtonOnlyAboveThreeRows) {
  MakeWeeks(2);
  PopUp("Current Week");
  // Without a saved week the list has at most three rows, so the sort button stays hidden and the
  // list undropped.
  EXPECT_LE(w.CmbTotals.ListCount(), 3);
  EXPECT_FALSE(w.CmdList(SortButton).Visible());
  EXPECT_FALSE(w.CmbTotals.Dropped());
  SaveWeek(1, {{"Ann", 10, 3}});
  PopUp("Year To Date");
  EXPECT_GT(w.CmbTotals.ListCount(), 3);
  EXPECT_TRUE(w.CmdList(SortButton).Visible());
  // The kind reads "Year to Date" even though the item is "Year To Date".
  EXPECT_EQ(w.TotalsListKind(), "Year to Date");
  w.CmbTotals.CloseUp();
  // The submenu titles only hide it.
  w.MnuList(2).RaiseClick();
  EXPECT_FALSE(w.CmdList(SortButton).Visible());
}

TEST_F(ListCommandsTest, TheDropButtonRepairsTheTailBothWays) {
  ThreePlayers();
  // With the year-to-date report running, the list ends without the MakeReportRow and its trailing
  // blank.
  OpenReport(YearToDateReportSlot);
  PopUp("Year To Date");
  w.CmbTotals.CloseUp();
  ASSERT_EQ(ShapeOfList(), "BHBPPPB");
  CloseReport(YearToDateReportSlot);
  // Once the report is closed, the drop button adds the "MB" tail back.
  w.CmbTotals.DropDownList();
  EXPECT_EQ(ShapeOfList(), "BHBPPPBMB");
  // Not the ranked view's one leading blank: the fill of the year to date would have written it so.
  EXPECT_EQ(Rows()[7][1], MakeReportText);
  EXPECT_TRUE(w.CmbTotals.Dropped());
  EXPECT_TRUE(w.CmdList(SortButton).Visible());
  w.CmbTotals.CloseUp();
  OpenReport(YearToDateReportSlot);
  w.CmbTotals.DropDownList();
  EXPECT_EQ(ShapeOfList(), "BHBPPPB");
  w.CmbTotals.CloseUp();
}

TEST_F(ListCommandsTest, OnlyAClickOnTheMakeReportRowWritesTheReport) {
  ThreePlayers();
  ASSERT_EQ(ShapeOfList(), "BHBPPPBMB");
  const std::string report = ReportsDir() + "/Week 1 Totals.wri";
  w.CmdList(SortButton).SetVisible(true);
  // Index 5 is the last player row of BHBPPP; choosing it writes nothing, clears the choice, hides
  // the sort button and focuses the grid.
  ASSERT_TRUE(vb::UserChoose(w.CmbTotals, 5));  // the last player
  EXPECT_FALSE(std::filesystem::exists(report));
  EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
  EXPECT_FALSE(w.CmdList(SortButton).Visible());
  EXPECT_TRUE(GridFocused());
  // Index 7 is the MakeReportRow, and choosing it writes the report file.
  ASSERT_TRUE(vb::UserChoose(w.CmbTotals, 7));
  EXPECT_TRUE(std::filesystem::is_regular_file(report));
  EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
}

TEST_F(ListCommandsTest, TheListSwallowsEveryKeyButEnterAndEsc) {
  ThreePlayers();
  // Each key is paired with its code after KeyDown: letters, digits, 40 and 38 are cleared to 0,
  // while 13 and 27 pass through.
  const std::vector<std::pair<int, int>> keys = {{'A', 0}, {'7', 0}, {40, 0}, {38, 0}, {13, 13}, {27, 27}};
  for (const auto& [key, after] : keys) {
    int code = key;
    w.CmbTotals.KeyDown(code, 0);
    EXPECT_EQ(code, after) << key;
  }
  // A typed letter selects no row.
  ASSERT_TRUE(vb::UserKey(w.CmbTotals, 'A'));
  EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
}

TEST_F(ListCommandsTest, OtherButtonsHideTheSortButtonWhenFocused) {
  ThreePlayers();
  w.CmdList(SortButton).SetVisible(true);
  w.CmdList(SortButton).SetFocus();
  EXPECT_TRUE(w.CmdList(SortButton).Visible());
  // Focus on the pop-up button hides the sort button.
  w.CmdList(PopupButton).SetFocus();
  EXPECT_FALSE(w.CmdList(SortButton).Visible());
}

// The Qt list raises its drop-button event as it shows its list; the commands' own drops and focus changes must
// not run the drop-button command, which would ask to save the changed week first.
TEST_F(ListCommandsTest, TheCommandsOwnDropsNeverRunTheDropButtonCommand) {
  ThreePlayers();
  w.SetWeekDirty(1);
  w.MnuList(1).RaiseClick();
  ASSERT_TRUE(w.CmbTotals.Dropped());
  vb::qt::FormFace* face = vb::qt::FormFace::Find(w);
  ASSERT_NE(face, nullptr);
  auto* list = qobject_cast<QComboBox*>(face->WidgetOf(w.CmbTotals));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->view()->isVisible());
  w.CmbTotals.CloseUp();
  // The sort button's own drop must not run the drop-button command either: the week stays dirty
  // and no request word is set.
  ASSERT_TRUE(vb::UserClick(w.CmdList(SortButton)));
  EXPECT_TRUE(list->view()->isVisible());
  w.CmbTotals.CloseUp();
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(RequestWord(w), "");
}

// The user's own drop, through the Qt list's button or a click on the caption, runs the drop-button command once.
TEST_F(ListCommandsTest, TheUsersDropThroughTheQtListOrTheCaptionRunsTheDropButtonCommand) {
  ThreePlayers();
  OpenReport(WeekTotalsReportSlot);
  vb::qt::FormFace* face = vb::qt::FormFace::Find(w);
  ASSERT_NE(face, nullptr);
  auto* list = qobject_cast<QComboBox*>(face->WidgetOf(w.CmbTotals));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(ShapeOfList(), "BHBPPPBMB");
  // With the report open, the Qt list's own pop-up runs the drop-button command, which removes the
  // tail.
  list->showPopup();
  EXPECT_TRUE(list->view()->isVisible());
  EXPECT_TRUE(w.CmbTotals.Dropped());
  EXPECT_EQ(ShapeOfList(), "BHBPPPB");
  EXPECT_TRUE(w.CmdList(SortButton).Visible());
  list->hidePopup();
  w.CmbTotals.CloseUp();
  CloseReport(WeekTotalsReportSlot);
  // After the report closes, a click on the caption drops the list and restores the tail.
  ASSERT_TRUE(vb::UserClick(w.LblPlayer(1)));
  EXPECT_EQ(ShapeOfList(), "BHBPPPBMB");
  EXPECT_TRUE(w.CmbTotals.Dropped());
  w.CmbTotals.CloseUp();
}

TEST_F(ListCommandsTest, TheHiddenButtonsOnlyEndTheEditAndFocusTheGrid) {
  ThreePlayers();
  const std::vector<ListRow> before = Rows();
  // Buttons 0 and 1 are clicked with the week combo focused; each only moves the focus to the
  // grid, and the rows stay as they were.
  for (int button : {0, 1}) {
    w.CmbWeek.SetFocus();
    w.CmdList(button).RaiseClick();
    EXPECT_TRUE(GridFocused());
  }
  EXPECT_EQ(Rows(), before);
}

TEST_F(ListCommandsTest, EscDuringWeekByWeekLeavesTheWeeksTotalsUndropped) {
  // Seventeen weeks and twenty players, P10 to P29; each week table gets a column per player, row
  // 1 a Visitor value, and every player 10 points and 3 teams.
  MakeWeeks(17);
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) {
    names.push_back("P" + std::to_string(10 + i));
    AddSeasonPlayer(names.back());
  }
  for (int week = 1; week <= 17; ++week) {
    vb::dao::TableDef def = Season().TableDefs()[WeekTableName(week)];
    for (const std::string& p : names) def.Fields().Append(def.CreateField(p, vb::dao::dbText, 30));
    Season().Execute("UPDATE " + vb::dao::QuoteName(WeekTableName(week)) + " SET Visitor = 'Saved' WHERE Row = 1");
    Season().Execute("UPDATE WeekTotals SET " + vb::dao::QuoteName(WeekPointsColumn(week)) + " = 10, " +
                     vb::dao::QuoteName(WeekTeamsColumn(week)) + " = 3");
  }
  Season().Execute("UPDATE WeekTotals SET Wks = 17");
  // The Esc key code is queued for the third pause from now, which falls while the All Players
  // fill runs.
  host.Clock().KeyAtPause(host.Clock().Pauses() + 3, w, 27);
  PopUp("All Players");
  // Esc drops the Week By Week fill, going back to Week 1 Totals undropped, idle and enabled.
  EXPECT_EQ(w.TotalsListKind(), "Week 1 Totals");
  EXPECT_FALSE(w.CmbTotals.Dropped());
  EXPECT_EQ(w.RunState, Idle);
  EXPECT_TRUE(w.Enabled());
}

TEST_F(ListCommandsTest, APlayersWeeksItemShowsHisWeeksDropped) {
  ThreePlayers();
  PopUp("Bob");
  EXPECT_EQ(w.TotalsListKind(), "Week By Week: Bob");
  // Bob's item sits at index 3 of the Week By Week submenu, after Ann at 2.
  EXPECT_EQ(w.PlayerItemIndex, 3);
  EXPECT_TRUE(w.CmbTotals.Dropped());
  w.CmbTotals.CloseUp();
}

}  // namespace
}  // namespace vd::test
