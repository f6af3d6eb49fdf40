// The main window's status line and scroll buttons at the screen's DPI (CTest runs this at 96 and 144 dots per
// inch): on a season of 100 players with the totals list dropped, nothing covers the players' count and no scroll
// button is cut by the window's edge; while a long operation runs, "Press Esc to Cancel" shows beside the progress
// strip; the dropped list highlights no row while none is chosen. Each is checked in the model and on the real
// widgets, and pictured.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QItemSelectionModel>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <functional>

#include "app/window/long_operation.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

std::string AtDpi(const std::string& name) {
  return name + "_at_" + std::to_string(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX())) + "_dpi";
}

class StatusLineTest : public SavedWeekTest {
protected:
  void SetUp() override {
    MakeFullSeason("Full.vdr", 100);
    Start();
    ASSERT_TRUE(w.Visible());
    ASSERT_TRUE(BecomesActive(w));
  }
  // The widget's rectangle in the main window's canvas.
  QRect OnCanvas(const vb::Control& c) {
    QWidget* widget = WidgetOf(c);
    return QRect(widget->mapTo(Face(w).Canvas(), QPoint(0, 0)), widget->size());
  }
  // The pixels a label's text takes, as its alignment places it (beyond the label where it is too narrow).
  QRect TextOnCanvas(const vb::Label& l) {
    auto* label = qobject_cast<QLabel*>(WidgetOf(l));
    const QFontMetrics metrics = label->fontMetrics();
    const QSize size(metrics.horizontalAdvance(label->text()), metrics.height());
    const QRect text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, label->contentsRect());
    return text.translated(OnCanvas(l).topLeft());
  }
  void DropTheTotalsList() {
    vb::test::ClickWidget(w.CmbTotals);
    auto* list = qobject_cast<QComboBox*>(WidgetOf(w.CmbTotals));
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }, 2000));
  }
};

TEST_F(StatusLineTest, ThePlayersCountShowsWholeLeftOfTheDroppedListsButtons) {
  DropTheTotalsList();
  ASSERT_TRUE(w.CmdList(3).Visible()) << "the sort button shows with the dropped week's ranking";
  const vb::Label& count = w.LblPlayer(0);
  EXPECT_EQ(count.Caption(), "Week 1  |  Players: 100");
  EXPECT_LE(count.Left() + count.Width(), w.CmdList(3).Left()) << "in twips, the count ends left of the sort button";
  EXPECT_GE(count.Left(), w.LblPlayer(2).Left() + w.LblPlayer(2).Width()) << "and begins right of the season";

  const QRect text = TextOnCanvas(count);
  EXPECT_TRUE(OnCanvas(count).contains(text)) << "the label shows its text whole";
  for (int button : {2, 3}) EXPECT_FALSE(text.intersects(OnCanvas(w.CmdList(button)))) << "button " << button;
  vb::test::SaveScreenshot(w, AtDpi("status_line_dropped_list"));
  w.CmbTotals.CloseUp();
}

TEST_F(StatusLineTest, TheFiveScrollButtonsLieWithinTheWindowClearOfTheTitle) {
  const QRect canvas = Face(w).Canvas()->rect();
  const QRect title = TextOnCanvas(w.LblTitle);
  QRect before;
  for (int i : {0, 1, 6, 2, 3}) {  // left to right
    SCOPED_TRACE(i);
    const vb::CommandButton& button = w.CmdScroll(i);
    ASSERT_TRUE(button.Visible());
    EXPECT_LT(button.Left() + button.Width(), w.Width()) << "in twips, short of the window's right edge";
    const QRect shown = OnCanvas(button);
    EXPECT_TRUE(canvas.contains(shown.adjusted(0, 0, 1, 0))) << "its frame whole, with the window's ground beside it";
    EXPECT_FALSE(shown.intersects(before)) << "clear of the button before it";
    EXPECT_FALSE(shown.intersects(title)) << "clear of the title";
    before = shown;
  }
  const QPixmap shot = vb::test::SaveScreenshot(w, AtDpi("scroll_buttons"));
  EXPECT_EQ(shot.width(), canvas.width());
}

TEST_F(StatusLineTest, PressEscToCancelShowsBesideTheProgressStrip) {
  LongOperation op(w, {"Gathering Stats Information", 1260, 4, true, {}});
  op.Step(2, std::nullopt, false);
  const vb::Label& notice = w.LblFrm(1);
  ASSERT_TRUE(notice.Visible());
  EXPECT_EQ(notice.Caption(), "Press Esc to Cancel");
  EXPECT_GE(notice.Left(), 0);
  EXPECT_LE(notice.Left() + notice.Width(), w.PicBar.Left()) << "in twips, left of the strip";
  EXPECT_LT(notice.Top(), w.PicBar.Top() + w.PicBar.Height());
  EXPECT_GT(notice.Top() + notice.Height(), w.PicBar.Top()) << "on the strip's line";

  auto* label = qobject_cast<QLabel*>(WidgetOf(notice));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());
  const QRect text = TextOnCanvas(notice);
  const QRect strip = OnCanvas(w.PicBar);
  EXPECT_TRUE(Face(w).Canvas()->rect().contains(text)) << "inside the window";
  EXPECT_TRUE(OnCanvas(notice).contains(text)) << "the label shows its text whole";
  EXPECT_FALSE(OnCanvas(notice).intersects(strip)) << "the strip is not covered";
  EXPECT_LE(strip.left() - text.right(), 10) << "the text ends right beside the strip";
  EXPECT_GE(text.bottom(), strip.top());
  EXPECT_LE(text.top(), strip.bottom());
  EXPECT_EQ(Face(w).Canvas()->childAt(text.center()), label) << "nothing lies over the text";
  vb::test::SaveScreenshot(w, AtDpi("status_line_long_operation"));
}

// The views drop the list themselves, with no row chosen; dropped again under the resting pointer (where the popup
// came up before), it still highlights none.
TEST_F(StatusLineTest, TheYearToDateAndThePlayerStatsDropWithNoRowHighlighted) {
  const struct {
    const char* View;
    std::string Picture;
    std::function<void()> Choose;
  } cases[] = {
      {"Year To Date", "year_to_date",
       [this] {
         host.ExpectPopupMenu("Year To Date");
         vb::test::ClickWidget(w.CmdList(2));
       }},
      {"Player Stats", "player_stats", [this] { ASSERT_TRUE(vb::UserChoose(w.MnuListStats(0))); }},
  };
  auto* list = qobject_cast<QComboBox*>(WidgetOf(w.CmbTotals));
  QWidget* rows = list->view()->viewport();
  const auto expectNoneHighlighted = [&](const std::string& picture) {
    EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
    EXPECT_FALSE(list->view()->currentIndex().isValid());
    EXPECT_FALSE(list->view()->selectionModel()->hasSelection());
    const QImage shot = rows->grab().toImage();
    const QRgb highlight = rows->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int highlighted = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) highlighted += shot.pixel(x, y) == highlight;
    EXPECT_EQ(highlighted, 0) << "pixels in the highlight colour";
    shot.save(QString(VANDRETH_SCREENSHOT_DIR) + "/" + QString::fromStdString(AtDpi(picture)) + ".png");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.View);
    c.Choose();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }, 2000));
    expectNoneHighlighted(c.Picture + "_dropped");
    const QPoint over = rows->mapToGlobal(rows->rect().center());
    list->hidePopup();
    QCursor::setPos(over);
    DropTheTotalsList();
    ASSERT_TRUE(rows->rect().contains(rows->mapFromGlobal(QCursor::pos()))) << "the popup lies under the pointer";
    // The window system tells the popup where the resting pointer is.
    QTest::mouseMove(rows, rows->mapFromGlobal(QCursor::pos()));
    expectNoneHighlighted(c.Picture + "_dropped_under_the_pointer");
    list->hidePopup();
  }
}

}  // namespace
}  // namespace vd::test
