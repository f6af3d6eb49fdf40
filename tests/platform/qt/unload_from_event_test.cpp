// A window that its own handler unloads in the middle of a real key or click: the face's widgets live on until the
// event is over, and nothing reaches the window afterwards.
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <functional>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/qt/form_face.h"
#include "platform/qt/menu_face.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/real_input.h"

namespace vb {
namespace {

using qt::FormFace;

// A dialog of every kind of control that closes its window, each by its own event.
struct Closing : Form {
  // Builds one dialog whose text box, two buttons, check box, label, list and menu item each
  // unload it from their own handler, and counts Unload events. The Ways table drives each of
  // these through real key, mouse or menu input. The test then checks for exactly one unload, that
  // the form reports it is not loaded, and that the FormFace, watched through a QPointer, is gone
  // once the event ends. Shown again, the same form must get a new face that closes the same way.
  // A second test unloads from KeyPress and checks that the key never reaches the text.
  Closing() : Form("FrmClosing") {
    SetCaption("Closing");
    Move(600, 600, 6000, 4000);
    TxtName.Move(240, 240, 2400, 315);
    CmdOk.SetCaption("OK");
    CmdOk.Move(240, 720, 1200, 375);
    // Default and Cancel let Enter and Escape press these buttons wherever the focus is in the
    // window.
    CmdOk.SetDefault(true);
    CmdCancel.SetCaption("Cancel");
    CmdCancel.Move(1600, 720, 1200, 375);
    CmdCancel.SetCancel(true);
    ChkDone.SetCaption("Done");
    ChkDone.Move(240, 1200, 1600, 255);
    LblClose.SetCaption("Close");
    LblClose.Move(240, 1600, 1600, 255);
    LstSeasons.Move(3000, 240, 2400, 1500);
    LstSeasons.AddItem("Pool");
    LstSeasons.AddItem("Other");
    MnuFileTitle.SetCaption("&File");
    // Add(0) makes element 0 of the menu array under the File title; one of the Ways triggers it
    // through its QAction.
    MnuFile.Add(0).SetCaption("&Close");
    // Every handler shares this lambda, so each way of closing ends in the same Unload call.
    auto close = [this] { Unload(); };
    CmdOk.Click = close;
    CmdCancel.Click = close;
    ChkDone.Click = close;
    LblClose.Click = close;
    LstSeasons.DblClick = close;
    MnuFile.On(&Menu::Click, [close](int) { close(); });
    // Only F1 closes; other keys go on as usual.
    TxtName.KeyDown = [this](int& key, int) {
      if (key == vbKeyF1) Unload();
    };
    // The tests require exactly one event per close, so a second unload set off by the same event
    // would show here.
    UnloadEvent = [this](int&) { ++unloads; };
  }
  TextBox TxtName{*this, "TxtName"};
  CommandButton CmdOk{*this, "CmdOk"};
  CommandButton CmdCancel{*this, "CmdCancel"};
  CheckBox ChkDone{*this, "ChkDone"};
  Label LblClose{*this, "LblClose"};
  ListBox LstSeasons{*this, "LstSeasons"};
  Menu MnuFileTitle{*this, "MnuFileTitle"};
  ControlArray<Menu> MnuFile{*this, "MnuFile", &MnuFileTitle};
  int unloads = 0;
};

struct Way {
  const char* name;
  std::function<void(Closing&)> act;
};

// The key goes to the window as a whole, where the default and cancel buttons pick it up.
void Key(Closing& w, Qt::Key key) { test::PressKey(w, key); }

const Way Ways[] = {
    {"Enter on the default button", [](Closing& w) { Key(w, Qt::Key_Return); }},
    {"Esc on the cancel button", [](Closing& w) { Key(w, Qt::Key_Escape); }},
    {"a key handler of the text box", [](Closing& w) { test::PressKey(w.TxtName, Qt::Key_F1); }},
    {"Space on the focused button", [](Closing& w) { test::PressKey(w.CmdOk, Qt::Key_Space); }},
    {"a click on the button", [](Closing& w) { test::ClickWidget(w.CmdOk); }},
    {"a click on the check box", [](Closing& w) { test::ClickWidget(w.ChkDone, Qt::LeftButton, QPoint(6, 8)); }},
    {"a click on the label", [](Closing& w) { test::ClickWidget(w.LblClose); }},
    {"a double click on the list", [](Closing& w) { test::DoubleClickWidget(w.LstSeasons, QPoint(20, 8)); }},
    {"the menu item",
     [](Closing& w) {
       // trigger() fires the action directly, and RunEvents then lets whatever it queued run
       // before the checks.
       FormFace::Find(w)->Menus()->ActionOf(w.MnuFile(0))->trigger();
       test::RunEvents();
     }},
};

class UnloadFromEvent : public test::FormsTest {
protected:
  void ShowWindow(Closing& w) {
    w.Show();
    // Waits up to 2000 ms for the window to become active, so the simulated input reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormFace::Find(w), 2000));
    w.TxtName.SetFocus();
    test::RunEvents();
  }
};

TEST_F(UnloadFromEvent, EveryWayOfClosingUnloadsOnceAndLeavesNoWidgetBehind) {
  for (const Way& way : Ways) {
    SCOPED_TRACE(way.name);
    Closing w;
    ShowWindow(w);
    // QPointer becomes null when the face is destroyed, so the check below sees the deletion
    // without touching freed memory.
    QPointer<FormFace> face = FormFace::Find(w);
    way.act(w);
    EXPECT_EQ(w.unloads, 1);
    EXPECT_FALSE(w.Loaded());
    EXPECT_TRUE(face.isNull()) << "the face outlived its window's unload";
    // Shown again, the window gets a face of its own and closes as before.
    ShowWindow(w);
    way.act(w);
    EXPECT_EQ(w.unloads, 2);
  }
}

TEST_F(UnloadFromEvent, TheTextBoxThatClosedTheWindowTypesNothingMore) {
  Closing w;
  ShowWindow(w);
  // Held by QPointer, so if the edit were deleted the pointer would read as null instead of
  // dangling.
  QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(test::KeyWidgetOf(w.TxtName));
  ASSERT_NE(edit, nullptr);
  int changes = 0;
  w.TxtName.Change = [&] { ++changes; };
  w.TxtName.KeyPress = [&](int& key) {
    // Unloads from KeyPress, before the character is typed; the checks below require no Change
    // event and an empty text.
    if (key == 'x') w.Unload();
  };
  QTest::keyClick(edit, Qt::Key_X);
  test::RunEvents();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(w.TxtName.Text(), "");
}

}  // namespace
}  // namespace vb
