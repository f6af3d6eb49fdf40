// The commands of the main window that close a shown picks files window first: switching weeks, the Options
// window, the season dialog and the About box; and its own Esc, pressed on its real widgets.
#include <gtest/gtest.h>

#include <functional>

#include "app/window/about_box.h"
#include "app/window/options_window.h"
#include "app/window/season_dialog.h"
#include "app/settings/settings.h"
#include "picks/picks_import.h"
#include "platform/forms/user_input.h"
#include "tests/picks/picks_window_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

using PicksWindowClosing = PicksWindowTest;

TEST_F(PicksWindowClosing, EscOnItsRealWidgetsUnloadsIt) {
  const struct {
    const char* where;
    std::function<void(FrmFile&)> press;
  } ways[] = {
      {"the focused control", [](FrmFile& f) { vb::test::PressKey(f, Qt::Key_Escape); }},
      {"the file list", [](FrmFile& f) { vb::test::PressKey(f.File1, Qt::Key_Escape); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.where);
    way.press(Open());
    EXPECT_EQ(w.picks().Window(), nullptr);
    EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
  }
}

TEST_F(PicksWindowClosing, SwitchingWeeksUnloadsIt) {
  Open();
  ASSERT_TRUE(vb::UserChoose(w.CmbWeek, 0));
  EXPECT_EQ(w.picks().Window(), nullptr);
  EXPECT_EQ(w.CmbWeek.ListIndex(), 0);
}

TEST_F(PicksWindowClosing, TheOptionsWindowUnloadsIt) {
  Open();
  w.MnuTool_Click(5);
  EXPECT_EQ(w.picks().Window(), nullptr);
  EXPECT_TRUE(w.options().Visible());
  w.options().Hide();
  w.SetEnabled(true);
}

TEST_F(PicksWindowClosing, TheSeasonDialogUnloadsIt) {
  WriteSetting("Last", "Pool.vdr");
  Open();
  w.SeasonDialog().OpenFor(OpenSeasonCommand);
  EXPECT_EQ(w.picks().Window(), nullptr);
  EXPECT_TRUE(w.SeasonDialog().Visible());
  w.SeasonDialog().Unload();
}

TEST_F(PicksWindowClosing, TheAboutBoxUnloadsItAndPauses) {
  Open();
  const int pauses = host.Clock().Pauses();
  ShowAboutBox(w);
  EXPECT_EQ(w.picks().Window(), nullptr);
  EXPECT_EQ(host.Clock().Pauses(), pauses + 1);
  w.AboutBox->Unload();
}

}  // namespace
}  // namespace vd::test
