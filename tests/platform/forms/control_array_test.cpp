// Control arrays: members by index, loaded and unloaded at run time, their events carrying the index.
#include <string>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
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
    for (int i : {0, 1, 2}) Label1.Add(i);
    // MnuFile holds members 0, 1 and 9, so its bounds are 0 and 9 while its count is 3.
    for (int i : {0, 1}) MnuFile.Add(i).SetCaption(i ? "&Open" : "&New");
    MnuFile.Add(9).SetCaption("E&xit");
    // On attaches one handler for every member, and each call gets the member's index first.
    MnuFile.On(&Menu::Click, [this](int i) { clicked.push_back(i); });
    TxtScore.Add(0);
    // The handler records the index and sets key to 0 for 'x', which drops that character.
    TxtScore.On(&TextBox::KeyPress, [this](int i, int& key) {
      keys.push_back(i);
      if (key == 'x') key = 0;
    });
  }
  Menu MnuFileTitle{*this, "MnuFileTitle"};
  ControlArray<Label> Label1{*this, "Label1"};
  // The third argument makes MnuFileTitle the menu that lists MnuFile's items, which Captions
  // reads back.
  ControlArray<Menu> MnuFile{*this, "MnuFile", &MnuFileTitle};
  ControlArray<TextBox> TxtScore{*this, "TxtScore"};
  std::vector<int> clicked;
  std::vector<int> keys;
};

std::vector<std::string> Captions(const Menu& m) {
  std::vector<std::string> v;
  for (Menu* item : m.Items()) v.push_back(item->Caption());
  return v;
}

using ControlArrays = test::FormsTest;

TEST_F(ControlArrays, MembersAnswerByIndexWithBounds) {
  Window w;
  w.Label1(0).SetCaption("ArrowKey");
  EXPECT_EQ(w.Label1(0).Caption(), "ArrowKey");
  EXPECT_EQ(w.Label1(2).Index(), 2);
  EXPECT_EQ(w.MnuFile.LBound(), 0);
  EXPECT_EQ(w.MnuFile.UBound(), 9);
  EXPECT_EQ(w.MnuFile.Count(), 3);
}

TEST_F(ControlArrays, LoadedMenuItemsFollowTheLastMemberAndRaiseTheirIndex) {
  Window w;
  w.Show();
  // Loaded items 10 and 11 come after Exit, the last member, in load order, and are visible at
  // once.
  Menu& added = w.MnuFile.Load(10);
  added.SetCaption("Season 2024");
  w.MnuFile.Load(11).SetCaption("Season 2023");
  EXPECT_TRUE(added.Visible());
  EXPECT_EQ(Captions(w.MnuFileTitle), (std::vector<std::string>{"&New", "&Open", "E&xit", "Season 2024", "Season 2023"}));
  UserChoose(w.MnuFile(11));
  UserChoose(w.MnuFile(0));
  EXPECT_EQ(w.clicked, (std::vector<int>{11, 0}));
  // Unloading 10 removes it both from the title menu and from the array.
  w.MnuFile.Unload(10);
  EXPECT_EQ(Captions(w.MnuFileTitle), (std::vector<std::string>{"&New", "&Open", "E&xit", "Season 2023"}));
  EXPECT_FALSE(w.MnuFile.Exists(10));
}

TEST_F(ControlArrays, LoadedControlCopiesTheLowestMemberButStartsHidden) {
  Window w;
  w.TxtScore(0).Move(100, 200, 300, 400);
  w.TxtScore(0).SetMaxLength(2);
  // Load(1) copies member 0's position, size and MaxLength, starts hidden and becomes the form's
  // last control.
  TextBox& t = w.TxtScore.Load(1);
  EXPECT_EQ(t.Left(), 100);
  EXPECT_EQ(t.Height(), 400);
  EXPECT_EQ(t.MaxLength(), 2);
  EXPECT_FALSE(t.Visible());
  EXPECT_EQ(w.Controls().back(), &t);
}

TEST_F(ControlArrays, EventsWithArgumentsReceiveTheIndexFirst) {
  Window w;
  w.Show();
  w.TxtScore.Load(1).SetVisible(true);
  // Typing "7x" into member 1 logs index 1 twice, and the 'x' is dropped, so the text is "7".
  UserType(w.TxtScore(1), "7x");
  UserType(w.TxtScore(0), "3");
  EXPECT_EQ(w.keys, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(w.TxtScore(1).Text(), "7");
}

struct ArrayError {
  const char* name;
  std::function<void(Window&)> act;
  int number;
};

class ControlArrayErrors : public test::FormsTest, public ::testing::WithParamInterface<ArrayError> {};

TEST_P(ControlArrayErrors, RaiseThePlatformsNumbers) {
  Window w;
  try {
    GetParam().act(w);
    // Reaching FAIL means act threw nothing; any VbError must carry the case's number.
    FAIL() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, GetParam().number);
  }
}

// Member 7 does not exist, member 1 is already loaded and member 0 was added in the constructor;
// each case expects its own number.
const ArrayError kErrors[] = {
    {"MissingMember", [](Window& w) { w.Label1(7); }, 340},
    {"LoadTwice", [](Window& w) { w.Label1.Load(1); }, 360},
    {"UnloadDesignMember", [](Window& w) { w.Label1.Unload(0); }, 362},
};
INSTANTIATE_TEST_SUITE_P(Cases, ControlArrayErrors, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vb
