// Real keys, presses, moves and window switches on the shown widgets of every kind of control: each reaches the
// model's handlers once, at the control it was made on, and a key a handler used up leaves the widget as it was.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/frame.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/qt/form_face.h"
#include "platform/qt/menu_face.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/real_input.h"

namespace vb {
namespace {

using qt::FormFace;

// What the handlers heard, one line per event: "<control> <event> [<argument>]".
using EventLog = std::vector<std::string>;

// Hangs a recorder on every event of a window or control that the table counts. A KeyDown of `consumed->key` at
// `consumed->at` is used up there, as a handler does by setting KeyCode to 0.
struct Consumed {
  const void* at = nullptr;
  int key = 0;
};

void Watch(StandardEvents& ev, const void* self, const std::string& name, EventLog& log, const Consumed& consumed) {
  auto record = [&log, name](const std::string& what) { log.push_back(name + " " + what); };
  ev.KeyDown = [record, self, &consumed](int& key, int) {
    record("KeyDown " + std::to_string(key));
    if (self == consumed.at && key == consumed.key) key = 0;
  };
  ev.KeyPress = [record](int& ascii) { record("KeyPress " + std::to_string(ascii)); };
  ev.KeyUp = [record](int& key, int) { record("KeyUp " + std::to_string(key)); };
  ev.MouseDown = [record](int button, int, float, float) { record("MouseDown " + std::to_string(button)); };
  ev.MouseUp = [record](int button, int, float, float) { record("MouseUp " + std::to_string(button)); };
  ev.MouseMove = [record](int button, int, float, float) { record("MouseMove " + std::to_string(button)); };
  ev.Click = [record] { record("Click"); };
  ev.DblClick = [record] { record("DblClick"); };
}

template <class C>
void WatchControl(C& c, EventLog& log, const Consumed& consumed) {
  Watch(c, &c, c.Name(), log, consumed);
  c.GotFocus = [&log, name = c.Name()] { log.push_back(name + " GotFocus"); };
  c.LostFocus = [&log, name = c.Name()] { log.push_back(name + " LostFocus"); };
}

template <class... C>
void WatchControls(EventLog& log, const Consumed& consumed, C&... controls) {
  (WatchControl(controls, log, consumed), ...);
}

void WatchForm(Form& f, EventLog& log, const Consumed& consumed) {
  Watch(f, &f, f.Name(), log, consumed);
  f.Activate = [&log, name = f.Name()] { log.push_back(name + " Activate"); };
  f.Deactivate = [&log, name = f.Name()] { log.push_back(name + " Deactivate"); };
}

// A window with one control of every kind, two text boxes of them inside containers, and a menu.
struct EventsWindow : Form {
  EventsWindow(EventLog& log, const Consumed& consumed) : Form("FrmEvents") {
    SetCaption("Events");
    SetKeyPreview(true);
    Move(0, 0, 7800, 5400);
    TxtBox.Move(240, 240, 2400, 315);
    FraBox.SetCaption("Frame");
    FraBox.Move(240, 720, 2800, 900);
    TxtInFrame.SetContainer(&FraBox);
    TxtInFrame.Move(120, 360, 2400, 315);
    PicBox.Move(240, 1800, 2800, 600);
    TxtInPicture.SetContainer(&PicBox);
    TxtInPicture.Move(120, 120, 2400, 315);
    for (TextBox* t : {&TxtBox, &TxtInFrame, &TxtInPicture}) {
      t->SetText("Amy");
      t->SetSelStart(3);
    }
    LstBox.Move(3300, 240, 1900, 1200);
    LstFiles.Move(5400, 240, 1900, 1200);
    LstFiles.SetMultiSelect(vbMultiSelectExtended);
    for (ListBox* l : {&LstBox, &LstFiles})
      for (const char* file : {"Ann.txt", "Bob.txt", "Cid.txt", "Dee.txt"}) l->AddItem(file);
    LstBox.SetListIndex(1);
    CmbWeek.SetStyle(vbComboDropdownList);
    CmbWeek.Move(3300, 1700, 1900, 315);
    for (const char* week : {" Week 1", " Week 2", " Week 3", " Week 4"}) CmbWeek.AddItem(week);
    CmbWeek.SetListIndex(1);
    Grid.Move(240, 2600, 5000, 1800);
    Grid.SetRows(6);
    Grid.SetCols(4);
    Grid.SetFixedRows(1);
    Grid.SetFixedCols(1);
    Grid.SetRow(2);
    Grid.SetCol(1);
    ChkBox.SetCaption("Sounds");
    ChkBox.Move(5400, 1700, 1900, 255);
    OptA.SetCaption("Points");
    OptA.Move(5400, 2100, 1900, 255);
    OptB.SetCaption("Teams");
    OptB.Move(5400, 2450, 1900, 255);
    OptB.SetValue(true);
    CmdBox.SetCaption("Get Picks");
    CmdBox.Move(5400, 2900, 1500, 375);
    MnuFileTitle.SetCaption("&File");
    MnuNew.SetCaption("&New Season...");
    MnuExit.SetCaption("E&xit");

    WatchForm(*this, log, consumed);
    WatchControls(log, consumed, TxtBox, FraBox, TxtInFrame, PicBox, TxtInPicture, LstBox, LstFiles, CmbWeek, Grid, ChkBox,
                  OptA, OptB, CmdBox);
    for (TextBox* t : {&TxtBox, &TxtInFrame, &TxtInPicture})
      t->Change = [&log, name = t->Name()] { log.push_back(name + " Change"); };
    CmbWeek.Change = [&log] { log.push_back("CmbWeek Change"); };
    CmbWeek.DropButtonClick = [&log] { log.push_back("CmbWeek DropButtonClick"); };
    CmbWeek.DropDown = [&log] { log.push_back("CmbWeek DropDown"); };
    for (Menu* m : {&MnuFileTitle, &MnuNew, &MnuExit})
      m->Click = [&log, name = m->Name()] { log.push_back(name + " Click"); };
  }
  ~EventsWindow() override { ReleaseView(); }

  TextBox TxtBox{*this, "TxtBox"};
  Frame FraBox{*this, "FraBox"};
  TextBox TxtInFrame{*this, "TxtInFrame"};
  PictureBox PicBox{*this, "PicBox"};
  TextBox TxtInPicture{*this, "TxtInPicture"};
  ListBox LstBox{*this, "LstBox"};
  ListBox LstFiles{*this, "LstFiles"};
  ComboBox CmbWeek{*this, "CmbWeek"};
  FlexGrid Grid{*this, "Grid"};
  CheckBox ChkBox{*this, "ChkBox"};
  OptionButton OptA{*this, "OptA"};
  OptionButton OptB{*this, "OptB"};
  CommandButton CmdBox{*this, "CmdBox"};
  Menu MnuFileTitle{*this, "MnuFileTitle"};
  Menu MnuNew{*this, "MnuNew", &MnuFileTitle};
  Menu MnuExit{*this, "MnuExit", &MnuFileTitle};
};

// The second window the user switches to, beside the first.
struct OtherWindow : Form {
  OtherWindow(EventLog& log, const Consumed& consumed) : Form("FrmOther") {
    SetCaption("Other");
    Move(8400, 0, 3000, 2400);
    TxtOther.Move(240, 240, 2400, 315);
    WatchForm(*this, log, consumed);
  }
  ~OtherWindow() override { ReleaseView(); }
  TextBox TxtOther{*this, "TxtOther"};
};

// What the user sees of a control and what its model holds, in one form for both so the two can be compared.
std::string TextState(const std::string& text, int start, int length) {
  return text + "|" + std::to_string(start) + "+" + std::to_string(length);
}

std::string ListState(int row, const std::vector<int>& selected) {
  std::string s = "row " + std::to_string(row) + " selected";
  for (int r : selected) s += " " + std::to_string(r);
  return s;
}

template <class IsSelected>
std::vector<int> SelectedRows(int count, IsSelected selected) {
  std::vector<int> rows;
  for (int r = 0; r < count; ++r)
    if (selected(r)) rows.push_back(r);
  return rows;
}

std::string ComboState(int row, const std::string& text) { return "row " + std::to_string(row) + " '" + text + "'"; }
std::string CheckState(int value) { return "value " + std::to_string(value); }
std::string OptionState(bool on) { return on ? "on" : "off"; }
// The grid's widget draws the model's cursor; it keeps none of its own.
std::string GridState(const FlexGrid& g) { return "cell " + std::to_string(g.Row()) + "," + std::to_string(g.Col()); }

std::string Shown(const Control& c) {
  QWidget* w = test::WidgetOf(c);
  if (auto* e = qobject_cast<QLineEdit*>(w))
    return TextState(e->text().toStdString(), e->hasSelectedText() ? e->selectionStart() : e->cursorPosition(),
                     static_cast<int>(e->selectedText().size()));
  if (auto* l = qobject_cast<QListWidget*>(w))
    return ListState(l->currentRow(), SelectedRows(l->count(), [l](int r) { return l->item(r)->isSelected(); }));
  if (auto* b = qobject_cast<QComboBox*>(w)) return ComboState(b->currentIndex(), b->currentText().toStdString());
  if (auto* g = dynamic_cast<const FlexGrid*>(&c)) return GridState(*g);
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (dynamic_cast<const CheckBox*>(&c)) return CheckState(button->isChecked() ? vbChecked : vbUnchecked);
  if (dynamic_cast<const OptionButton*>(&c)) return OptionState(button->isChecked());
  if (dynamic_cast<const CommandButton*>(&c)) return button->isDown() ? "down" : "up";
  return "";
}

std::string Held(const Control& c) {
  if (auto* t = dynamic_cast<const TextBox*>(&c)) return TextState(t->Text(), t->SelStart(), t->SelLength());
  if (auto* l = dynamic_cast<const ListBox*>(&c))
    return ListState(l->ListIndex(), SelectedRows(l->ListCount(), [l](int r) { return l->Selected(r); }));
  if (auto* b = dynamic_cast<const ComboBox*>(&c)) return ComboState(b->ListIndex(), b->Text());
  if (auto* g = dynamic_cast<const FlexGrid*>(&c)) return GridState(*g);
  if (auto* b = dynamic_cast<const CheckBox*>(&c)) return CheckState(b->Value());
  if (auto* o = dynamic_cast<const OptionButton*>(&c)) return OptionState(o->Value());
  if (dynamic_cast<const CommandButton*>(&c)) return "up";
  return "";
}

// Where the mouse goes on a control's widget: before a text box's text, on the third row of a list, on a cell of
// the grid other than the cursor's, on a box's indicator; the middle elsewhere.
QPoint Spot(Control& c) {
  QWidget* w = test::WidgetOf(c);
  if (auto* grid = dynamic_cast<FlexGrid*>(&c)) return test::CellCentre(*grid, 3, 2).value_or(QPoint());
  if (qobject_cast<QLineEdit*>(w)) return {3, w->height() / 2};
  if (auto* l = qobject_cast<QListWidget*>(w)) return l->viewport()->mapTo(l, l->visualItemRect(l->item(2)).center());
  if (dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const OptionButton*>(&c)) return {6, w->height() / 2};
  return w->rect().center();
}

// A kind of control: the control the events are made on and the one that has the window's focus meanwhile.
struct Kind {
  const char* name;
  Control& (*target)(EventsWindow&);
  Control& (*focus)(EventsWindow&);
};

Control& Txt(EventsWindow& w) { return w.TxtBox; }
Control& TxtFramed(EventsWindow& w) { return w.TxtInFrame; }
Control& TxtPictured(EventsWindow& w) { return w.TxtInPicture; }
Control& Lst(EventsWindow& w) { return w.LstBox; }
Control& Files(EventsWindow& w) { return w.LstFiles; }
Control& Cmb(EventsWindow& w) { return w.CmbWeek; }
Control& GridOf(EventsWindow& w) { return w.Grid; }
Control& Chk(EventsWindow& w) { return w.ChkBox; }
Control& Opt(EventsWindow& w) { return w.OptA; }
Control& Cmd(EventsWindow& w) { return w.CmdBox; }
Control& Mnu(EventsWindow& w) { return w.MnuFileTitle; }

const Kind TextBoxKind{"TextBox", Txt, Txt};
const Kind FramedTextKind{"TextBoxInFrame", TxtFramed, TxtFramed};
const Kind PicturedTextKind{"TextBoxInPictureBox", TxtPictured, TxtPictured};
const Kind ListKind{"ListBox", Lst, Lst};
const Kind FilesKind{"ExtendedListBoxNothingChosen", Files, Files};
const Kind ComboKind{"ComboBox", Cmb, Cmb};
const Kind GridKind{"FlexGrid", GridOf, GridOf};
const Kind CheckKind{"CheckBox", Chk, Chk};
const Kind OptionKind{"OptionButton", Opt, Opt};
const Kind ButtonKind{"CommandButton", Cmd, Cmd};
const Kind MenuKind{"Menu", Mnu, GridOf};

// One cell of the table. "@" in an expected event stands for the target control's name.
// An event listed twice is expected twice.
struct Cell {
  std::string name;
  Kind kind;
  std::function<void(EventsWindow&, OtherWindow&)> act;
  std::vector<std::string> want;   // exactly as often as listed
  std::vector<std::string> maybe;  // the platform may raise these, at most as often as listed
  std::optional<std::string> after;  // what the widget and the model show afterwards; unset: as before
  int consume = 0;                   // the KeyCode the target's KeyDown handler uses up
  bool keepsFocus = true;            // the control still has the focus, in the widgets and in the model
  bool startsBehind = false;         // the second window is in front at the start
};

std::vector<std::string> KeyEvents(int code, int ascii) {
  std::vector<std::string> e{"@ KeyDown " + std::to_string(code), "FrmEvents KeyDown " + std::to_string(code),
                             "@ KeyUp " + std::to_string(code), "FrmEvents KeyUp " + std::to_string(code)};
  if (ascii) {
    e.push_back("@ KeyPress " + std::to_string(ascii));
    e.push_back("FrmEvents KeyPress " + std::to_string(ascii));
  }
  return e;
}

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::function<void(EventsWindow&, OtherWindow&)> Pressing(const Kind& k, Qt::Key key) {
  return [k, key](EventsWindow& w, OtherWindow&) { test::PressKey(k.target(w), key); };
}

Cell KeyCell(const Kind& k, const char* column, Qt::Key key, int code, int ascii, std::vector<std::string> also = {},
             std::optional<std::string> after = std::nullopt) {
  return {std::string(k.name) + "_" + column, k, Pressing(k, key), Plus(KeyEvents(code, ascii), also), {}, after};
}

// KeyCode set to 0 in the control's KeyDown: nothing acts on the key; a key that types a character may still raise
// KeyPress, as on the platform.
Cell ConsumedKeyCell(const Kind& k, Qt::Key key, int code, int ascii = 0) {
  std::vector<std::string> press;
  if (ascii) press = {"@ KeyPress " + std::to_string(ascii), "FrmEvents KeyPress " + std::to_string(ascii)};
  Cell c{std::string(k.name) + "_ConsumedKey", k, Pressing(k, key), KeyEvents(code, 0), press, std::nullopt};
  c.consume = code;
  return c;
}

void PressAtSpot(Control& c, Qt::MouseButton button) { test::ClickWidget(c, button, Spot(c)); }

Cell LeftPressCell(const Kind& k, std::vector<std::string> want, std::optional<std::string> after,
                   std::vector<std::string> maybe = {"@ MouseUp 1"}) {
  return {std::string(k.name) + "_LeftPress",
          k,
          [k](EventsWindow& w, OtherWindow&) { PressAtSpot(k.target(w), Qt::LeftButton); },
          std::move(want),
          std::move(maybe),
          after};
}

Cell RightPressCell(const Kind& k) {
  return {std::string(k.name) + "_RightPress",
          k,
          [k](EventsWindow& w, OtherWindow&) { PressAtSpot(k.target(w), Qt::RightButton); },
          {"@ MouseDown 2"},
          {"@ MouseUp 2"},
          std::nullopt};
}

Cell MouseMoveCell(const Kind& k) {
  return {std::string(k.name) + "_MouseMove",
          k,
          [k](EventsWindow& w, OtherWindow&) {
            Control& c = k.target(w);
            QTest::mouseMove(test::WidgetOf(c), Spot(c));
            test::RunEvents();
          },
          {"@ MouseMove 0"},
          {},
          std::nullopt};
}

// The window system puts a window in front, as a click on its title bar does.
void SwitchTo(Form& f) {
  FormFace* face = FormFace::Find(f);
  face->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(face, 2000)) << f.Name() << " did not come to the front";
  test::RunEvents();
}

// The control was given the focus while its window was behind the second one: the focus arrives with the window
// coming to the front, then the user goes to the second window and back.
Cell WindowSwitchCell(const Kind& k) {
  Cell c{std::string(k.name) + "_WindowSwitch",
         k,
         [](EventsWindow& w, OtherWindow& other) {
           SwitchTo(w);
           SwitchTo(other);
           SwitchTo(w);
         },
         {"FrmOther Deactivate", "FrmEvents Activate", "FrmEvents Deactivate", "FrmOther Activate",
          "FrmOther Deactivate", "FrmEvents Activate"},
         {"@ LostFocus", "@ GotFocus", "@ LostFocus", "@ GotFocus"},
         std::nullopt};
  c.startsBehind = true;
  return c;
}

// Keys as the window system delivers them: to the window, where Qt hands them to the focused widget or to an open
// menu, and tries the shortcuts first.
void PressOnWindow(Form& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(FormFace::Find(f)->windowHandle(), key, modifiers);
  test::RunEvents();
}

QMenu* OpenedMenu(EventsWindow& w) {
  QAction* title = FormFace::Find(w)->Menus()->ActionOf(w.MnuFileTitle);
  return title ? title->menu() : nullptr;
}

QAction* ItemAction(EventsWindow& w, Menu& item) { return FormFace::Find(w)->Menus()->ActionOf(item); }

// Alt+F on the grid opens the File menu, whose access key N then chooses its first item. Alt may reach the window
// and the grid, and so may the release of N once the menu has closed, as on the platform; a letter's press never
// reaches the grid.
Cell MenuKeyCell() {
  Cell c{"Menu_KeyWithCharacter",
         MenuKind,
         [](EventsWindow& w, OtherWindow&) {
           PressOnWindow(w, Qt::Key_F, Qt::AltModifier);
           QMenu* menu = OpenedMenu(w);
           ASSERT_TRUE(menu && menu->isVisible()) << "Alt+F opened no menu";
           PressOnWindow(w, Qt::Key_N);
         },
         {"MnuFileTitle Click", "MnuNew Click"},
         {"Grid KeyDown 18", "Grid KeyUp 18", "FrmEvents KeyDown 18", "FrmEvents KeyUp 18", "FrmEvents KeyDown 70",
          "FrmEvents KeyUp 70", "Grid KeyUp 78", "FrmEvents KeyUp 78"},
         std::nullopt};
  c.keepsFocus = false;
  return c;
}

Cell MenuPressCell() {
  Cell c{"Menu_LeftPress",
         MenuKind,
         [](EventsWindow& w, OtherWindow&) {
           QMenuBar* bar = FormFace::Find(w)->MenuBarWidget();
           QAction* title = ItemAction(w, w.MnuFileTitle);
           ASSERT_NE(title, nullptr);
           QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
           test::RunEvents();
           QMenu* menu = OpenedMenu(w);
           ASSERT_TRUE(menu && menu->isVisible()) << "the press on the title opened no menu";
           QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ItemAction(w, w.MnuNew)).center());
           test::RunEvents();
         },
         {"MnuFileTitle Click", "MnuNew Click"},
         {},
         std::nullopt};
  c.keepsFocus = false;
  return c;
}

Cell ComboPressCell() {
  Cell c = LeftPressCell(ComboKind, {"@ DropButtonClick", "@ DropDown"}, std::nullopt, {});
  c.keepsFocus = false;  // the open list has the keyboard
  return c;
}

constexpr int Key7 = vbKey0 + 7;
constexpr int KeyF5 = vbKeyF1 + 4;

std::vector<Cell> TextCells(const Kind& k) {
  return {KeyCell(k, "KeyWithCharacter", Qt::Key_7, Key7, '7', {"@ Change"}, "Amy7|4+0"),
          KeyCell(k, "KeyWithoutCharacter", Qt::Key_Home, vbKeyHome, 0, {}, "Amy|0+0"),
          ConsumedKeyCell(k, Qt::Key_Home, vbKeyHome),
          KeyCell(k, "IgnoredKey", Qt::Key_Up, vbKeyUp, 0),
          LeftPressCell(k, {}, "Amy|0+0", {"@ MouseDown 1", "@ MouseUp 1", "@ Click"}),
          RightPressCell(k),
          MouseMoveCell(k),
          WindowSwitchCell(k)};
}

std::vector<Cell> ListCells(const Kind& k, const std::string& afterDown) {
  return {KeyCell(k, "KeyWithCharacter", Qt::Key_7, Key7, '7'),
          KeyCell(k, "KeyWithoutCharacter", Qt::Key_Down, vbKeyDown, 0, {"@ Click"}, afterDown),
          ConsumedKeyCell(k, Qt::Key_Down, vbKeyDown),
          KeyCell(k, "IgnoredKey", Qt::Key_F5, KeyF5, 0),
          LeftPressCell(k, {"@ MouseDown 1", "@ Click"}, ListState(2, {2})),
          RightPressCell(k),
          MouseMoveCell(k),
          WindowSwitchCell(k)};
}

// Check boxes, option buttons and command buttons act on Space; every other key is ignored or moves the focus.
std::vector<Cell> ButtonCells(const Kind& k, std::optional<std::string> afterClick) {
  return {KeyCell(k, "KeyWithCharacter", Qt::Key_Space, vbKeySpace, ' ', {"@ Click"}, afterClick),
          ConsumedKeyCell(k, Qt::Key_Space, vbKeySpace, ' '),
          KeyCell(k, "IgnoredKey", Qt::Key_F5, KeyF5, 0),
          LeftPressCell(k, {"@ MouseDown 1", "@ MouseUp 1", "@ Click"}, afterClick, {}),
          RightPressCell(k),
          MouseMoveCell(k),
          WindowSwitchCell(k)};
}

std::vector<Cell> Table() {
  std::vector<Cell> cells;
  auto add = [&cells](const std::vector<Cell>& more) { cells.insert(cells.end(), more.begin(), more.end()); };
  for (const Kind* k : {&TextBoxKind, &FramedTextKind, &PicturedTextKind}) add(TextCells(*k));
  add(ListCells(ListKind, ListState(2, {2})));
  add(ListCells(FilesKind, ListState(0, {0})));
  add({KeyCell(ComboKind, "KeyWithCharacter", Qt::Key_7, Key7, '7'),
       KeyCell(ComboKind, "KeyWithoutCharacter", Qt::Key_Down, vbKeyDown, 0, {"@ Click"}, ComboState(2, " Week 3")),
       ConsumedKeyCell(ComboKind, Qt::Key_Down, vbKeyDown), KeyCell(ComboKind, "IgnoredKey", Qt::Key_F5, KeyF5, 0),
       ComboPressCell(), WindowSwitchCell(ComboKind)});
  add({KeyCell(GridKind, "KeyWithCharacter", Qt::Key_7, Key7, '7'),
       KeyCell(GridKind, "KeyWithoutCharacter", Qt::Key_Down, vbKeyDown, 0, {}, "cell 3,1"),
       ConsumedKeyCell(GridKind, Qt::Key_Down, vbKeyDown), KeyCell(GridKind, "IgnoredKey", Qt::Key_F5, KeyF5, 0),
       LeftPressCell(GridKind, {"@ MouseDown 1", "@ MouseUp 1", "@ Click"}, "cell 3,2", {}), RightPressCell(GridKind),
       MouseMoveCell(GridKind), WindowSwitchCell(GridKind)});
  add(ButtonCells(CheckKind, CheckState(vbChecked)));
  add(ButtonCells(OptionKind, OptionState(true)));
  add(ButtonCells(ButtonKind, std::nullopt));
  add({MenuKeyCell(), MenuPressCell()});
  return cells;
}

std::string Joined(const EventLog& log) {
  std::string s;
  for (const std::string& e : log) s += "\n  " + e;
  return log.empty() ? " (nothing)" : s;
}

std::vector<std::string> Distinct(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

std::vector<std::string> WithTarget(std::vector<std::string> events, const std::string& target) {
  for (std::string& e : events)
    if (e.rfind("@ ", 0) == 0) e = target + e.substr(1);
  return events;
}

// A failing cell names itself in gtest's messages.
void PrintTo(const Cell& cell, std::ostream* os) { *os << cell.name; }

class EventDelivery : public test::FormsTest, public ::testing::WithParamInterface<Cell> {
protected:
  // Both windows shown, this one in front with the kind's control focused; the pointer rests on the window's bare
  // surface; what setting up raised is forgotten.
  void SetUp() override {
    const Cell& cell = GetParam();
    Form& front = cell.startsBehind ? static_cast<Form&>(other) : w;
    Form& back = cell.startsBehind ? static_cast<Form&>(w) : other;
    back.Show();
    if (!cell.startsBehind) other.TxtOther.SetFocus();
    front.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormFace::Find(front), 2000));
    test::RunEvents();
    cell.kind.focus(w).SetFocus();
    test::RunEvents();
    // Whatever the focus arriving in the shown window did to the files list, it starts with nothing chosen.
    if (!cell.startsBehind) w.LstFiles.SetListIndex(-1);
    test::RunEvents();
    QWidget* canvas = FormFace::Find(w)->Canvas();
    QTest::mouseMove(canvas, QPoint(canvas->width() - 4, canvas->height() - 4));
    test::RunEvents();
    log.clear();
  }

  EventLog log;
  Consumed consumed;
  EventsWindow w{log, consumed};
  OtherWindow other{log, consumed};
};

TEST_P(EventDelivery, EachEventArrivesOnceAtItsControlAndAUsedUpKeyChangesNothing) {
  const Cell& cell = GetParam();
  Control& target = cell.kind.target(w);
  Control& focus = cell.kind.focus(w);
  const std::string shownBefore = Shown(target), heldBefore = Held(target);
  ASSERT_EQ(shownBefore, heldBefore) << "the widget and the model disagree before the act";
  consumed = {cell.consume ? &target : nullptr, cell.consume};

  cell.act(w, other);
  test::RunEvents();

  const std::vector<std::string> want = WithTarget(cell.want, target.Name());
  const std::vector<std::string> maybe = WithTarget(cell.maybe, target.Name());
  auto times = [](const std::vector<std::string>& v, const std::string& e) { return std::count(v.begin(), v.end(), e); };
  for (const std::string& e : Distinct(want))
    EXPECT_EQ(times(log, e), times(want, e)) << e << "\nheard:" << Joined(log);
  for (const std::string& e : Distinct(maybe))
    EXPECT_LE(times(log, e), times(want, e) + times(maybe, e)) << e << "\nheard:" << Joined(log);
  EventLog unexpected;
  for (const std::string& e : Distinct(log))
    if (!times(want, e) && !times(maybe, e)) unexpected.push_back(e);
  EXPECT_TRUE(unexpected.empty()) << "not expected:" << Joined(unexpected);

  const std::string expected = cell.after.value_or(shownBefore);
  EXPECT_EQ(Shown(target), expected) << "the widget, which showed \"" << shownBefore << "\" before";
  EXPECT_EQ(Held(target), expected) << "the model, which held \"" << heldBefore << "\" before";
  if (cell.keepsFocus) {
    EXPECT_EQ(w.ActiveControl(), &focus) << "the model's focus left " << focus.Name();
    EXPECT_EQ(QApplication::focusWidget(), test::KeyWidgetOf(focus)) << "the keyboard left " << focus.Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EventDelivery, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<Cell>& info) { return info.param.name; });

}  // namespace
}  // namespace vb
