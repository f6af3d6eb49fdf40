/*
 * Tests the main window's helpers for closing the picks browser and picks windows, for keeping or
 * making a form topmost, and for opening a document in a slot. vb::RegisterWindowTitle makes a
 * window title visible to the helpers and runs its callback when that window is closed; each test
 * unregisters what it registered. WindowExist closes by title alone. ClosePicksBrowser acts only
 * while the window's PicksBrowserSlot runs a program. ClosePicksWindows also calls the
 * UnloadPicksFilesWindow hook.
 */
#include "app/window/window_helpers.h"

#include <gtest/gtest.h>

#include "app/window/document_slots.h"
#include "app/window/footer_text.h"
#include "app/window/main_window.h"
#include "platform/shell/window_titles.h"
#include "tests/support/forms_fixture.h"

namespace vd {
namespace {

class WindowHelpersTest : public vb::test::FormsTest {
protected:
  FrmVandreth w;
};

TEST_F(WindowHelpersTest, WindowExistClosesOnlyThePicksBrowser) {
  int browserClosed = 0, otherClosed = 0;
  auto browser = vb::RegisterWindowTitle("PicksBrowser", [&] { ++browserClosed; });
  auto other = vb::RegisterWindowTitle("Notes", [&] { ++otherClosed; });
  // Of the two titles, only PicksBrowser is closed.
  WindowExist();
  EXPECT_EQ(browserClosed, 1);
  EXPECT_EQ(otherClosed, 0);
  vb::UnregisterWindowTitle(browser);
  vb::UnregisterWindowTitle(other);
  // With both titles unregistered, the count stays at one.
  WindowExist();  // none open: nothing happens
  EXPECT_EQ(browserClosed, 1);
}

TEST_F(WindowHelpersTest, ThePicksBrowserIsClosedOnlyWhileItsSlotRuns) {
  int closed = 0;
  auto browser = vb::RegisterWindowTitle("PicksBrowser", [&] { ++closed; });
  // The slot has run nothing yet, so the title is left alone.
  ClosePicksBrowser(w);
  EXPECT_EQ(closed, 0) << "nothing was started through the slot";
  // A five-second sleep keeps the slot's program running through the rest of the test.
  w.OLE(PicksBrowserSlot).Run({"sleep", "5"});
  ClosePicksBrowser(w);
  EXPECT_EQ(closed, 1);
  vb::UnregisterWindowTitle(browser);
}

TEST_F(WindowHelpersTest, EveryPicksWindowIsClosedThroughItsOwner) {
  int browserClosed = 0, windowsUnloaded = 0;
  auto browser = vb::RegisterWindowTitle("PicksBrowser", [&] { ++browserClosed; });
  w.OLE(PicksBrowserSlot).Run({"sleep", "5"});
  // The first call closes the browser through the running slot. The second, after the hook is set,
  // must call it once.
  ClosePicksWindows(w);
  EXPECT_EQ(browserClosed, 1);
  w.UnloadPicksFilesWindow = [&] { ++windowsUnloaded; };
  ClosePicksWindows(w);
  EXPECT_EQ(windowsUnloaded, 1);
  vb::UnregisterWindowTitle(browser);
}

TEST_F(WindowHelpersTest, KeptTopmostAWindowShowsWithoutTakingTheFocus) {
  vb::Form picks("FrmFile");
  w.Show();
  // The form is shown and topmost while the main window stays the active form.
  KeepTopmost(picks);
  EXPECT_TRUE(picks.Visible());
  EXPECT_TRUE(picks.Topmost());
  EXPECT_EQ(vb::Form::ActiveForm(), &w);
}

TEST_F(WindowHelpersTest, AMissingDocumentLeavesItsSlotEmptyAndSilent) {
  // A file that does not exist starts no program in the slot.
  OpenInSlot(w.OLE(GamesListSlot), (folders.Program() / "nothing.txt").string());
  EXPECT_FALSE(w.OLE(GamesListSlot).ProgramRuns());
  // DocumentSlots::Count is one past the last slot, and asking for it throws.
  EXPECT_THROW(w.OLE(DocumentSlots::Count), vb::VbError);
}

TEST_F(WindowHelpersTest, ADialogMadeTopmostKeepsItsPlaceAndShows) {
  vb::Form dialog("FrmAbout");
  dialog.Move(1200, 900, 5000, 3000);
  // Position and width are kept, the form is shown, and at least one z-order request is made.
  MakeTopmost(dialog);
  EXPECT_TRUE(dialog.Topmost());
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.Left(), 1200);
  EXPECT_EQ(dialog.Width(), 5000);
  EXPECT_GE(dialog.ZOrderRequests(), 1);
  // Dropping topmost does not hide the form.
  DropTopmost(dialog);
  EXPECT_FALSE(dialog.Topmost());
  EXPECT_TRUE(dialog.Visible());
}

TEST(FooterText, TheStatsListLineIsPaddedEightAndNine) {
  const std::string line = StatsListFooterLine();
  EXPECT_EQ(line, std::string(8, ' ') + std::string(FooterText) + std::string(9, ' '));
  EXPECT_FALSE(FooterText.empty());
}

}  // namespace
}  // namespace vd
