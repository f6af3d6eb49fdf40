// Arrow keys on the real option buttons of a window: each moves the focus to the next option of its group (the
// options of one container), round the group's end and past the options out of reach, and chooses it; the key is
// released on the option it moved to. The window shows what the model holds.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "platform/forms/frame.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/qt/form_face.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/real_input.h"

namespace vb {
namespace {

using Heard = std::vector<std::string>;

// Builds three groups of options. The three level options sit in FraLevels with OptLevel1
// disabled. The two tie options have no container set, so their group is the form. OptAlone is the
// only option in PicAlone. Each group starts with its first option chosen. Every handler appends
// "Name Event" to heard, and the key events also append the key code.
struct Groups : Form {
  explicit Groups(Heard& heard) : Form("FrmGroups") {
    SetCaption("Groups");
    Move(600, 600, 6000, 4000);
    FraLevels.Move(120, 120, 2400, 1400);
    int top = 240;
    for (OptionButton* o : {&OptLevel0, &OptLevel1, &OptLevel2}) {
      o->SetContainer(&FraLevels);
      o->Move(120, top, 2000, 255);
      o->SetCaption(o->Name());
      top += 330;
    }
    // A disabled OptLevel1 makes the arrows skip it: Down from OptLevel0 lands on OptLevel2, and
    // Up from OptLevel0 goes round the end to OptLevel2.
    OptLevel1.SetEnabled(false);
    OptLevel0.SetValue(true);
    OptTie0.Move(3000, 240, 1400, 255);
    OptTie1.Move(3000, 600, 1400, 255);
    OptTie0.SetValue(true);
    PicAlone.Move(120, 1800, 2400, 800);
    OptAlone.SetContainer(&PicAlone);
    OptAlone.Move(120, 120, 2000, 255);
    OptAlone.SetValue(true);
    for (OptionButton* o : {&OptLevel0, &OptLevel1, &OptLevel2, &OptTie0, &OptTie1, &OptAlone}) {
      const std::string name = o->Name();
      // The name is captured by value so each lambda keeps its own option's name; heard is
      // captured by reference and must outlive the form.
      o->GotFocus = [&heard, name] { heard.push_back(name + " GotFocus"); };
      o->LostFocus = [&heard, name] { heard.push_back(name + " LostFocus"); };
      o->Click = [&heard, name] { heard.push_back(name + " Click"); };
      o->KeyDown = [&heard, name](int& key, int) { heard.push_back(name + " KeyDown " + std::to_string(key)); };
      o->KeyUp = [&heard, name](int& key, int) { heard.push_back(name + " KeyUp " + std::to_string(key)); };
    }
  }
  ~Groups() override { ReleaseView(); }
  Frame FraLevels{*this, "FraLevels"};
  OptionButton OptLevel0{*this, "OptLevel0"};
  OptionButton OptLevel1{*this, "OptLevel1"};
  OptionButton OptLevel2{*this, "OptLevel2"};
  OptionButton OptTie0{*this, "OptTie0"};
  OptionButton OptTie1{*this, "OptTie1"};
  PictureBox PicAlone{*this, "PicAlone"};
  OptionButton OptAlone{*this, "OptAlone"};
};

class OptionGroupKeys : public test::FormsTest {
protected:
  void SetUp() override {
    w.Show();
    // The keys are pressed where the keyboard is, so the window must be active first; RunEvents
    // then handles what the showing left queued.
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::FormFace::Find(w), 2000));
    test::RunEvents();
  }
  // The chosen options and the focused one, as the widgets show them and as the model holds them.
  std::string Shown() {
    // Shown and Held build the same format (chosen names in All order, then the focused one), so
    // each test compares both against one expected string.
    std::string s;
    for (OptionButton* o : All())
      if (static_cast<QAbstractButton*>(test::WidgetOf(*o))->isChecked()) s += o->Name() + " ";
    for (OptionButton* o : All())
      if (QApplication::focusWidget() == test::WidgetOf(*o)) s += "focus " + o->Name();
    return s;
  }
  std::string Held() {
    std::string s;
    for (OptionButton* o : All())
      if (o->Value()) s += o->Name() + " ";
    // A focused control that is not an option adds no focus part.
    if (auto* o = dynamic_cast<OptionButton*>(w.ActiveControl())) s += "focus " + o->Name();
    return s;
  }
  std::vector<OptionButton*> All() {
    return {&w.OptLevel0, &w.OptLevel1, &w.OptLevel2, &w.OptTie0, &w.OptTie1, &w.OptAlone};
  }
  // Presses the key where the keyboard is; what the handlers heard.
  Heard Press(Qt::Key key) {
    // Cleared first so the result holds only this press's events.
    heard.clear();
    test::PressKey(w, key);
    return heard;
  }

  // Declared before w because members are built in declaration order and Groups' constructor
  // captures heard.
  Heard heard;
  Groups w{heard};
};

TEST_F(OptionGroupKeys, AnArrowChoosesTheNextReachableOptionOfItsGroupAndIsReleasedThere) {
  w.OptLevel0.SetFocus();
  test::RunEvents();
  // Key code 40 is what the handlers hear for Down. The focus moves before the Click, and the
  // KeyUp is heard on OptLevel2, where the key was released.
  EXPECT_EQ(Press(Qt::Key_Down), (Heard{"OptLevel0 KeyDown 40", "OptLevel0 LostFocus", "OptLevel2 GotFocus",
                                        "OptLevel2 Click", "OptLevel2 KeyUp 40"}));
  const std::string level2 = "OptLevel2 OptTie0 OptAlone focus OptLevel2";
  EXPECT_EQ(Shown(), level2);
  EXPECT_EQ(Held(), level2);
}

TEST_F(OptionGroupKeys, TheArrowsGoRoundTheGroupsEndsAndLeaveTheOtherGroupsAsTheyAre) {
  struct Step {
    OptionButton* focus;
    Qt::Key key;
    const char* after;
  } steps[] = {
      {&w.OptLevel0, Qt::Key_Up, "OptLevel2 OptTie0 OptAlone focus OptLevel2"},
      {nullptr, Qt::Key_Right, "OptLevel0 OptTie0 OptAlone focus OptLevel0"},
      {nullptr, Qt::Key_Left, "OptLevel2 OptTie0 OptAlone focus OptLevel2"},
      {&w.OptTie0, Qt::Key_Left, "OptLevel2 OptTie1 OptAlone focus OptTie1"},
      {nullptr, Qt::Key_Down, "OptLevel2 OptTie0 OptAlone focus OptTie0"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.after);
    // A null focus continues from wherever the previous press left the focus: Right from OptLevel2
    // goes round to OptLevel0, and Left from OptTie0 goes round to OptTie1 while the levels stay
    // as they were.
    if (step.focus) step.focus->SetFocus();
    test::RunEvents();
    Press(step.key);
    EXPECT_EQ(Shown(), step.after);
    EXPECT_EQ(Held(), step.after);
  }
}

TEST_F(OptionGroupKeys, AnOptionAloneInItsGroupKeepsTheFocusAndTheArrowChangesNothing) {
  w.OptAlone.SetFocus();
  test::RunEvents();
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
    SCOPED_TRACE(key);
    const Heard events = Press(key);
    // Only the key's own two events: no focus change and no Click. rfind at position 0 checks the
    // prefix, since the key code differs from key to key.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].rfind("OptAlone KeyDown", 0), 0u);
    EXPECT_EQ(events[1].rfind("OptAlone KeyUp", 0), 0u);
    EXPECT_EQ(Shown(), "OptLevel0 OptTie0 OptAlone focus OptAlone");
    EXPECT_EQ(Held(), "OptLevel0 OptTie0 OptAlone focus OptAlone");
  }
}

}  // namespace
}  // namespace vb
