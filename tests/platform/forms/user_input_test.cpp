// The user's clicks and keys reach the model's events in the platform's order, and never a disabled target.
#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_input.h"
#include "platform/forms/constants.h"
#include "platform/vb_error.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

struct Window : Form {
  Window() : Form("FrmVandreth") {
    ChkOpt.SetContainer(&Frame1);
    // The comma joins both assignments into the single statement of the loop body; each handler
    // captures its own control so it can log that control's name.
    for (Control* c : std::initializer_list<Control*>{&TxtName, &TxtPts})
      c->GotFocus = [this, c] { log.push_back("GotFocus " + c->Name()); },
      c->LostFocus = [this, c] { log.push_back("LostFocus " + c->Name()); };
  }
  Frame Frame1{*this, "Frame1"};
  CheckBox ChkOpt{*this, "ChkOpt"};
  TextBox TxtName{*this, "TxtName"};
  TextBox TxtPts{*this, "TxtPts"};
  CommandButton CmdOK{*this, "CmdOK"};
  CommandButton CmdClose{*this, "CmdClose"};
  Menu MnuFileTitle{*this, "MnuFileTitle"};
  Menu MnuSave{*this, "MnuSave", &MnuFileTitle};
  std::vector<std::string> log;
};

// Each test starts with the window shown, since input to a hidden form is refused.
class UserInput : public test::FormsTest {
protected:
  void SetUp() override { w.Show(); }
  Window w;
};

struct Refusal {
  const char* name;
  std::function<void(Window&)> disable;
};

class RefusedInput : public UserInput, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedInput, ClickDoesNothing) {
  int clicks = 0;
  w.ChkOpt.Click = [&] { ++clicks; };
  // Applied after Click is wired, so any refusal shows up as an unchanged check box and a zero
  // count.
  GetParam().disable(w);
  // UserClick returns false when the input cannot reach its target.
  EXPECT_FALSE(UserClick(w.ChkOpt));
  EXPECT_EQ(w.ChkOpt.Value(), 0);
  EXPECT_EQ(clicks, 0);
}

// Five ways to make the check box unreachable: the form or the control disabled, its container
// Frame1 disabled, or the control or the form hidden.
const Refusal kRefusals[] = {
    {"DisabledForm", [](Window& w) { w.SetEnabled(false); }},
    {"DisabledControl", [](Window& w) { w.ChkOpt.SetEnabled(false); }},
    {"DisabledContainer", [](Window& w) { w.Frame1.SetEnabled(false); }},
    {"HiddenControl", [](Window& w) { w.ChkOpt.SetVisible(false); }},
    {"HiddenForm", [](Window& w) { w.Hide(); }},
};
INSTANTIATE_TEST_SUITE_P(Targets, RefusedInput, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserInput, ClickTogglesCheckBoxAndRaisesClickOnce) {
  int clicks = 0;
  w.ChkOpt.Click = [&] { ++clicks; };
  // The first click checks (0 to 1) and the second unchecks, each raising Click once.
  ASSERT_TRUE(UserClick(w.ChkOpt));
  EXPECT_EQ(w.ChkOpt.Value(), 1);
  UserClick(w.ChkOpt);
  EXPECT_EQ(w.ChkOpt.Value(), 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UserInput, AMouseDownThatTakesTheFocusAwayCancelsTheClick) {
  int clicks = 0;
  w.ChkOpt.Click = [&] { ++clicks; };
  w.CmdOK.Click = [&] { ++clicks; };
  for (Control* pressed : std::initializer_list<Control*>{&w.ChkOpt, &w.CmdOK}) {
    // The cast reaches the mouse events; a control lacking StandardEvents would throw
    // std::bad_cast.
    auto& events = dynamic_cast<StandardEvents&>(*pressed);
    events.MouseDown = [&](int, int, float, float) { w.TxtName.SetFocus(); };
    // A press that moves focus to TxtName still counts as delivered, yet no Click follows and the
    // check box keeps 0.
    ASSERT_TRUE(UserClick(*pressed));
    // Cleared so that the last click below is a plain one.
    events.MouseDown = nullptr;
  }
  EXPECT_EQ(w.ChkOpt.Value(), 0);
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(UserClick(w.CmdOK));
  EXPECT_EQ(clicks, 1) << "a press that keeps the focus clicks";
}

TEST_F(UserInput, KeyPreviewShowsTheKeyToTheWindowFirst) {
  w.SetKeyPreview(true);
  w.TxtName.SetFocus();
  w.KeyDown = [&](int& k, int) { w.log.push_back("Form_KeyDown " + std::to_string(k)); };
  w.KeyPress = [&](int& k) { w.log.push_back("Form_KeyPress " + std::to_string(k)); };
  w.TxtName.KeyDown = [&](int& k, int) { w.log.push_back("TxtName_KeyDown " + std::to_string(k)); };
  w.TxtName.KeyPress = [&](int& k) { w.log.push_back("TxtName_KeyPress " + std::to_string(k)); };
  w.log.clear();
  // With KeyPreview the window sees KeyDown and KeyPress before the text box; KeyDown carries the
  // key code 65, KeyPress the typed character 97, which lands in the box as "a".
  UserKey(w, vbKeyA);
  EXPECT_EQ(w.log, (std::vector<std::string>{"Form_KeyDown 65", "TxtName_KeyDown 65", "Form_KeyPress 97",
                                             "TxtName_KeyPress 97"}));
  EXPECT_EQ(w.TxtName.Text(), "a");
}

TEST_F(UserInput, WindowSwallowsAKeyBySettingItToZero) {
  w.SetKeyPreview(true);
  w.TxtName.SetFocus();
  w.KeyPress = [](int& k) {
    // Setting the key to 0 swallows it: the control's KeyPress is not raised and nothing is typed.
    if (k == 'x') k = 0;
  };
  int controlSaw = 0;
  w.TxtName.KeyPress = [&](int&) { ++controlSaw; };
  UserType(w.TxtName, "axb");
  EXPECT_EQ(w.TxtName.Text(), "ab");
  // Only 'a' and 'b' reach the control.
  EXPECT_EQ(controlSaw, 2);
}

TEST_F(UserInput, WithoutKeyPreviewTheWindowSeesNothing) {
  w.TxtName.SetFocus();
  int formSaw = 0;
  w.KeyDown = [&](int&, int) { ++formSaw; };
  UserKey(w, vbKeyEscape);
  EXPECT_EQ(formSaw, 0);
}

TEST_F(UserInput, FocusMovesWithLostFocusBeforeGotFocus) {
  w.TxtName.SetFocus();
  w.log.clear();
  // The user's click moves the focus, with LostFocus on the old control before GotFocus on the new
  // one.
  UserClick(w.TxtPts);
  w.TxtPts.SetFocus();  // already there: nothing
  EXPECT_EQ(w.log, (std::vector<std::string>{"LostFocus TxtName", "GotFocus TxtPts"}));
  EXPECT_EQ(w.ActiveControl(), &w.TxtPts);
}

TEST_F(UserInput, SetFocusOnAHiddenControlIsAnInvalidCall) {
  w.TxtPts.SetVisible(false);
  try {
    // TxtPts is hidden, so SetFocus throws the VbError numbered 5.
    w.TxtPts.SetFocus();
    FAIL() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, 5);
  }
}

TEST_F(UserInput, TypingKeepsToMaxLengthLockedAndBackspace) {
  w.TxtPts.SetMaxLength(2);
  // MaxLength 2 drops the third character.
  UserType(w.TxtPts, "123");
  EXPECT_EQ(w.TxtPts.Text(), "12");
  // Backspace goes to the focused control, which typing left at TxtPts, and removes its last
  // character.
  UserKey(w, vbKeyBack);
  EXPECT_EQ(w.TxtPts.Text(), "1");
  w.TxtPts.SetLocked(true);
  // A locked box ignores typing.
  UserType(w.TxtPts, "9");
  EXPECT_EQ(w.TxtPts.Text(), "1");
}

// OK is the window's default button and Close its cancel button; their clicks are written down.
class DialogButtons : public UserInput {
protected:
  void SetUp() override {
    UserInput::SetUp();
    w.CmdOK.SetDefault(true);
    w.CmdClose.SetCancel(true);
    w.CmdOK.Click = [this] { clicked.push_back("OK"); };
    w.CmdClose.Click = [this] { clicked.push_back("Close"); };
  }
  std::vector<std::string> clicked;
};

TEST_F(DialogButtons, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  w.TxtName.SetFocus();
  // Enter in a text box clicks the default button and Esc clicks the cancel button; neither key
  // types into the box.
  UserKey(w, vbKeyReturn);
  UserKey(w, vbKeyEscape);
  EXPECT_EQ(clicked, (std::vector<std::string>{"OK", "Close"}));
  EXPECT_EQ(w.TxtName.Text(), "");
}

// A button with the focus takes Enter itself, the default one or not, once; Esc stays the cancel button's.
TEST_F(DialogButtons, EnterOnAFocusedButtonClicksThatButton) {
  // Each case focuses one button and presses one key; the third shows Esc still going to Close
  // while OK holds the focus.
  const struct {
    CommandButton* Focused;
    int Key;
    std::vector<std::string> Clicked;
  } cases[] = {{&w.CmdOK, vbKeyReturn, {"OK"}},
               {&w.CmdClose, vbKeyReturn, {"Close"}},
               {&w.CmdOK, vbKeyEscape, {"Close"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Focused->Name() + " " + std::to_string(c.Key));
    // Cleared for each case so it checks only the click its own key caused.
    clicked.clear();
    c.Focused->SetFocus();
    UserKey(w, c.Key);
    EXPECT_EQ(clicked, c.Clicked);
  }
}

// The second press of a double click is DblClick, its release MouseUp; a button and a check box hear two clicks.
TEST_F(UserInput, ADoubleClickRaisesItsEventsInThePlatformsOrder) {
  const std::vector<std::string> doubleClick{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"};
  const std::vector<std::string> twoClicks{"MouseDown", "MouseUp", "Click", "MouseDown", "MouseUp", "Click"};
  const std::pair<Control*, const std::vector<std::string>*> cases[] = {
      {&w.TxtName, &doubleClick}, {&w.Frame1, &doubleClick}, {&w.CmdOK, &twoClicks}, {&w.ChkOpt, &twoClicks}};
  for (auto [control, want] : cases) {
    SCOPED_TRACE(control->Name());
    std::vector<std::string> heard;
    auto& ev = dynamic_cast<StandardEvents&>(*control);
    ev.MouseDown = [&](int, int, float, float) { heard.push_back("MouseDown"); };
    ev.MouseUp = [&](int, int, float, float) { heard.push_back("MouseUp"); };
    ev.Click = [&] { heard.push_back("Click"); };
    ev.DblClick = [&] { heard.push_back("DblClick"); };
    // The text box and the frame hear DblClick on the second press; the button and the check box
    // hear two full clicks instead.
    ASSERT_TRUE(UserDblClick(*control));
    EXPECT_EQ(heard, *want);
  }
  // Two clicks toggle the check box twice, back to unchecked.
  EXPECT_EQ(w.ChkOpt.Value(), vbUnchecked) << "checked and unchecked again";
}

TEST_F(UserInput, ChoosingAMenuItemOpensItsTitleFirst) {
  std::vector<std::string> order;
  w.MnuFileTitle.Click = [&] { order.push_back("title"); };
  w.MnuSave.Click = [&] { order.push_back("item"); };
  // Choosing an item raises its title's Click before its own, and UserChoose returns true.
  EXPECT_TRUE(UserChoose(w.MnuSave));
  w.MnuSave.SetEnabled(false);
  // A disabled item is refused with no events at all, not even the title's.
  EXPECT_FALSE(UserChoose(w.MnuSave));
  EXPECT_EQ(order, (std::vector<std::string>{"title", "item"}));
}

}  // namespace
}  // namespace vb
