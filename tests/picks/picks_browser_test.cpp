// The Explorer Window button and the companion PicksBrowser: offered when the program is carried, started in the
// shown folder and closed by its title, the button following whether it runs; unavailable when it is missing.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/window/window_helpers.h"
#include "picks/picks_browser.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "platform/shell/window_titles.h"
#include "tests/support/real_input.h"
#include "tests/picks/picks_window_fixture.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

// Fixture for the Explorer Window button. It records the working folder the test began in. On
// teardown it ends any browser still running and puts that folder back, so a child process or
// folder change from one test never reaches the next.
class ExplorerWindowButton : public PicksWindowTest {
protected:
  // startedIn_ is taken before the base SetUp runs, so TearDown restores the folder as it was
  // before the fixture touched anything.
  void SetUp() override {
    startedIn_ = fs::current_path();
    PicksWindowTest::SetUp();
  }
  void TearDown() override {
    // A browser still running is ended through the process id held in the main window's OLE slot.
    // The wait that follows also covers a browser the test closed itself that has not yet gone.
    if (PicksBrowserRuns(w)) vb::EndChild(w.OLE(PicksBrowserSlot).Process());
    WaitUntilTheBrowserEnds();
    fs::current_path(startedIn_);  // the program folder goes with the test
    PicksWindowTest::TearDown();
  }
  // Puts the carried browser where the program looks for it; without this the button stays
  // disabled. copy_file with default options fails when the target exists, so call it at most once
  // per test.
  void CarryTheBrowser() {
    fs::copy_file(fs::path(VANDRETH_CARRIED_DIR) / PicksBrowserFile, PicksBrowserProgram());
  }
  // Polls up to 200 times at 25 ms, about 5 seconds in all, and reports whether the browser has
  // gone; it returns true at once when none runs.
  bool WaitUntilTheBrowserEnds() {
    for (int i = 0; i < 200 && PicksBrowserRuns(w); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return !PicksBrowserRuns(w);
  }
  // The window worked in: the pointer moved over it, as the face reports it.
  void MoveMouseOver(FrmFile& f) { f.MouseMove(0, 0, 0.0f, 0.0f); }
  vb::CommandButton& Button() { return Window().CmdFile(ExplorerButton); }

  fs::path startedIn_;
};

// The button stays disabled from the click until a mouse move made after the browser has ended. A
// window opened anew while the browser runs does not enable it, and neither does the browser's own
// end.
TEST_F(ExplorerWindowButton, StartsTheBrowserInTheShownFolderAndWaitsForItToClose) {
  CarryTheBrowser();
  FrmFile& f = Open();
  EXPECT_TRUE(Button().Enabled());
  EXPECT_EQ(Button().Caption(), "&Explorer Window");
  ASSERT_TRUE(vb::UserClick(Button()));
  ASSERT_TRUE(PicksBrowserRuns(w));
  EXPECT_FALSE(Button().Enabled());
  const vb::ProcessId browser = w.OLE(PicksBrowserSlot).Process();
  // /proc/<pid>/cwd links to the child's working folder. So the child started in the shown picks
  // folder, while the program's own current folder went back to the program folder.
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(browser) + "/cwd"), fs::path(PicksFolderPath()));
  EXPECT_EQ(fs::current_path(), folders.Program()) << "the program folder is current again";
  EXPECT_TRUE(vb::FindWindowByTitle("PicksBrowser"));

  MoveMouseOver(f);
  EXPECT_FALSE(Button().Enabled()) << "while the browser runs";
  ASSERT_TRUE(vb::UserClick(f.CmdFile(CloseButton)));
  Open();
  EXPECT_FALSE(Button().Enabled()) << "a new window offers nothing while the browser runs";

  WindowExist();  // the main window's way to close it
  ASSERT_TRUE(WaitUntilTheBrowserEnds());
  EXPECT_FALSE(vb::FindWindowByTitle("PicksBrowser"));
  EXPECT_FALSE(Button().Enabled());
  MoveMouseOver(Window());
  EXPECT_TRUE(Button().Enabled()) << "the next move finds the browser closed";
}

// The real pointer moved over the file list or the folder list, whose viewports take the moves, does the same.
TEST_F(ExplorerWindowButton, ARealMoveOverEitherListFindsTheBrowserClosed) {
  // Each pass opens a window, starts and closes the browser, and checks that the button is still
  // disabled. Then it sends a real Qt move to the list's viewport and expects the button enabled.
  CarryTheBrowser();
  for (const char* list : {"File1", "Dir1"}) {
    SCOPED_TRACE(list);
    FrmFile& f = Open();
    ASSERT_TRUE(vb::UserClick(Button()));
    ASSERT_TRUE(PicksBrowserRuns(w));
    WindowExist();
    ASSERT_TRUE(WaitUntilTheBrowserEnds());
    ASSERT_FALSE(Button().Enabled());
    // File1 and Dir1 are cast to their common Control base so the conditional has one type. The
    // widget behind either must be a scroll area for its viewport to take the move.
    auto* area = qobject_cast<QAbstractScrollArea*>(vb::test::WidgetOf(list == std::string("File1")
                                                                          ? static_cast<vb::Control&>(f.File1)
                                                                          : static_cast<vb::Control&>(f.Dir1)));
    ASSERT_NE(area, nullptr);
    QTest::mouseMove(area->viewport(), QPoint(10, 10));
    // Lets the queued move be delivered before the button is checked.
    vb::test::RunEvents();
    EXPECT_TRUE(Button().Enabled());
    // Closing the window lets the next pass open a fresh one.
    ASSERT_TRUE(vb::UserClick(f.CmdFile(CloseButton)));
  }
}

// Without CarryTheBrowser the program is absent. The button starts disabled, with its caption
// spaced differently, and a move does not enable it. A direct StartPicksBrowser call returns false
// and leaves the current folder alone.
TEST_F(ExplorerWindowButton, IsUnavailableWhenTheBrowserIsMissing) {
  FrmFile& f = Open();
  EXPECT_FALSE(Button().Enabled());
  EXPECT_EQ(Button().Caption(), "&Explorer  Window");
  MoveMouseOver(f);
  EXPECT_FALSE(Button().Enabled());
  EXPECT_FALSE(StartPicksBrowser(w, Button(), f.Dir1.Path()));
  EXPECT_FALSE(PicksBrowserRuns(w));
  EXPECT_EQ(fs::current_path(), folders.Program());
}

// Removing every execute bit leaves the file in place, so the button is enabled on opening, but
// the start fails. No message box is expected, the button ends disabled and the program folder is
// current again.
TEST_F(ExplorerWindowButton, ABrowserThatCannotStartLeavesTheButtonDisabledWithoutAWord) {
  CarryTheBrowser();
  fs::permissions(PicksBrowserProgram(), fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::remove);
  Open();
  ASSERT_TRUE(Button().Enabled()) << "the program is there";
  ASSERT_TRUE(vb::UserClick(Button()));
  EXPECT_FALSE(PicksBrowserRuns(w));
  EXPECT_FALSE(Button().Enabled());
  EXPECT_EQ(fs::current_path(), folders.Program());
}

// A move over the window turns the screen pointer back from the hourglass to the default.
TEST_F(ExplorerWindowButton, AMovedPointerGoesBackToTheDefault) {
  FrmFile& f = Open();
  vb::Screen.SetMousePointer(vb::vbHourglass);
  MoveMouseOver(f);
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

}  // namespace
}  // namespace vd::test
