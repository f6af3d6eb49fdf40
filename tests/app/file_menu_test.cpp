// The File menu as it opens: the edit ended first, then the Create Grid Report items by whether the shown week's
// grid report exists and whether the program that shows it still runs.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/main_window_wiring.h"
#include "store/season_layout.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

class FileMenuTitle : public SeasonTest {
protected:
  void SetUp() override {
    WireMainWindow(w);
    MakeSeason("Pool", 1);
  }
  void TearDown() override {
    if (w.OLE(GridReportSlot).ProgramRuns()) kill(w.OLE(GridReportSlot).Process(), SIGKILL);
    SeasonTest::TearDown();
  }
  std::string Shown() {
    std::string shown;
    for (int i = 0; i <= 4; ++i) shown += w.MnuPrtFile(i).Visible() ? '+' : '-';
    return shown;
  }
};

// Each opening follows the one before, as the user opens the menu again and again.
TEST_F(FileMenuTitle, TheGridReportsItemsFollowItsFileAndItsProgram) {
  const struct {
    bool report, running;
    const char* shown;  // items 0 to 4 of Create Grid Report
    bool enabled;       // Create Grid Report itself
  } cases[] = {
      {false, false, "+++--", true},
      {true, false, "+++++", true},
      {true, true, "----+", true},
      {false, true, "+----", false},  // the layouts stay as the opening before left them
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.report ? "report" : "no report") + (c.running ? ", shown" : ""));
    const std::filesystem::path report = std::filesystem::path(ReportsFolder("Pool")) / "Week 1.wri";
    std::filesystem::create_directories(report.parent_path());
    if (c.report) std::ofstream(report) << "grid";
    else std::filesystem::remove(report);
    if (c.running && !w.OLE(GridReportSlot).ProgramRuns()) w.OLE(GridReportSlot).Run({"sleep", "60"});
    w.SetSavingOnLeave(true);
    w.MnuFileTitle.RaiseClick();
    EXPECT_FALSE(w.SavingOnLeave());
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(w.MnuFile(5).Enabled(), c.enabled);
  }
}

}  // namespace
}  // namespace vd::test
