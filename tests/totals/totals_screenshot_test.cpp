// The list's Qt face: three aligned columns when it drops down.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "platform/qt/form_face.h"
#include "tests/support/screenshot.h"
#include "tests/totals/totals_fixture.h"

namespace vd::test {
namespace {

class TotalsFaceTest : public TotalsTest {};

// Four players filled for week 1, then the list is dropped to inspect the Qt combo box behind
// CmbTotals.
TEST_F(TotalsFaceTest, TheDroppedListShowsThreeAlignedColumns) {
  MakeWeeks(1);
  for (const char* p : {"Ann", "Bob", "Cid", "Dan"}) AddPlayer(p);
  SetResult("Ann", 1, 50, 10, 1);
  SetResult("Bob", 1, 40, 9, 3);
  SetResult("Cid", 1, 40, 9, 3);
  SetResult("Dan", 1, 12, 4, 0);
  Fill("Week 1 Totals");
  EXPECT_FALSE(vb::test::SaveScreenshot(w, "totals_list_filled").isNull());

  w.CmbTotals.DropDownList();
  // The wait gives Qt time to show the popup before its geometry is read.
  QTest::qWait(50);
  vb::qt::FormFace* face = vb::qt::FormFace::Find(w);
  ASSERT_NE(face, nullptr);
  auto* list = qobject_cast<QComboBox*>(face->WidgetOf(w.CmbTotals));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->model()->columnCount(), 3);
  auto* view = qobject_cast<QTreeView*>(list->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(list->model()->rowCount(), w.CmbTotals.ListCount());
  // 100 points (2000 twips) for the places and names; the other two share the rest.
  EXPECT_NEAR(view->columnWidth(0), 2000 / 15, 2);
  EXPECT_NEAR(view->columnWidth(1), view->columnWidth(2), 1);
  // Together the three columns fill the combo box's width to within 2 pixels.
  EXPECT_NEAR(view->columnWidth(0) + view->columnWidth(1) + view->columnWidth(2), list->width(), 2);
  // Row 3 is the first player row after blank, header, blank: Ann ranks first with 50 points.
  EXPECT_EQ(list->model()->index(3, 1).data().toString().trimmed(), "Points:  50");
  EXPECT_EQ(list->model()->index(3, 2).data().toString().trimmed(), "Teams:  10");
  QWidget* popup = view->window();
  QPixmap shot = popup->grab();
  EXPECT_FALSE(shot.isNull());
  // The directory is created before the popup image is saved into it.
  QDir().mkpath(TOTALS_SCREENSHOT_DIR);
  shot.save(QString(TOTALS_SCREENSHOT_DIR) + "/totals_list_dropped.png");
  // Closing the popup keeps it from outliving the test.
  w.CmbTotals.CloseUp();
}

}  // namespace
}  // namespace vd::test
