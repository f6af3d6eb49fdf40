// The keyboard focus as the organiser sees it: a focused control shows that it has the keyboard, and Tab stops only
// where the focus can be seen.
#include <gtest/gtest.h>

#include "app/window/options_window.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/real_menus.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

class FocusLookTest : public SavedWeekTest {
protected:
  void SetUp() override { StartOnSavedWeek(); }
  FrmOptions& Options() { return w.options(); }
  vb::CommandButton& CloseButton() {
    for (int i = 0; i < 4; ++i)
      if (Options().CmdOpt.Exists(i) && Options().CmdOpt(i).Caption() == "&Close") return Options().CmdOpt(i);
    ADD_FAILURE() << "no Close button";
    return Options().CmdOpt(0);
  }
  // The control as it shows with the keyboard, and as it shows once `other` has taken it.
  std::pair<QImage, QImage> FocusedAndNot(vb::Control& c, vb::Control& other) {
    c.SetFocus();
    vb::test::RunEvents();
    EXPECT_EQ(vb::test::FocusWidgetOf(c.Parent()), vb::test::KeyWidgetOf(c));
    const QImage focused = Grab(WidgetOf(c));
    other.SetFocus();
    vb::test::RunEvents();
    return {focused, Grab(WidgetOf(c))};
  }
};

TEST_F(FocusLookTest, AFocusedControlShowsThatItHasTheKeyboard) {
  ASSERT_TRUE(vb::test::ChooseMenu(w, {"&Tools", "&Options..."}));
  ASSERT_TRUE(BecomesActive(Options()));
  ASSERT_TRUE(CloseButton().Default()) << "the default button, which looks marked already";
  struct Case {
    const char* name;
    vb::Control* control;
    vb::Control* other;
  } cases[] = {{"Close", &CloseButton(), &Options().Box(OptionBox::Show)},
               {"check box", &Options().Box(OptionBox::Show), &CloseButton()},
               {"option", &Options().OptTie(0), &CloseButton()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [focused, unfocused] = FocusedAndNot(*c.control, *c.other);
    EXPECT_NE(focused, unfocused);
  }
  CloseButton().SetFocus();
  vb::test::RunEvents();
  vb::test::SaveScreenshot(Options(), "options_close_focused");
}

TEST_F(FocusLookTest, TabPassesTheNeutralOptionOutOfSight) {
  QWidget* neutral = WidgetOf(w.NeutralOption());
  ASSERT_NE(neutral, nullptr);
  ASSERT_FALSE(neutral->visibleRegion().intersects(neutral->rect())) << "it lies out of sight";
  for (int step = 0; step < 40; ++step) {
    vb::test::PressKey(w, Qt::Key_Tab);
    ASSERT_NE(vb::test::FocusWidgetOf(w), neutral) << "after " << step + 1 << " Tabs";
  }
}

}  // namespace
}  // namespace vd::test
