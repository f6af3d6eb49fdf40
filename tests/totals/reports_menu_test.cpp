// The Reports menus: the menu bar's entries follow the report files present as it opens, and the reports open in
// their document slots; View Report of the totals pop-up opens the shown view's report.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/window/document_slots.h"
#include "platform/files/attributes.h"
#include "platform/forms/user_input.h"
#include "store/season_layout.h"
#include "tests/support/disk_steps.h"
#include "tests/totals/stats_fixture.h"
#include "totals/totals_commands.h"

namespace vd::test {
namespace {

// Fixture that swaps in a shell script as the document opener: the script appends every path it is
// given to opened.txt, so a test can read back which report a document slot opened.
class ReportsMenuTest : public StatsTest {
protected:
  void SetUp() override {
    StatsTest::SetUp();
    // The opener notes each document it is handed.
    opened_ = folders.Root() / "opened.txt";
    const std::filesystem::path opener =
        folders.Write("opener.sh", "#!/bin/sh\necho \"$1\" >> '" + opened_.string() + "'\n");
    // Mode 0755 makes the written script executable; without it the opener could not be started as
    // a program.
    chmod(opener.c_str(), 0755);
    ::setenv("VANDRETH_OPENER", opener.c_str(), 1);
  }

  void Season2() {
    MakeWeeks(2);
    for (const char* p : {"Bob", "Ace"}) AddSeasonPlayer(p);
  }
  // Follows the shown season, so files written after the season changes land in that season's
  // folder.
  std::string ReportsDir() const { return ReportsFolder(w.ShownSeason()); }
  // Creates the folder first, because a fresh season has none. The content "report\r\n" is what
  // the rewrite test later checks has gone.
  std::string PutReport(const std::string& name) {
    std::filesystem::create_directories(ReportsDir());
    std::ofstream(ReportsDir() + "/" + name) << "report\r\n";
    return ReportsDir() + "/" + name;
  }
  void OpenMenu() { w.MnuReports.Click(); }
  // Samples menu-bar entries 0, 1, 2, 3 and 5 in that order, so position 4 of the returned vector
  // is MnuReport(5).
  std::vector<bool> Enabled() const {
    std::vector<bool> on;
    for (int i : {0, 1, 2, 3, 5}) on.push_back(w.MnuReport(i).Enabled());
    return on;
  }
  // Captions from index 2 upward. The tests check entries 0 and 1 of each submenu on their own,
  // and indexes missing from the control array are skipped.
  std::vector<std::string> Items(const vb::ControlArray<vb::Menu>& sub) const {
    std::vector<std::string> captions;
    for (int i = 2; i <= sub.UBound(); ++i)
      if (sub.Exists(i)) captions.push_back(sub(i).Caption());
    return captions;
  }
  // The last document handed to the opener through the slot, or "", once the opener has ended.
  std::string LastOpened(int slot) const {
    while (w.OLE(slot).ProgramRuns()) usleep(1000);
    // The wait on ProgramRuns ensures the script has finished appending. A missing or empty
    // opened.txt leaves `last` as "".
    std::ifstream in(opened_);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
  }

private:
  std::filesystem::path opened_;
};

// With only Ace.wri present, only menu-bar entry 3 is enabled. Its submenu has entry 0 disabled,
// entry 1 visible and one item, "Ace", at index 2; the stats submenu stays empty.
TEST_F(ReportsMenuTest, OnlyAPlayersWeeksReportOffersWeekByWeekWithHisItem) {
  Season2();
  PutReport("Ace.wri");
  OpenMenu();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_FALSE(w.MnuReWeek(0).Enabled());
  EXPECT_TRUE(w.MnuReWeek(1).Visible());
  EXPECT_EQ(Items(w.MnuReWeek), (std::vector<std::string>{"Ace"}));
  EXPECT_TRUE(w.MnuReWeek(2).Enabled());
  EXPECT_FALSE(w.MnuReStats(1).Visible());
  EXPECT_TRUE(Items(w.MnuReStats).empty());
  // Opened again after the file went, the item goes too.
  std::filesystem::remove(ReportsDir() + "/Ace.wri");
  // The menu is rebuilt on each opening, so a removed file takes its item and its entry away.
  OpenMenu();
  EXPECT_TRUE(Items(w.MnuReWeek).empty());
  EXPECT_FALSE(w.MnuReport(3).Enabled());
}

// The hidden attribute does not hide a report. Year To Date enables entry 2, Player Stats enables
// entry 5, and "Bob Stats.wri" gives the item "Bob".
TEST_F(ReportsMenuTest, AHiddenReportStillCounts) {
  Season2();
  vb::SetAttr(PutReport("Year To Date.wri"), vb::vbHidden);
  vb::SetAttr(PutReport("Bob Stats.wri"), vb::vbHidden);
  PutReport("Player Stats.wri");
  OpenMenu();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, false, true}));
  EXPECT_TRUE(w.MnuReStats(0).Enabled());
  EXPECT_EQ(Items(w.MnuReStats), (std::vector<std::string>{"Bob"}));
}

// The week number in a file name must match the shown week. After SelectWeek(1), the Week 1 files
// no longer count, and only Week 2 Totals enables entry 1.
TEST_F(ReportsMenuTest, TheWeeksEntriesFollowTheShownWeek) {
  Season2();
  PutReport("Week 1.wri");
  PutReport("Week 1 Totals.wri");
  OpenMenu();
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false, false}));
  SelectWeek(1);
  OpenMenu();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false, false}));
  PutReport("Week 2 Totals.wri");
  OpenMenu();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(ReportsMenuTest, WithoutTheSeasonsPlayersTheFilesStillDecide) {
  Season2();
  PutReport("Week By Week.wri");
  PutReport("Ace.wri");
  // Drops the table of the season's players. The entry still follows Week By Week.wri, but no
  // player items are listed, even though Ace.wri exists.
  Season().Execute("DROP TABLE WeekTotals");
  OpenMenu();
  EXPECT_TRUE(w.MnuReport(3).Enabled());
  EXPECT_TRUE(w.MnuReWeek(0).Enabled());
  EXPECT_TRUE(Items(w.MnuReWeek).empty());
}

// Each click must hand its file to the opener through that entry's slot and leave a running
// process in it. ReportOpenedMark stays empty for menu-bar clicks.
TEST_F(ReportsMenuTest, TheMenuBarEntriesOpenTheirSlots) {
  Season2();
  const std::string grid = PutReport("Week 1.wri");
  const std::string ace = PutReport("Ace.wri");
  const std::string stats = PutReport("Player Stats.wri");
  OpenMenu();
  w.MnuReport(0).RaiseClick();
  EXPECT_EQ(LastOpened(GridReportSlot), grid);
  EXPECT_NE(w.OLE(GridReportSlot).Process(), 0);
  w.MnuReWeek(2).RaiseClick();
  EXPECT_EQ(LastOpened(PlayerWeeksReportSlot), ace);
  EXPECT_NE(w.OLE(PlayerWeeksReportSlot).Process(), 0);
  w.MnuReStats(0).RaiseClick();
  EXPECT_EQ(LastOpened(PlayerStatsReportSlot), stats);
  EXPECT_NE(w.OLE(PlayerStatsReportSlot).Process(), 0);
  EXPECT_EQ(w.ReportOpenedMark, "");
}

TEST_F(ReportsMenuTest, ViewReportOpensTheViewsFileInItsSlot) {
  Season2();
  struct Case {
    std::string caption, item, file;
    int slot;
  };
  const std::vector<Case> cases = {
      {"Week 1 Totals", "Week 1 Report", "Week 1 Totals.wri", WeekTotalsReportSlot},
      {"Year To Date", "Year to Date Report", "Year To Date.wri", YearToDateReportSlot},
      {"Week By Week", "Week by Week Report", "Week By Week.wri", WeekByWeekReportSlot},
      {"Player Stats", "Player Stats Report", "Player Stats.wri", PlayerStatsReportSlot},
      {"Player Stats: Ace", "Ace Stats Report", "Ace Stats.wri", OnePlayerStatsReportSlot},
      {"Week By Week: Ace", "Ace Report", "Ace.wri", PlayerWeeksReportSlot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const std::string path = PutReport(c.file);
    // The caption of LblPlayer(1) is what selects the view, and so the report file and slot.
    w.LblPlayer(1).SetCaption(c.caption);
    // The host answers the coming pop-up with this item.
    host.ExpectPopupMenu(c.item);
    ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));
    EXPECT_EQ(LastOpened(c.slot), path);
    EXPECT_NE(w.OLE(c.slot).Process(), 0);
    // The pop-up button found the mark and cleared it.
    EXPECT_EQ(w.ReportOpenedMark, "");
  }
}

// The pop-up is prepared with no item chosen, so MnuReMake(1) is shown. The file is then removed
// before that entry is clicked.
TEST_F(ReportsMenuTest, AReportDeletedFirstOpensNothingAndTheGridTakesTheFocus) {
  Season2();
  PutReport("Week 1 Totals.wri");
  w.LblPlayer(1).SetCaption("Week 1 Totals");
  host.ExpectPopupMenu("");
  ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));
  ASSERT_TRUE(w.MnuReMake(1).Visible());
  std::filesystem::remove(ReportsDir() + "/Week 1 Totals.wri");
  // Focus is moved elsewhere first, so the final check proves that the click sends it to FlexGrid.
  w.CmbWeek.SetFocus();
  w.MnuReMake(1).RaiseClick();
  EXPECT_EQ(w.ReportOpenedMark, "");
  EXPECT_EQ(w.OLE(WeekTotalsReportSlot).Process(), 0);
  EXPECT_EQ(LastOpened(WeekTotalsReportSlot), "");
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

TEST_F(ReportsMenuTest, MakeReportWritesTheShownView) {
  Season2();
  // Saves week 1 with two players, so Make Report has a view to write as Week 1 Totals.wri.
  SaveWeek(1, {{"Ace", 10, 3}, {"Bob", 20, 5}});
  host.ExpectPopupMenu("Make Report");
  ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));
  EXPECT_TRUE(std::filesystem::is_regular_file(ReportsDir() + "/Week 1 Totals.wri"));
  // The main window is enabled again once the report is written.
  EXPECT_TRUE(w.Enabled());
}

// A report written again replaces the old one: the new file is on the disk before it takes the report's name.
TEST_F(ReportsMenuTest, AReportMadeAgainIsOnTheDiskBeforeItTakesItsName) {
  Season2();
  SaveWeek(1, {{"Ace", 10, 3}, {"Bob", 20, 5}});
  // An old report with the known content is put in place first, so the command has to replace it.
  const std::string report = PutReport("Week 1 Totals.wri");
  // Records the disk steps from here on, so only the command's own renames are counted.
  vb::test::DiskSteps steps;
  host.ExpectPopupMenu("Make Report");
  ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));
  // Exactly one rename lands on the report's path, and it happens after the new file is synced.
  EXPECT_EQ(steps.RenamesOnto(report), 1);
  EXPECT_TRUE(steps.EveryRenameOntoIsSynced(report));
  std::ifstream in(report);
  std::string first;
  std::getline(in, first);
  // getline drops only '\n', so the old first line would read "report\r".
  EXPECT_NE(first, "report\r") << "the report was written anew";
}

}  // namespace
}  // namespace vd::test
