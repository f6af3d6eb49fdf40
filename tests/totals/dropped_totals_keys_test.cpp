// The totals list dropped by a click on its real widget: typed keys move neither the highlighted row nor the list's
// index, as in the closed list; Enter chooses the highlighted row and Esc closes the list, as ever.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/qt/form_face.h"
#include "store/season_layout.h"
#include "tests/totals/stats_fixture.h"

namespace vd::test {
namespace {

class DroppedTotalsKeysTest : public StatsTest {
protected:
  void SetUp() override {
    StatsTest::SetUp();
    MakeWeeks(2);
    SaveWeek(1, {{"Ann", 10, 3}, {"Bob", 20, 5}, {"Cid", 30, 7}});
    vb::qt::FormFace* face = vb::qt::FormFace::Find(w);
    ASSERT_NE(face, nullptr);
    list_ = qobject_cast<QComboBox*>(face->WidgetOf(w.CmbTotals));
    ASSERT_NE(list_, nullptr);
  }
  void TearDown() override {
    if (list_ && list_->view()->isVisible()) list_->hidePopup();
    StatsTest::TearDown();
  }
  void DropByClick() {
    QTest::mouseClick(list_, Qt::LeftButton, {}, list_->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return list_->view()->isVisible(); }, 2000));
  }
  // The row the pointer moves onto shows highlighted.
  void PointAt(int row) {
    QWidget* rows = list_->view()->viewport();
    const QPoint at = list_->view()->visualRect(list_->view()->model()->index(row, 0)).center();
    QCursor::setPos(rows->mapToGlobal(at));
    QTest::mouseMove(rows, at);
    ASSERT_EQ(Highlighted(), row);
  }
  int Highlighted() const { return list_->view()->currentIndex().row(); }
  // Where the dropped list has the keyboard.
  QWidget* Keys() const { return QApplication::focusWidget() ? QApplication::focusWidget() : list_->view(); }
  QComboBox* list_ = nullptr;
};

struct MovingKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

const MovingKey MovingKeys[] = {
    {Qt::Key_2, Qt::NoModifier},        {Qt::Key_C, Qt::NoModifier},       {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_PageUp, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Space, Qt::NoModifier},    {Qt::Key_F4, Qt::NoModifier},       {Qt::Key_Down, Qt::AltModifier},
};

TEST_F(DroppedTotalsKeysTest, KeysMoveNeitherTheHighlightNorTheIndex) {
  for (const int pointed : {-1, 4}) {
    DropByClick();
    if (pointed >= 0) PointAt(pointed);
    ASSERT_EQ(Keys()->window(), list_->view()->window()) << "the dropped list has the keyboard";
    for (const MovingKey& k : MovingKeys)
      for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(Keys(), k.key, k.modifiers);
        SCOPED_TRACE(testing::Message() << "key " << k.key << " modifiers " << k.modifiers << " press " << press);
        ASSERT_TRUE(list_->view()->isVisible());
        EXPECT_EQ(Highlighted(), pointed);
        EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
        EXPECT_EQ(list_->currentIndex(), -1);
      }
    QTest::keyClick(Keys(), Qt::Key_Escape);
    EXPECT_FALSE(list_->view()->isVisible()) << "Esc closes the list";
    EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
  }
}

// The MakeReportRow (the list's eighth row, dropped by the user) writes its report when chosen.
TEST_F(DroppedTotalsKeysTest, EnterChoosesTheHighlightedRow) {
  DropByClick();
  ASSERT_EQ(list_->view()->model()->rowCount(), 9);
  PointAt(7);
  QTest::keyClick(Keys(), Qt::Key_End);
  QTest::keyClick(Keys(), Qt::Key_Return);
  EXPECT_FALSE(list_->view()->isVisible());
  EXPECT_TRUE(std::filesystem::is_regular_file(ReportsFolder(w.ShownSeason()) + "/Week 1 Totals.wri"));
}

}  // namespace
}  // namespace vd::test
