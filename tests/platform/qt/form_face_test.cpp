// The Qt face of a window, offscreen: widgets at the controls' twips, texts as in the model, changes both ways.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTreeView>
#include <array>
#include <memory>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/qt/form_face.h"
#include "platform/qt/twips.h"
#include "platform/vb_error.h"
#include "tests/support/shown_form_fixture.h"

namespace vb {
namespace {

using qt::FormFace;

// A window whose handlers only count: the menu's Click records each item's index in menuClicks,
// the check box's Click adds to clicks and the text box's Change adds to changes, so each test
// reads from these fields what the model raised.
struct Window : Form {
  Window() : Form("FrmVandreth") {
    SetCaption("Vandreth 2024");
    Move(0, 0, 7200, 3600);
    MnuFileTitle.SetCaption("&File");
    MnuFile.Add(0).SetCaption("&New Season...");
    // A caption of "-" makes this item a separator, which
    // MenuBarShowsTheMenusAndRaisesTheItemsClick finds as the second action of the File menu.
    MnuFile.Add(1).SetCaption("-");
    MnuFile.Add(2).SetCaption("E&xit");
    // One handler serves the whole array and gets the item's index, so triggering the third item
    // records 2.
    MnuFile.On(&Menu::Click, [this](int i) { menuClicks.push_back(i); });
    // Only index 2 is added, and the tests reach this label as LblPlayer(2).
    LblPlayer.Add(2).SetCaption("Vandreth 2024");
    LblPlayer(2).Move(240, 240, 2400, 285);
    LblTitle.SetCaption("Week 3 Totals");
    LblTitle.Move(240, 600, 2400, 285);
    TxtName.Move(240, 1000, 1665, 315);
    TxtName.Change = [this] { ++changes; };
    ChkOpt.SetCaption("Soun&ds");
    ChkOpt.Move(240, 1440, 2000, 255);
    ChkOpt.Click = [this] { ++clicks; };
    CmbTotals.SetStyle(vbComboDropdownList);
    CmbTotals.Move(3000, 240, 3600, 315);
    CmbTotals.SetColumnCount(3);
    // At 20 twips a point, "100 pt" is 2000 twips, which ThreeColumnListDropsDownAsAlignedColumns
    // expects as the first column's width through TwipsToPixelsX(2000).
    CmbTotals.SetColumnWidths("100 pt");
    // Each row's first column becomes the item's text, and columns 1 and 2 of that row are then
    // filled through NewIndex, so row 1, column 1 later reads "30".
    for (auto row : {std::array<const char*, 3>{"1. Amy", "34", "12"}, {"2. Bob", "30", "11"}}) {
      CmbTotals.AddItem(row[0]);
      CmbTotals.SetList(CmbTotals.NewIndex(), 1, row[1]);
      CmbTotals.SetList(CmbTotals.NewIndex(), 2, row[2]);
    }
  }
  Menu MnuFileTitle{*this, "MnuFileTitle"};
  ControlArray<Menu> MnuFile{*this, "MnuFile", &MnuFileTitle};
  ControlArray<Label> LblPlayer{*this, "LblPlayer"};
  Label LblTitle{*this, "LblTitle"};
  TextBox TxtName{*this, "TxtName"};
  CheckBox ChkOpt{*this, "ChkOpt"};
  ComboBox CmbTotals{*this, "CmbTotals"};
  std::vector<int> menuClicks;
  int clicks = 0;
  int changes = 0;
};

// The fixture gives every test below its w, face, host and WidgetOf.
class FormFaceTest : public test::ShownFormTest<Window> {};

TEST_F(FormFaceTest, RendersTheWindowAndKeepsAScreenshot) {
  // mkpath makes the folder and any missing parents, so that save has somewhere to write.
  QDir().mkpath(VANDRETH_SCREENSHOT_DIR);
  QString file = QString(VANDRETH_SCREENSHOT_DIR) + "/forms_face.png";
  QPixmap shot = face->grab();
  ASSERT_TRUE(shot.save(file));
  // A width over 300 pixels shows that the grab holds the drawn window and not an empty pixmap.
  EXPECT_GT(shot.width(), 300);
  EXPECT_TRUE(QFileInfo(file).size() > 0);
  EXPECT_EQ(face->windowTitle(), "Vandreth 2024");
}

TEST_F(FormFaceTest, WidgetsStandAtTheControlsTwipsAndShowTheirTexts) {
  auto* label = WidgetOf<QLabel>(w.LblTitle);
  ASSERT_NE(label, nullptr);
  // Each twips value given to Move is turned into pixels by the function for its own axis, x
  // values by TwipsToPixelsX and y values by TwipsToPixelsY.
  EXPECT_EQ(label->geometry(), QRect(qt::TwipsToPixelsX(240), qt::TwipsToPixelsY(600), qt::TwipsToPixelsX(2400),
                                     qt::TwipsToPixelsY(285)));
  EXPECT_EQ(label->text(), "Week 3 Totals");
  // The & reaches the widget unchanged, where Qt takes the following letter as the mnemonic.
  EXPECT_EQ(WidgetOf<QCheckBox>(w.ChkOpt)->text(), "Soun&ds");
  EXPECT_EQ(WidgetOf<QLabel>(w.LblPlayer(2))->text(), "Vandreth 2024");
}

TEST_F(FormFaceTest, ModelChangesReachTheWidgets) {
  // No events are processed between these setters and the checks, so each change must reach its
  // widget as soon as it is made.
  w.LblTitle.SetCaption("Year To Date");
  w.LblTitle.Move(480, 600, 2400, 285);
  w.ChkOpt.SetValue(1);
  w.TxtName.SetText("Carl");
  w.TxtName.SetVisible(false);
  EXPECT_EQ(WidgetOf<QLabel>(w.LblTitle)->text(), "Year To Date");
  EXPECT_EQ(WidgetOf<QLabel>(w.LblTitle)->x(), qt::TwipsToPixelsX(480));
  EXPECT_EQ(WidgetOf<QCheckBox>(w.ChkOpt)->checkState(), Qt::Checked);
  EXPECT_EQ(WidgetOf<QLineEdit>(w.TxtName)->text(), "Carl");
  EXPECT_FALSE(WidgetOf<QLineEdit>(w.TxtName)->isVisible());
}

TEST_F(FormFaceTest, AClickOnTheCheckBoxRaisesTheModelsClick) {
  auto* box = WidgetOf<QCheckBox>(w.ChkOpt);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));  // on the indicator
  // One click raises Click once, and the model's Value and the widget's check state both end up
  // checked.
  EXPECT_EQ(w.clicks, 1);
  EXPECT_EQ(w.ChkOpt.Value(), 1);
  EXPECT_EQ(box->checkState(), Qt::Checked);
}

TEST_F(FormFaceTest, ADisabledWindowTakesNoClick) {
  // With the model window disabled, the same click as in the test above leaves the count and the
  // check state as they were.
  w.SetEnabled(false);
  auto* box = WidgetOf<QCheckBox>(w.ChkOpt);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));  // on the indicator
  EXPECT_EQ(w.clicks, 0);
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
}

TEST_F(FormFaceTest, ThePointerMovingOverALabelOrTheSurfaceRaisesTheirMouseMoveWithoutAButton) {
  int overLabel = 0;
  int overSurface = 0;
  w.LblTitle.MouseMove = [&](int Button, int, float X, float) {
    // Button 0 means no button was held during the move, and the point (10, 5) lies inside the
    // label.
    EXPECT_EQ(Button, 0);
    EXPECT_GT(X, 0);
    ++overLabel;
  };
  w.MouseMove = [&](int, int, float, float) { ++overSurface; };
  auto* label = WidgetOf<QLabel>(w.LblTitle);
  QTest::mouseMove(label, QPoint(10, 5));
  EXPECT_EQ(overLabel, 1);
  // The label's parent widget is the window's surface, so a move there raises the form's
  // MouseMove.
  QTest::mouseMove(label->parentWidget(), QPoint(2, 2));
  EXPECT_EQ(overSurface, 1);
}

TEST_F(FormFaceTest, TypingGoesThroughTheModel) {
  auto* edit = WidgetOf<QLineEdit>(w.TxtName);
  // Of the four keys in "Amye", the fourth goes past MaxLength 3 and is refused, leaving "Amy" and
  // three Change events, one for each character taken.
  w.TxtName.SetMaxLength(3);
  edit->setFocus();
  QTest::keyClicks(edit, "Amye");
  EXPECT_EQ(w.TxtName.Text(), "Amy");
  EXPECT_EQ(w.changes, 3);
  EXPECT_EQ(edit->text(), "Amy");
}

// What the user does reaches a handler through Qt; an error the handler does not trap is shown and goes no further.
TEST_F(FormFaceTest, AnUntrappedErrorOfAHandlerIsReportedAndTheWindowCarriesOn) {
  // Each case below puts this throwing handler on one event. The host then expects a box with the
  // error's text and its number in parentheses, the OK button and the window's caption as its
  // title.
  auto fail = [] { throw VbError(30010, "Invalid Column value"); };
  struct Case {
    const char* name;
    std::function<void()> act;
  } cases[] = {
      {"a click", [&] {
         w.ChkOpt.Click = fail;
         auto* box = WidgetOf<QCheckBox>(w.ChkOpt);
         QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
       }},
      {"typing", [&] {
         w.TxtName.Change = fail;
         auto* edit = WidgetOf<QLineEdit>(w.TxtName);
         edit->setFocus();
         QTest::keyClick(edit, Qt::Key_A);
       }},
      {"a key the window previews", [&] {
         w.SetKeyPreview(true);
         w.KeyDown = [&](int&, int) { fail(); };
         QTest::keyClick(WidgetOf<QLineEdit>(w.TxtName), Qt::Key_F5);
         // KeyDown is cleared so that the keys of later cases do not reach the throwing preview
         // again.
         w.KeyDown = nullptr;
       }},
      {"a menu item", [&] {
         w.MnuFile.On(&Menu::Click, [&](int) { fail(); });
         // The third action of the first menu is the item at index 2, and triggering it reaches
         // the handler set on the line above.
         face->MenuBarWidget()->actions()[0]->menu()->actions()[2]->trigger();
       }},
      {"closing the window", [&] {
         w.QueryUnload = [&](int&, int) { fail(); };
         // close asks QueryUnload first, and QueryUnload throws; the checks at the end show the
         // window still visible.
         face->close();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.ExpectMsgBox("Invalid Column value (30010)", vbOK, "Vandreth 2024");
    c.act();
    // Verify runs after each case, so a missing or wrong box is reported under that case's trace.
    host.Verify();
  }
  // The earlier failing click counted nothing, so after this counting handler is restored, one
  // click makes clicks exactly 1.
  w.ChkOpt.Click = [&] { ++w.clicks; };
  auto* box = WidgetOf<QCheckBox>(w.ChkOpt);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  EXPECT_EQ(w.clicks, 1);
  EXPECT_TRUE(face->isVisible());
}

TEST_F(FormFaceTest, MenuBarShowsTheMenusAndRaisesTheItemsClick) {
  QMenuBar* bar = face->MenuBarWidget();
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 3);
  // The "-" caption became a separator here, and the Exit item is the third action.
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  file->actions()[2]->trigger();
  EXPECT_EQ(w.menuClicks, (std::vector<int>{2}));
  // Disabling the model item greys its action with no event processing in between.
  w.MnuFile(0).SetEnabled(false);
  EXPECT_FALSE(file->actions()[0]->isEnabled());
}

// A long command greys and ungreys the whole window; a menu title disabled meanwhile stays disabled, and a click on
// it in the bar opens nothing and raises nothing.
TEST_F(FormFaceTest, ADisabledMenuTitleStaysDisabledWhenItsWindowIsEnabledAgain) {
  QMenuBar* bar = face->MenuBarWidget();
  QAction* title = bar->actions()[0];
  int titleClicks = 0;
  w.MnuFileTitle.Click = [&] { ++titleClicks; };
  w.MnuFileTitle.SetEnabled(false);
  // processEvents lets the title's disabled state reach the bar before the assertion.
  QCoreApplication::processEvents();
  ASSERT_FALSE(title->isEnabled());
  // The whole window is greyed and enabled again; the title must come back in its own disabled
  // state and not take the window's.
  w.SetEnabled(false);
  w.SetEnabled(true);
  QCoreApplication::processEvents();
  EXPECT_FALSE(title->isEnabled());
  // A click at the centre of the title's place in the bar must neither raise Click nor open the
  // menu.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(titleClicks, 0);
  EXPECT_FALSE(title->menu()->isVisible());

  w.MnuFileTitle.SetEnabled(true);
  QCoreApplication::processEvents();
  EXPECT_TRUE(title->isEnabled());
}

// A window of five menu titles, the second disabled by the program.
struct MenusWindow : Form {
  MenusWindow() : Form("FrmMenus") {
    Move(0, 0, 7200, 3600);
    const char* captions[] = {"&File", "&Edit", "&View", "&Tools", "&Help"};
    for (int t = 0; t < 5; ++t) {
      Menu& title = Titles.Add(t);
      title.SetCaption(captions[t]);
      // Each title gets its own item array built on its title, named by the title's index; the
      // unique_ptr keeps the array alive as long as the form.
      Items[t] = std::make_unique<ControlArray<Menu>>(*this, "MnuItem" + std::to_string(t), &title);
      Items[t]->Add(0).SetCaption("&Item");
    }
    // Titles(1) is the second title, the only one expected to stay disabled once the window is
    // enabled again.
    Titles(1).SetEnabled(false);
  }
  // A null parent menu makes these entries titles in the bar itself.
  ControlArray<Menu> Titles{*this, "MnuTitle", static_cast<Menu*>(nullptr)};
  std::array<std::unique_ptr<ControlArray<Menu>>, 5> Items;
};

// The ActionChanged events that reach a menu bar: each one lays every title out again.
struct BarChanges : QObject {
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ActionChanged) ++count;
    // Returning false lets the bar still handle every event; the filter only counts them.
    return false;
  }
  int count = 0;
};

class MenuBarGreyingTest : public test::ShownFormTest<MenusWindow> {};

// Greying the window greys every title with one layout of the bar, not one a title; enabled again, each title has
// its own state and its place, and an enabled title opens its menu.
TEST_F(MenuBarGreyingTest, TheBarLaysItselfOutOnceWhenItsWindowIsGreyedOrEnabled) {
  QMenuBar* bar = face->MenuBarWidget();
  // Events are processed first so that the bar is laid out before the titles' places are recorded.
  QCoreApplication::processEvents();
  ASSERT_EQ(bar->actions().size(), 5);
  std::vector<QRect> places;
  for (QAction* title : bar->actions()) places.push_back(bar->actionGeometry(title));
  BarChanges changes;
  bar->installEventFilter(&changes);
  w.SetEnabled(false);
  // Greying all five titles may cost at most one ActionChanged.
  EXPECT_LE(changes.count, 1);
  for (QAction* title : bar->actions()) EXPECT_FALSE(title->isEnabled()) << title->text().toStdString();
  changes.count = 0;
  w.SetEnabled(true);
  EXPECT_LE(changes.count, 1);
  bar->removeEventFilter(&changes);
  for (int t = 0; t < 5; ++t) {
    QAction* title = bar->actions()[t];
    SCOPED_TRACE(title->text().toStdString());
    // Once enabled again, only index 1 stays disabled, as the program set it.
    EXPECT_EQ(title->isEnabled(), t != 1);
    // Each title must be back in the place it had before greying.
    EXPECT_EQ(bar->actionGeometry(title), places[t]);
  }
  QTest::mouseClick(bar, Qt::LeftButton, {}, places[2].center());
  QCoreApplication::processEvents();
  EXPECT_TRUE(bar->actions()[2]->menu()->isVisible());
  // The open menu is hidden so that it does not outlast the test.
  bar->actions()[2]->menu()->hide();
}

TEST_F(FormFaceTest, LoadedMenuItemsAppearAfterTheNextEvent) {
  // Item 3 follows the three existing items; qWait lets the event loop run, after which the new
  // action must be in the menu.
  w.MnuFile.Load(3).SetCaption("Vandreth 2023");
  QTest::qWait(10);
  QMenu* file = face->MenuBarWidget()->actions()[0]->menu();
  ASSERT_EQ(file->actions().size(), 4);
  EXPECT_EQ(file->actions()[3]->text(), "Vandreth 2023");
}

// A title that prepares its items as it opens (the Players menu): the opening menu shows them, and it is the same
// menu after the next events.
TEST_F(FormFaceTest, ItemsATitleLoadsAsItOpensShowAtOnce) {
  // The title's Click runs as its menu opens. It unloads item 3 if it exists and loads it again,
  // so every opening rebuilds that item.
  w.MnuFileTitle.Click = [this] {
    if (w.MnuFile.Exists(3)) w.MnuFile.Unload(3);
    w.MnuFile.Load(3).SetCaption("Vandreth 2023");
  };
  QPointer<QMenu> file = face->MenuBarWidget()->actions()[0]->menu();
  for (int opening = 0; opening < 2; ++opening) {
    // Emitting aboutToShow runs the title's Click as an opening menu would. The count is checked
    // with no events processed, so the new item must be there at once.
    emit file->aboutToShow();
    ASSERT_EQ(file->actions().size(), 4);
    EXPECT_EQ(file->actions()[3]->text(), "Vandreth 2023");
    QTest::qWait(10);
    // The QPointer turns null if the QMenu was destroyed during those events.
    ASSERT_FALSE(file.isNull()) << "the open menu stays";
    file->actions()[3]->trigger();
    EXPECT_EQ(w.menuClicks.back(), 3);
  }
}

TEST_F(FormFaceTest, ThreeColumnListDropsDownAsAlignedColumns) {
  auto* combo = WidgetOf<QComboBox>(w.CmbTotals);
  ASSERT_NE(combo, nullptr);
  auto* view = dynamic_cast<QTreeView*>(combo->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(combo->model()->columnCount(), 3);
  EXPECT_EQ(combo->model()->index(1, 1).data().toString(), "30");
  // The 2000 twips are the "100 pt" set as the column width.
  EXPECT_EQ(view->columnWidth(0), qt::TwipsToPixelsX(2000));
  // Nothing is selected until SetListIndex, so the widget starts at -1.
  EXPECT_EQ(combo->currentIndex(), -1);
  w.CmbTotals.SetListIndex(1);
  EXPECT_EQ(combo->currentIndex(), 1);
}

class FormBorderTest : public test::FormsTest {};

// Each border style asks the window system for its own frame: a fixed border for a fixed size, and only the title
// bar buttons the style allows.
TEST_F(FormBorderTest, EachBorderStyleAsksForItsFrameAndItsButtons) {
  struct Case {
    const char* name;
    int border;
    bool minButton, maxButton;
    // The first three values are what the form asks for; minimise, maximise and fixed are the
    // frame expected back.
    bool minimise, maximise, fixed;
  } cases[] = {{"sizable", vbSizable, true, true, true, true, false},
               {"fixed single", vbFixedSingle, true, false, true, false, true},
               {"fixed single, no buttons", vbFixedSingle, false, false, false, false, true},
               {"fixed dialog", vbFixedDialog, true, true, false, false, true},
               {"fixed tool window", vbFixedToolWindow, true, true, false, false, true},
               {"none", vbBSNone, true, true, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form form("FrmBorder");
    form.Move(0, 0, 4500, 3000);
    form.SetBorderStyle(c.border);
    form.SetMinButton(c.minButton);
    form.SetMaxButton(c.maxButton);
    form.Show();
    FormFace* face = FormFace::Find(form);
    ASSERT_NE(face, nullptr);
    const Qt::WindowFlags flags = face->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise);
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.border == vbBSNone);
    const QSize size(qt::TwipsToPixelsX(4500), qt::TwipsToPixelsY(3000));
    EXPECT_EQ(face->size(), size);
    // A fixed frame pins the minimum and maximum sizes to the size given in twips; for a sizable
    // one at least one of them differs.
    EXPECT_EQ(face->minimumSize() == size && face->maximumSize() == size, c.fixed);
    // Each form is hidden before it goes out of scope at the end of its case.
    form.Hide();
  }
}

}  // namespace
}  // namespace vb
