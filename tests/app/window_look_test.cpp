// The main window and the Options window as the organiser meets them through the real Qt faces: where the keys go,
// what covers the grid, how a disabled box looks, the status line's layout and type, and the windows' frames.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include "app/window/options_window.h"
#include "grid/week/week_grid.h"
#include "grid/winner_editor.h"
#include "platform/forms/user_input.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_face.h"
#include "platform/qt/twips.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

using vb::qt::TwipsToPixelsX;
using vb::qt::TwipsToPixelsY;

QColor Rgb(vb::Color c) { return vb::qt::ToQColor(c); }

// The darkest ink right of a check box's indicator: its caption's text.
QColor CaptionInk(const QImage& box) {
  // Starts at white. Columns before x = height are skipped, taking the indicator as a square at
  // the left edge.
  QColor darkest = Qt::white;
  for (int y = 0; y < box.height(); ++y)
    for (int x = box.height(); x < box.width(); ++x)
      if (box.pixelColor(x, y).lightness() < darkest.lightness()) darkest = box.pixelColor(x, y);
  return darkest;
}

// The rightmost column of a band of rows where red text is drawn; -1 when none is.
int RightmostRedInk(const QImage& image, int top, int bottom) {
  int right = -1;
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Red means a red channel above 120 with green and blue both below 100.
      if (c.red() > 120 && c.green() < 100 && c.blue() < 100) right = std::max(right, x);
    }
  return right;
}

class WindowLookTest : public SavedWeekTest {
protected:
  void SetUp() override { StartOnSavedWeek(); }

  FrmOptions& Options() { return w.options(); }
  // Tools > Options..., as its menu item runs it.
  void OpenOptions() {
    w.MnuTool_Click(5);
    ASSERT_TRUE(Options().Visible());
    // The later focus checks need the Options window to be active first.
    ASSERT_TRUE(BecomesActive(Options()));
  }
  QTableView* Table() { return qobject_cast<QTableView*>(GridTable()); }
};

TEST_F(WindowLookTest, TheGridHasTheKeyboardOnceTheStartUpEnds) {
  EXPECT_EQ(QApplication::focusWidget(), GridTable());
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
  // Down on the grid must not reach the week list: its index stays 0.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(w.CmbWeek.ListIndex(), 0) << "the first key does not switch the week";
  EXPECT_EQ(QApplication::focusWidget(), GridTable());
}

TEST_F(WindowLookTest, TheOptionsWindowTakesTheKeyboardWhenShownAndGivesItBackToTheGrid) {
  OpenOptions();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  // The focus lands inside the Options window as soon as it opens.
  EXPECT_EQ(focus->window(), &Face(Options())) << "the keys go to the window that opened";
  QTest::keyClick(focus, Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_NE(QApplication::focusWidget(), focus) << "Tab moves on without a click first";
  EXPECT_EQ(QApplication::focusWidget()->window(), &Face(Options()));

  // Esc closes the window, and the keyboard goes back to the grid both in Qt and as the form's
  // ActiveControl.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(Options().Visible()) << "Esc closes it";
  ASSERT_TRUE(BecomesActive(w));
  EXPECT_EQ(QApplication::focusWidget(), GridTable());
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

TEST_F(WindowLookTest, ABoxThatRefusesClicksLooksDisabled) {
  OpenOptions();
  // Tab 1 holds the Position boxes.
  ASSERT_TRUE(vb::UserSelectTab(Options().TabStrip1, 1));
  QWidget* position = WidgetOf(Options().Box(OptionBox::Position));
  QWidget* saving = WidgetOf(Options().Box(OptionBox::PositionOnSave));
  ASSERT_EQ(Options().Box(OptionBox::Position).Value(), vb::vbChecked);
  const QImage enabled = Grab(saving);

  // A click 6 pixels in at mid-height lands on the check indicator. Unchecking Position disables
  // PositionOnSave.
  QTest::mouseClick(position, Qt::LeftButton, {}, QPoint(6, position->height() / 2));
  ASSERT_EQ(Options().Box(OptionBox::Position).Value(), vb::vbUnchecked);
  ASSERT_FALSE(Options().Box(OptionBox::PositionOnSave).Enabled());
  // The click on the disabled box leaves its value unchecked.
  QTest::mouseClick(saving, Qt::LeftButton, {}, QPoint(6, saving->height() / 2));
  EXPECT_EQ(Options().Box(OptionBox::PositionOnSave).Value(), vb::vbUnchecked) << "the box refuses the click";
  const QImage disabled = Grab(saving);
  EXPECT_NE(disabled, enabled);
  // The greyed caption must be lighter by more than 60 lightness points.
  EXPECT_GT(CaptionInk(disabled).lightness(), CaptionInk(enabled).lightness() + 60) << "its caption is greyed";
}

TEST_F(WindowLookTest, ControlsOfADisabledWindowKeepTheirLook) {
  QWidget* count = WidgetOf(w.LblPlayer(0));
  QWidget* mode = WidgetOf(w.OptSelect(0));
  const QImage countBefore = Grab(count), modeBefore = Grab(mode);
  OpenOptions();
  // Opening Options disables the main window, yet its controls are drawn exactly as before.
  ASSERT_FALSE(w.Enabled()) << "the main window waits while the Options window is open";
  EXPECT_EQ(Grab(count), countBefore);
  EXPECT_EQ(Grab(mode), modeBefore);
}

TEST_F(WindowLookTest, TheSetGamesOptionHidesTheSavedMarkItLiesOver) {
  ASSERT_EQ(w.FlexGrid.TextMatrix(WeekScoreRow, VisitorColumn), SavedMarker);
  QWidget* frame = WidgetOf(w.FrmGrid);
  QWidget* option = WidgetOf(w.OptSelect(0));
  ASSERT_EQ(option->parentWidget(), frame);
  const QRect over = option->geometry();
  // The frame's pixels under the option equal the option's own, so the option is opaque over the
  // cell.
  const QImage covered = Grab(frame).copy(over);
  EXPECT_EQ(covered, Grab(option)) << "nothing of the cell shows through the option";
  // Hiding the option uncovers the cell's text. It is shown again so the fixture's window is left
  // as found.
  w.OptSelect(0).SetVisible(false);
  EXPECT_NE(Grab(frame).copy(over), covered) << "the cell under the option holds its text";
  w.OptSelect(0).SetVisible(true);
}

TEST_F(WindowLookTest, NothingOfTheTabStripShowsThroughItsPages) {
  OpenOptions();
  // The FrmOpt index shown by each of tabs 0 to 3.
  constexpr int Pages[] = {1, 2, 5, 6};
  QWidget* canvas = Face(Options()).Canvas();
  for (int tab = 0; tab < 4; ++tab) {
    SCOPED_TRACE(Options().TabStrip1.TabCaption(tab));
    ASSERT_TRUE(vb::UserSelectTab(Options().TabStrip1, tab));
    QWidget* page = WidgetOf(Options().FrmOpt(Pages[tab]));
    ASSERT_EQ(page->parentWidget(), canvas);
    // The canvas region under the page matches the page's own grab, so nothing behind it shows
    // through.
    EXPECT_EQ(Grab(canvas).copy(page->geometry()), Grab(page)) << "the page shows its controls whole";
  }
}

TEST_F(WindowLookTest, TheStatusLineLiesAndReadsAsDesigned) {
  QWidget* frame = WidgetOf(w.FrmGrid);
  auto* caption = qobject_cast<QLabel*>(WidgetOf(w.LblPlayer(1)));
  auto* count = qobject_cast<QLabel*>(WidgetOf(w.LblPlayer(0)));
  auto* list = qobject_cast<QComboBox*>(WidgetOf(w.CmbTotals));
  ASSERT_TRUE(caption && count && list);
  for (QWidget* c : {static_cast<QWidget*>(caption), static_cast<QWidget*>(count), static_cast<QWidget*>(list)})
    ASSERT_EQ(c->parentWidget(), frame);
  EXPECT_EQ(caption->text(), "Week 1 Totals");
  EXPECT_EQ(count->text(), "Week 1  |  Players: 3");

  // Positions and sizes are given in twips and converted with the same helpers the faces use.
  EXPECT_EQ(caption->pos(), QPoint(TwipsToPixelsX(8625), TwipsToPixelsY(5200)));
  EXPECT_EQ(count->pos(), QPoint(TwipsToPixelsX(4600), TwipsToPixelsY(5205)));
  EXPECT_EQ(list->size(), QSize(TwipsToPixelsX(5025), TwipsToPixelsY(315)));
  EXPECT_EQ(list->geometry().right(), frame->width() - 1) << "the list stands at the right of the status line";
  for (QLabel* label : {caption, count})
    EXPECT_NEAR(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()), 1) << "sized to its text";
  EXPECT_LT(count->geometry().right(), list->x());

  const QFont type = caption->font();
  EXPECT_DOUBLE_EQ(type.pointSizeF(), 8.25);
  EXPECT_TRUE(type.bold());
  EXPECT_TRUE(type.underline());
  EXPECT_TRUE(caption->alignment() & Qt::AlignHCenter);
  EXPECT_FALSE(caption->autoFillBackground()) << "transparent";
  EXPECT_TRUE(count->alignment() & Qt::AlignRight);

  // The caption lies over the closed list's text area, which shows no row of its own.
  QStyleOptionComboBox option;
  option.initFrom(list);
  // The rectangle where the closed combo box draws its text, moved into the frame's coordinates.
  const QRect text =
      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).translated(list->pos());
  EXPECT_GE(caption->x(), text.left());
  EXPECT_LE(caption->geometry().right(), text.right());
  EXPECT_TRUE(text.contains(caption->geometry().center()));
  // A later child is painted above an earlier one.
  EXPECT_GT(frame->children().indexOf(caption), frame->children().indexOf(list)) << "the caption lies above the list";
  // No row is current, so the closed list draws no text under the caption.
  EXPECT_EQ(list->currentIndex(), -1);

  // The list's colours, closed and dropped.
  EXPECT_EQ(list->palette().color(QPalette::ButtonText), Rgb(0x800000));
  EXPECT_EQ(list->view()->palette().color(QPalette::Base), Rgb(GridBackColor));
  EXPECT_EQ(list->view()->palette().color(QPalette::Text), Rgb(0x800000));
  const QImage closed = Grab(list);
  // A point 8 pixels left of the text area's right end at its middle, in the list's own
  // coordinates.
  const QPoint beside(text.right() - list->x() - 8, text.center().y() - list->y());
  EXPECT_EQ(closed.pixelColor(beside), Rgb(GridBackColor)) << "the closed list shows its back colour";
}

TEST_F(WindowLookTest, FixedBordersKeepTheirSizeAndOnlyTheButtonsTheyAllow) {
  OpenOptions();
  struct Case {
    vb::Form* form;
    bool minimise;
    bool taskbar;
  } cases[] = {{&w, true, true}, {&Options(), false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form->Name());
    QWidget& face = Face(*c.form);
    const Qt::WindowFlags flags = face.windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // A Qt::Tool window keeps off the taskbar.
    EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, !c.taskbar);
    const QSize size(TwipsToPixelsX(c.form->Width()), TwipsToPixelsY(c.form->Height()));
    EXPECT_EQ(face.size(), size);
    EXPECT_EQ(face.minimumSize(), size);
    EXPECT_EQ(face.maximumSize(), size);
    // The window system is asked for 120 × 80 more, given 50 ms, and the face must be back at its
    // fixed size.
    face.windowHandle()->resize(size + QSize(120, 80));
    QTest::qWait(50);
    EXPECT_EQ(face.size(), size) << "a resize by the window system is taken back";
  }
}

TEST_F(WindowLookTest, TheWinnerEditorShowsTheWholeScoreItemBesideTheBoxes) {
  QTableView* table = Table();
  // A click on the winner cell of the fourth game row opens the score editor.
  const QPoint cell = table->visualRect(table->model()->index(FirstGameRow + 3, WinnerColumn)).center();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
  ASSERT_TRUE(w.LstScore.Visible());
  auto* list = qobject_cast<QListWidget*>(WidgetOf(w.LstScore));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->item(ScoreItem)->text().toStdString(), ScoreItemText);
  const QRect item = list->visualItemRect(list->item(ScoreItem)).translated(list->viewport()->pos());
  const int right = RightmostRedInk(Grab(list), item.top(), item.bottom());
  const QFontMetrics metrics(list->font());
  // The red ink must reach past the item's left plus the caption's width less the advance of ">",
  // allowing for the last glyph's own margin.
  ASSERT_GT(right, item.left() + metrics.horizontalAdvance(QString::fromStdString(std::string(ScoreItemText))) -
                       metrics.horizontalAdvance(">"))
      << "the caption is drawn to its end";
  // Both score boxes start to the right of the caption's last red pixel.
  for (int box : {0, 1}) EXPECT_LT(list->x() + right, WidgetOf(w.TxtScore(box))->x()) << "the boxes cover none of it";
  vb::test::SaveScreenshot(w, "winner_editor_open");
}

TEST_F(WindowLookTest, TheGridShowsItsRowsAndNoBackgroundBelowThem) {
  QWidget* grid = WidgetOf(w.FlexGrid);
  int rows = 0;
  // The widget is exactly the sum of its rows' pixel heights, so no background shows below the
  // last row.
  for (int r = 0; r < w.FlexGrid.Rows(); ++r) rows += TwipsToPixelsY(w.FlexGrid.RowHeight(r));
  EXPECT_EQ(grid->height(), rows);
  const QImage image = Grab(grid);
  // A pixel 5 across and 3 up from the bottom must be header colour, from the tie-breaker row.
  EXPECT_EQ(image.pixelColor(5, image.height() - 3), Rgb(HeaderBackColor)) << "the tie-breaker row ends the grid";
  vb::test::SaveScreenshot(w, "main_window_saved_week");
}

}  // namespace
}  // namespace vd::test
