// A picture of the totals pop-up with its Reports submenu open, on a virtual X display (offscreen when Xvfb is
// missing), over the program started on a saved week.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "platform/qt/menu_face.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/screenshot.h"
#include "totals/totals_commands.h"

namespace vd::test {
namespace {

class ReportsScreenshotTest : public SavedWeekTest {};

QAction* ActionNamed(QMenu& menu, const QString& text) {
  for (QAction* a : menu.actions())
    if (a->text() == text && a->isVisible()) return a;
  return nullptr;
}

TEST_F(ReportsScreenshotTest, TheTotalsPopupWithItsReportsSubmenu) {
  StartOnSavedWeek();
  ASSERT_TRUE(BecomesActive(w));
  // The pop-up prepared as its button opens it, then shown for real with the submenu open.
  host.ExpectPopupMenu("");
  ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));
  ASSERT_TRUE(w.MnuReMake(0).Visible());
  ASSERT_TRUE(w.MnuList(4).Visible());
  EXPECT_TRUE(WidgetOf(w.CmdList(PopupButton))->isVisible());

  QMenu popup;
  vb::qt::MenuActions actions;
  vb::qt::FillMenu(&popup, w.MnuPopList, actions, nullptr);
  QWidget* list = WidgetOf(w.CmbTotals);
  const QPoint at = list->mapToGlobal(QPoint(10, -popup.sizeHint().height()));
  popup.popup(at);
  QTest::qWait(50);
  QAction* reports = ActionNamed(popup, "&Reports");
  ASSERT_NE(reports, nullptr);
  ASSERT_NE(reports->menu(), nullptr);
  popup.setActiveAction(reports);
  QMenu* sub = reports->menu();
  sub->popup(popup.mapToGlobal(popup.actionGeometry(reports).topRight()));
  QTest::qWait(50);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_NE(ActionNamed(*sub, "&Make Report"), nullptr);
  EXPECT_NE(ActionNamed(popup, "&Week By Week"), nullptr);

  const QRect area = Face(w).frameGeometry();
  const QImage shot = vb::test::SaveScreenArea(area, "screen_totals_popup_reports");
  EXPECT_FALSE(shot.isNull());
  sub->hide();
  popup.hide();
}

TEST_F(ReportsScreenshotTest, TheSortButtonBesideTheDroppedList) {
  StartOnSavedWeek();
  ASSERT_TRUE(BecomesActive(w));
  host.ExpectPopupMenu("Current Week");
  ASSERT_TRUE(vb::UserClick(w.CmdList(PopupButton)));
  ASSERT_TRUE(w.CmbTotals.Dropped());
  ASSERT_TRUE(w.CmdList(SortButton).Visible());
  EXPECT_EQ(w.CmdList(SortButton).Picture(), w.CmdList(0).Picture());
  EXPECT_TRUE(WidgetOf(w.CmdList(SortButton))->isVisible());
  const QImage shot = vb::test::SaveScreenArea(Face(w).frameGeometry(), "screen_totals_sort_button");
  EXPECT_FALSE(shot.isNull());
  w.CmbTotals.CloseUp();
  // In name order the button carries the other picture.
  ASSERT_TRUE(vb::UserClick(w.CmdList(SortButton)));
  EXPECT_EQ(w.CmdList(SortButton).Picture(), w.CmdList(1).Picture());
  const QImage byName = vb::test::SaveScreenArea(Face(w).frameGeometry(), "screen_totals_by_name");
  EXPECT_FALSE(byName.isNull());
  w.CmbTotals.CloseUp();
}

}  // namespace
}  // namespace vd::test
