// A list dropped by a click on its real widget, offscreen: without a chosen row it shows no row highlighted, not even
// the one the popup comes up under the resting pointer, until the pointer moves over a row; with a chosen row, that
// row shows highlighted.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QItemSelectionModel>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/forms/combo_box.h"
#include "tests/platform/qt/totals_list_window.h"
#include "tests/support/shown_form_fixture.h"

namespace vb {
namespace {

class ComboPopupTest : public test::ShownFormTest<test::TotalsListWindow> {
protected:
  void SetUp() override {
    ShownFormTest::SetUp();
    // As the totals list is filled: a blank row first, then the ranked players.
    w.CmbTotals.AddItem("");
    for (int r = 1; r <= 12; ++r) {
      w.CmbTotals.AddItem(std::to_string(r) + " - Player " + std::to_string(r));
      w.CmbTotals.SetList(w.CmbTotals.NewIndex(), 1, Variant("Points:  " + std::to_string(40 - r)));
      w.CmbTotals.SetList(w.CmbTotals.NewIndex(), 2, Variant("Teams:  " + std::to_string(12 - r / 2)));
    }
  }
  void TearDown() override {
    if (View() && View()->isVisible()) Combo()->hidePopup();
    ShownFormTest::TearDown();
  }
  QComboBox* Combo() { return WidgetOf<QComboBox>(w.CmbTotals); }
  QAbstractItemView* View() { return Combo() ? Combo()->view() : nullptr; }
  // Dropped by a click where the pointer rests, which the popup then comes up under: the window system tells the
  // popup where the pointer is, as a move that did not move.
  void DropUnderThePointer() {
    const QPoint centre = Combo()->rect().center();
    QCursor::setPos(Combo()->mapToGlobal(centre));
    QTest::mouseClick(Combo(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(QTest::qWaitFor([this] { return View()->isVisible(); }, 2000));
    QWidget* rows = View()->viewport();
    QTest::mouseMove(rows, rows->mapFromGlobal(QCursor::pos()));
  }
  // Whether any pixel of the shown rows is in the highlight colour.
  bool ShowsAHighlight() {
    const QImage shot = View()->viewport()->grab().toImage();
    const QRgb highlight = View()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, y) == highlight) return true;
    return false;
  }
};

TEST_F(ComboPopupTest, WithoutAChosenRowNoRowShowsHighlightedUntilThePointerMovesOverOne) {
  ASSERT_EQ(w.CmbTotals.ListIndex(), -1);
  DropUnderThePointer();
  ASSERT_TRUE(View()->viewport()->rect().contains(View()->viewport()->mapFromGlobal(QCursor::pos())))
      << "the popup lies under the pointer";
  EXPECT_FALSE(View()->selectionModel()->hasSelection());
  EXPECT_FALSE(View()->currentIndex().isValid());
  EXPECT_FALSE(ShowsAHighlight());

  const QPoint row = View()->visualRect(View()->model()->index(5, 0)).center();
  QCursor::setPos(View()->viewport()->mapToGlobal(row));
  QTest::mouseMove(View()->viewport(), row);
  EXPECT_EQ(View()->currentIndex().row(), 5) << "the row the pointer moved over";
  EXPECT_TRUE(ShowsAHighlight());
  EXPECT_EQ(w.CmbTotals.ListIndex(), -1) << "pointing at a row chooses none";
}

TEST_F(ComboPopupTest, AChosenRowShowsHighlightedWhenTheListDrops) {
  w.CmbTotals.SetListIndex(4);
  DropUnderThePointer();
  EXPECT_EQ(View()->currentIndex().row(), 4);
  EXPECT_TRUE(ShowsAHighlight());
}

}  // namespace
}  // namespace vb
