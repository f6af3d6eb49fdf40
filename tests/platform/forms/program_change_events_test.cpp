// A change made by the program raises the same event as the user's change, once, and none when nothing changed.
#include <functional>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/forms/constants.h"
#include "platform/vb_error.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

// Each control starts with the rows or tabs it needs, so every setter in the cases below has
// something to choose: two weeks, one team, two names, two tabs.
struct Window : Form {
  Window() : Form("FrmTest") {
    CmbWeek.AddItem(" Week 1");
    CmbWeek.AddItem(" Week 2");
    CmbEdit.AddItem("Bears");
    LstNames.AddItem("Ann");
    LstNames.AddItem("Bob");
    TabStrip1.AddTab("General");
    TabStrip1.AddTab(" Save ");
  }
  CheckBox ChkPopUp{*this, "ChkPopUp"};
  OptionButton OptTie0{*this, "OptTie", 0};
  ComboBox CmbWeek{*this, "CmbWeek"};
  ComboBox CmbEdit{*this, "CmbEdit"};
  TextBox TxtBreaker{*this, "TxtBreaker"};
  ListBox LstNames{*this, "LstNames"};
  TabStrip TabStrip1{*this, "TabStrip1"};
};

struct ChangeCase {
  const char* name;
  // Wires a counter to the event the change should raise.
  std::function<void(Window&, int&)> wire;
  // Applies the program's change; it runs twice, and the second run sets the value already held.
  std::function<void(Window&)> change;
};

class ProgramChange : public test::FormsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ProgramChange, RaisesItsEventOnceAndNoneWhenUnchanged) {
  Window w;
  int raised = 0;
  // The counter is wired before the change so it hears the first one.
  GetParam().wire(w, raised);
  GetParam().change(w);
  EXPECT_EQ(raised, 1) << "first change";
  // Setting the value it already holds must raise nothing, so the count stays at 1.
  GetParam().change(w);
  EXPECT_EQ(raised, 1) << "same value again";
}

const ChangeCase kChanges[] = {
    {"CheckBoxValue", [](Window& w, int& n) { w.ChkPopUp.Click = [&n] { ++n; }; },
     [](Window& w) { w.ChkPopUp.SetValue(2); }},
    {"OptionButtonValue", [](Window& w, int& n) { w.OptTie0.Click = [&n] { ++n; }; },
     [](Window& w) { w.OptTie0.SetValue(true); }},
    {"ComboListIndex", [](Window& w, int& n) { w.CmbWeek.Click = [&n] { ++n; }; },
     [](Window& w) { w.CmbWeek.SetListIndex(1); }},
    {"ComboChooseByText", [](Window& w, int& n) {
       // Choose-only style: SetText must pick the matching row, and that choice raises Click
       // rather than Change.
       w.CmbWeek.SetStyle(vbComboDropdownList);
       w.CmbWeek.Click = [&n] { ++n; };
     },
     [](Window& w) { w.CmbWeek.SetText(" Week 2"); }},
    {"EditableComboText", [](Window& w, int& n) { w.CmbEdit.Change = [&n] { ++n; }; },
     [](Window& w) { w.CmbEdit.SetText("R&T"); }},
    {"TextBoxText", [](Window& w, int& n) { w.TxtBreaker.Change = [&n] { ++n; }; },
     [](Window& w) { w.TxtBreaker.SetText("R&T"); }},
    {"ListBoxListIndex", [](Window& w, int& n) { w.LstNames.Click = [&n] { ++n; }; },
     [](Window& w) { w.LstNames.SetListIndex(1); }},
    {"TabStripSelection", [](Window& w, int& n) { w.TabStrip1.Click = [&n] { ++n; }; },
     [](Window& w) { w.TabStrip1.SetSelectedItem(1); }},
};

INSTANTIATE_TEST_SUITE_P(Controls, ProgramChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

using ProgramChangeRules = test::FormsTest;

// The system's guards: a handler changes its own control after setting a guard; the re-entered handler sees it.
TEST_F(ProgramChangeRules, ReenteredHandlerSeesTheGuardSetBeforeTheChange) {
  Window w;
  bool guard = false;
  std::vector<std::string> seen;
  w.TxtBreaker.Change = [&] {
    seen.push_back(guard ? "guarded:" + w.TxtBreaker.Text() : "command:" + w.TxtBreaker.Text());
    // The inner run sees the guard set and returns without changing the text again, so the log
    // ends with two entries and the box stays empty.
    if (guard) return;
    guard = true;
    w.TxtBreaker.SetText("");  // empties the mailbox, re-entering this handler at once
    // Reset after the nested run, so a later change is handled as a command again.
    guard = false;
  };
  w.TxtBreaker.SetText("R&T");
  EXPECT_EQ(seen, (std::vector<std::string>{"command:R&T", "guarded:"}));
  EXPECT_EQ(w.TxtBreaker.Text(), "");
}

TEST_F(ProgramChangeRules, MailboxCheckBoxHandlerRunsBeforeTheSetterReturns) {
  Window w;
  std::vector<int> handled;
  w.ChkPopUp.Click = [&] {
    handled.push_back(w.ChkPopUp.Value());
    w.ChkPopUp.SetValue(0);  // the handler puts the mailbox back, and is re-entered for that
  };
  // Traced: SetValue(2) runs the handler, which logs 2 and sets 0; that re-entry logs 0, and its
  // own SetValue(0) changes nothing, so there is no third run.
  w.ChkPopUp.SetValue(2);
  EXPECT_EQ(handled, (std::vector<int>{2, 0}));
  EXPECT_EQ(w.ChkPopUp.Value(), 0);
}

TEST_F(ProgramChangeRules, RemovingTheChosenRowLeavesNoChoiceWithoutClick) {
  Window w;
  w.CmbWeek.SetListIndex(1);
  int clicks = 0;
  w.CmbWeek.Click = [&] { ++clicks; };
  // Removing the chosen row resets ListIndex to -1 without a Click, and Clear on a list with no
  // choice raises none either.
  w.CmbWeek.RemoveItem(1);
  EXPECT_EQ(w.CmbWeek.ListIndex(), -1);
  w.CmbWeek.Clear();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ProgramChangeRules, ChooseOnlyComboRefusesATextNotInItsList) {
  Window w;
  w.CmbWeek.SetStyle(vbComboDropdownList);
  try {
    // " Week 9" is in no row of the choose-only combo, so the setter throws the VbError numbered
    // 383.
    w.CmbWeek.SetText(" Week 9");
    FAIL() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, 383);
  }
}

TEST_F(ProgramChangeRules, SettingTextPutsCaretAtStartAndSelTextReplacesSelection) {
  Window w;
  w.TxtBreaker.SetText("Bears 12");
  w.TxtBreaker.SetSelStart(6);
  w.TxtBreaker.SetSelLength(2);
  // SelStart 6 and SelLength 2 cover "12" in "Bears 12".
  EXPECT_EQ(w.TxtBreaker.SelText(), "12");
  // Replacing the selection leaves the caret after the inserted text: 6 + 1 = 7.
  w.TxtBreaker.SetSelText("7");
  EXPECT_EQ(w.TxtBreaker.Text(), "Bears 7");
  EXPECT_EQ(w.TxtBreaker.SelStart(), 7);
  w.TxtBreaker.SetText("Jets");
  // Setting a new Text puts the caret back at 0.
  EXPECT_EQ(w.TxtBreaker.SelStart(), 0);
}

struct Groups : Form {
  Groups() : Form("FrmOptions") {
    // Opt1 and Opt2 share Frame1 and form one group; Opt3 sits alone in Frame2.
    Opt1.SetContainer(&Frame1);
    Opt2.SetContainer(&Frame1);
    Opt3.SetContainer(&Frame2);
  }
  Label Frame1{*this, "FrmOpt", 0};  // any control may be a container in the model
  Label Frame2{*this, "FrmOpt", 1};
  OptionButton Opt1{*this, "OptTie", 0};
  OptionButton Opt2{*this, "OptTie", 1};
  OptionButton Opt3{*this, "OptFolders", 1};
};

TEST_F(ProgramChangeRules, SelectingAnOptionClearsOnlyTheOthersOfItsContainer) {
  Groups g;
  g.Opt1.SetValue(true);
  g.Opt3.SetValue(true);
  int clicks = 0;
  g.Opt1.Click = [&] { ++clicks; };
  // Selecting Opt2 clears Opt1 without raising Opt1's Click, and leaves Opt3, in the other group,
  // set.
  g.Opt2.SetValue(true);
  EXPECT_FALSE(g.Opt1.Value());
  EXPECT_TRUE(g.Opt2.Value());
  EXPECT_TRUE(g.Opt3.Value()) << "another container's group";
  EXPECT_EQ(clicks, 0) << "the cleared option raises nothing";
}

TEST_F(ProgramChangeRules, AutoSizedLabelIsAsWideAsItsCaptionInItsFont) {
  Groups g;
  Label& l = g.Frame1;
  l.SetAutoSize(true);
  l.SetCaption("  Tms: 2Pts: 2");
  int narrow = l.Width();
  // The width is exactly the host's measure of the caption in the label's font.
  EXPECT_EQ(narrow, vb::host().TextWidth("  Tms: 2Pts: 2", l.Font()));
  // Trailing spaces count toward the width.
  l.SetCaption("  Tms: 2Pts: 2     ");
  EXPECT_GT(l.Width(), narrow);
  FontSpec big = l.Font();
  big.Size = 16;
  l.SetFont(big);
  // At size 16 the width must exceed twice the narrow width less 200 units, so AutoSize follows
  // SetFont as well as SetCaption.
  EXPECT_GT(l.Width(), 2 * narrow - 200);
}

}  // namespace
}  // namespace vb
