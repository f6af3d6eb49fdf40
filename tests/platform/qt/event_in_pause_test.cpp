// A window closed by a real event that arrives while another event's handler pauses: whichever way the first
// event came (a key, a click, a double click, the menu, the focus, the title bar, the window coming to the front, a
// timer's tick), its handler runs to its end and the window's face goes only after it, with all its widgets.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer_control.h"
#include "platform/qt/form_face.h"
#include "platform/qt/menu_face.h"
#include "tests/support/real_input.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_folders.h"

namespace vb {
namespace {

using qt::FormFace;

// Timers tick by Qt's clock, as the program's do, so that a tick comes through the Qt host.
class RealTicksHost : public test::ScriptedHost {
public:
  std::unique_ptr<Ticker> StartTicker(TimerControl& timer, int intervalMs) override {
    return qt::QtHost::StartTicker(timer, intervalMs);
  }
};

// What the first event starts: a command that pauses twice, as a long one does between its steps.
struct Waiting : Form {
  Waiting() : Form("FrmWaiting") {
    SetCaption("Waiting");
    Move(600, 600, 6400, 4400);
    TxtName.Move(240, 240, 2400, 315);
    TxtOther.Move(240, 2900, 2400, 315);
    CmdOk.SetCaption("OK");
    CmdOk.Move(240, 720, 1200, 375);
    CmdOk.SetDefault(true);
    CmdCancel.SetCaption("Cancel");
    CmdCancel.Move(1600, 720, 1200, 375);
    CmdCancel.SetCancel(true);
    ChkWait.SetCaption("Wait");
    ChkWait.Move(240, 1200, 1600, 255);
    LblWait.SetCaption("Wait");
    LblWait.Move(240, 1600, 1600, 255);
    LstSeasons.Move(3000, 240, 2400, 1500);
    LstSeasons.AddItem("Pool");
    LstSeasons.AddItem("Other");
    MnuFileTitle.SetCaption("&File");
    MnuFile.Add(0).SetCaption("&Wait");
    auto wait = [this] { Wait(); };
    CmdOk.Click = wait;
    ChkWait.Click = wait;
    LblWait.Click = wait;
    LstSeasons.DblClick = wait;
    MnuFile.On(&Menu::Click, [wait](int) { wait(); });
    TxtName.KeyDown = [this](int& key, int) {
      if (key == vbKeyF1 + 1) Wait();
    };
    TxtOther.GotFocus = [this] {
      if (waitOnFocus) Wait();
    };
    Activate = [this] {
      if (waitOnActivate) Wait();
    };
    TmrWait.Timer = [this] {
      TmrWait.SetEnabled(false);
      Wait();
    };
    QueryUnload = [this](int& cancel, int) {
      if (!waitOnClose) return;
      waitOnClose = false;
      Wait();
      cancel = 1;  // it stays, though its own Cancel closed it meanwhile
    };
    CmdCancel.Click = [this] { Unload(); };
    UnloadEvent = [this](int&) { ++unloads; };
  }
  void Wait() {
    waitOnFocus = waitOnActivate = false;
    Pause(0.1);
    Pause(0.1);
    ++waited;
  }
  TextBox TxtName{*this, "TxtName"};
  CommandButton CmdOk{*this, "CmdOk"};
  CommandButton CmdCancel{*this, "CmdCancel"};
  CheckBox ChkWait{*this, "ChkWait"};
  Label LblWait{*this, "LblWait"};
  ListBox LstSeasons{*this, "LstSeasons"};
  TextBox TxtOther{*this, "TxtOther"};
  TimerControl TmrWait{*this, "TmrWait"};
  Menu MnuFileTitle{*this, "MnuFileTitle"};
  ControlArray<Menu> MnuFile{*this, "MnuFile", &MnuFileTitle};
  bool waitOnFocus = false;
  bool waitOnActivate = false;
  bool waitOnClose = false;
  int waited = 0;
  int unloads = 0;
};

struct Beside : Form {
  Beside() : Form("FrmBeside") {
    SetCaption("Beside");
    Move(7200, 600, 3000, 2000);
  }
};

struct Way {
  const char* name;
  std::function<void(Waiting&, Beside&)> act;
};

// The first event, whose handler pauses.
const Way FirstEvents[] = {
    {"Enter on the default button", [](Waiting& w, Beside&) { test::PressKey(w, Qt::Key_Return); }},
    {"a key handler of the text box", [](Waiting& w, Beside&) { test::PressKey(w.TxtName, Qt::Key_F2); }},
    {"a click on the button", [](Waiting& w, Beside&) { test::ClickWidget(w.CmdOk); }},
    {"a click on the check box", [](Waiting& w, Beside&) { test::ClickWidget(w.ChkWait, Qt::LeftButton, QPoint(6, 8)); }},
    {"a click on the label", [](Waiting& w, Beside&) { test::ClickWidget(w.LblWait); }},
    {"a double click on the list", [](Waiting& w, Beside&) { test::DoubleClickWidget(w.LstSeasons, QPoint(20, 8)); }},
    {"the menu item",
     [](Waiting& w, Beside&) {
       FormFace::Find(w)->Menus()->ActionOf(w.MnuFile(0))->trigger();
       test::RunEvents();
     }},
    {"the focus arriving in a text box",
     [](Waiting& w, Beside&) {
       w.waitOnFocus = true;
       test::ClickWidget(w.TxtOther);
     }},
    {"closing from the title bar",
     [](Waiting& w, Beside&) {
       w.waitOnClose = true;
       FormFace::Find(w)->close();
       test::RunEvents();
     }},
    {"the window brought to the front",
     [](Waiting& w, Beside& beside) {
       beside.Show();
       ASSERT_TRUE(QTest::qWaitForWindowActive(FormFace::Find(beside), 2000));
       test::RunEvents();
       w.waitOnActivate = true;
       FormFace::Find(w)->activateWindow();
       EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Loaded(); }, 2000));
       test::RunEvents();
     }},
    {"a timer's tick",
     [](Waiting& w, Beside&) {
       w.TmrWait.SetInterval(10);
       EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Loaded(); }, 2000));
       test::RunEvents();
     }},
};

// The event that closes the window inside the first one's pause; the rest of the pause runs what it left behind.
const Way Closings[] = {
    {"Esc on the cancel button",
     [](Waiting& w, Beside&) { QTest::keyClick(test::FocusWidgetOf(w), Qt::Key_Escape); }},
    {"a click on the cancel button",
     [](Waiting& w, Beside&) { QTest::mouseClick(test::WidgetOf(w.CmdCancel), Qt::LeftButton); }},
    {"closing from the title bar", [](Waiting& w, Beside&) { FormFace::Find(w)->close(); }},
};

class EventInPause : public ::testing::Test {
protected:
  void TearDown() override { host.Verify(); }
  test::TempFolders folders;
  RealTicksHost host;
};

TEST_F(EventInPause, AWindowClosedInsideAnotherEventsPauseGoesOnceThatEventIsOver) {
  for (const Way& first : FirstEvents) {
    for (const Way& closing : Closings) {
      // The window system asks a window to close once at a time.
      if (std::string(first.name) == closing.name) continue;
      SCOPED_TRACE(std::string(first.name) + ", closed by " + closing.name);
      Waiting w;
      Beside beside;
      w.Show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(FormFace::Find(w), 2000));
      w.TxtName.SetFocus();
      test::RunEvents();
      QPointer<FormFace> face = FormFace::Find(w);
      QPointer<QWidget> button = test::WidgetOf(w.CmdOk);
      bool closedInPause = false;
      host.Clock().AtPause(host.Clock().Pauses() + 1, [&] {
        closing.act(w, beside);
        QCoreApplication::processEvents();
        closedInPause = !w.Loaded();
      });

      first.act(w, beside);
      test::RunEvents();

      EXPECT_TRUE(closedInPause);
      EXPECT_EQ(w.waited, 1) << "the first event's handler ran to its end";
      EXPECT_EQ(w.unloads, 1);
      EXPECT_FALSE(w.Loaded());
      EXPECT_TRUE(face.isNull()) << "the face outlived the event";
      EXPECT_TRUE(button.isNull()) << "a widget outlived the event";
      if (beside.Loaded()) beside.Unload();
    }
  }
}

// The user presses OK again, by each way there is, while the command of the first press pauses.
const Way PressesOfOk[] = {
    {"Enter on the default button",
     [](Waiting& w, Beside&) { QTest::keyClick(test::FocusWidgetOf(w), Qt::Key_Return); }},
    {"a click on the button", [](Waiting& w, Beside&) { QTest::mouseClick(test::WidgetOf(w.CmdOk), Qt::LeftButton); }},
    {"Space on the button",
     [](Waiting& w, Beside&) {
       w.CmdOk.SetFocus();
       QTest::keyClick(test::WidgetOf(w.CmdOk), Qt::Key_Space);
     }},
};

TEST_F(EventInPause, APressOfAButtonWhoseCommandPausesRunsItOnce) {
  for (const Way& first : PressesOfOk) {
    for (const Way& again : PressesOfOk) {
      SCOPED_TRACE(std::string(first.name) + ", again by " + again.name);
      Waiting w;
      Beside beside;
      w.Show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(FormFace::Find(w), 2000));
      w.TxtName.SetFocus();
      test::RunEvents();
      int pressedAgain = 0;
      for (int n = 1; n <= 2; ++n)
        host.Clock().AtPause(host.Clock().Pauses() + n, [&] {
          again.act(w, beside);
          QCoreApplication::processEvents();
          ++pressedAgain;
        });

      first.act(w, beside);
      test::RunEvents();

      EXPECT_EQ(pressedAgain, 2);
      EXPECT_EQ(w.waited, 1) << "OK's command ran once";
      // Its command over, the button is pressed as before.
      again.act(w, beside);
      test::RunEvents();
      EXPECT_EQ(w.waited, 2);
    }
  }
}

}  // namespace
}  // namespace vb
