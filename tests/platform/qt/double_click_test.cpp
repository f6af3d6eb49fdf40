// A real double click on every kind of control: the mouse events it raises, in the platform's order. A kind with a
// double click of its own hears MouseDown, MouseUp, Click, DblClick, MouseUp; a command button or a check box,
// which have none, hear two clicks.
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/qt/form_face.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/real_input.h"

namespace vb {
namespace {

using Heard = std::vector<std::string>;

// Each hook appends one line to `heard`, with the button number after the mouse events, so a left
// press logs "MouseDown 1". The lambdas keep `heard` by reference, so it must outlive the
// controls.
void Listen(StandardEvents& ev, Heard& heard) {
  ev.MouseDown = [&heard](int button, int, float, float) { heard.push_back("MouseDown " + std::to_string(button)); };
  ev.MouseUp = [&heard](int button, int, float, float) { heard.push_back("MouseUp " + std::to_string(button)); };
  ev.Click = [&heard] { heard.push_back("Click"); };
  ev.DblClick = [&heard] { heard.push_back("DblClick"); };
}

// Every control's events go to the same log, so one vector records the order across all the
// controls.
struct Kinds : Form {
  explicit Kinds(Heard& heard) : Form("FrmKinds") {
    SetCaption("Kinds");
    Move(600, 600, 7000, 4800);
    LblName.SetCaption("Name");
    LblName.Move(240, 240, 1600, 255);
    TxtName.SetText("Ann Bee");
    TxtName.Move(240, 600, 2400, 315);
    FraBox.SetCaption("Frame");
    FraBox.Move(240, 1080, 2400, 700);
    PicBox.Move(240, 1900, 2400, 600);
    ImgBox.Move(240, 2600, 1200, 600);
    OptA.SetCaption("Points");
    OptA.Move(3000, 240, 1800, 255);
    OptB.SetCaption("Teams");
    OptB.Move(3000, 600, 1800, 255);
    ChkBox.SetCaption("Sounds");
    ChkBox.Move(3000, 960, 1800, 255);
    CmdBox.SetCaption("Go");
    CmdBox.Move(3000, 1320, 1200, 375);
    for (StandardEvents* ev : std::vector<StandardEvents*>{&LblName, &TxtName, &FraBox, &PicBox, &ImgBox, &OptA,
                                                            &OptB, &ChkBox, &CmdBox})
      Listen(*ev, heard);
  }
  // Runs in the destructor body, before the control members below are destroyed.
  ~Kinds() override { ReleaseView(); }
  Label LblName{*this, "LblName"};
  TextBox TxtName{*this, "TxtName"};
  Frame FraBox{*this, "FraBox"};
  PictureBox PicBox{*this, "PicBox"};
  Image ImgBox{*this, "ImgBox"};
  OptionButton OptA{*this, "OptA"};
  OptionButton OptB{*this, "OptB"};
  CheckBox ChkBox{*this, "ChkBox"};
  CommandButton CmdBox{*this, "CmdBox"};
};

// In a double click, the second press raises DblClick where a first press raises MouseDown and
// Click; the second release still raises MouseUp.
const Heard DoubleClick{"MouseDown 1", "MouseUp 1", "Click", "DblClick", "MouseUp 1"};
// Two separate clicks, each with its own press, release and Click.
const Heard TwoClicks{"MouseDown 1", "MouseUp 1", "Click", "MouseDown 1", "MouseUp 1", "Click"};

struct KindCase {
  const char* name;
  Control& (*control)(Kinds&);
  QPoint at;  // in the widget's pixels; (0, 0) for its centre
  Heard want;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Option buttons and the check box are hit at pixel (6, 8), near their left edge, rather than at
// their centre.
const KindCase KindCases[] = {
    {"Label", [](Kinds& k) -> Control& { return k.LblName; }, {}, DoubleClick},
    {"TextBox", [](Kinds& k) -> Control& { return k.TxtName; }, {}, DoubleClick},
    {"Frame", [](Kinds& k) -> Control& { return k.FraBox; }, {}, DoubleClick},
    {"PictureBox", [](Kinds& k) -> Control& { return k.PicBox; }, {}, DoubleClick},
    {"Image", [](Kinds& k) -> Control& { return k.ImgBox; }, {}, DoubleClick},
    {"OptionButton", [](Kinds& k) -> Control& { return k.OptA; }, {6, 8}, DoubleClick},
    // Chosen already, the option raises no Click.
    {"OptionButtonChosen", [](Kinds& k) -> Control& { return k.OptB; }, {6, 8},
     {"MouseDown 1", "MouseUp 1", "DblClick", "MouseUp 1"}},
    {"CheckBox", [](Kinds& k) -> Control& { return k.ChkBox; }, {6, 8}, TwoClicks},
    {"CommandButton", [](Kinds& k) -> Control& { return k.CmdBox; }, {}, TwoClicks},
};

// The fixture declares `heard` before `w`, so the log exists when the window's constructor hooks
// every control to it.
class DoubleClickEvents : public test::FormsTest, public ::testing::WithParamInterface<KindCase> {
protected:
  void SetUp() override {
    // OptB is chosen before the window shows, which is what the OptionButtonChosen case relies on.
    w.OptB.SetValue(true);
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::FormFace::Find(w), 2000));
    test::RunEvents();
    // Showing and activating the window may raise events; clearing the log leaves only the double
    // click's.
    heard.clear();
  }
  Heard heard;
  Kinds w{heard};
};

TEST_P(DoubleClickEvents, ComeInThePlatformsOrder) {
  const KindCase& c = GetParam();
  Control& target = c.control(w);
  // A null `at`, that is (0, 0), becomes an empty optional so that the helper clicks the centre;
  // pixel (0, 0) itself cannot be asked for.
  test::DoubleClickWidget(target, c.at.isNull() ? std::optional<QPoint>() : c.at);
  EXPECT_EQ(heard, c.want);
}

// Tests are named after each case's `name`, so names must be unique and usable in gtest names.
INSTANTIATE_TEST_SUITE_P(Kinds, DoubleClickEvents, ::testing::ValuesIn(KindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vb
