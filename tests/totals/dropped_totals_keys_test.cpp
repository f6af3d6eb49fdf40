// The totals list dropped every way it drops (by its button, by the pop-up menu's view items, and after a Tab in
// it), through its real widgets: typed keys move neither the highlighted row nor the list's index, as in the closed
// list; Enter chooses the highlighted row and Esc closes the list, as ever.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeySequence>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/qt/form_face.h"
#include "store/season_layout.h"
#include "tests/support/real_input.h"
#include "tests/totals/stats_fixture.h"
#include "totals/totals_commands.h"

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
    RestThePointerAway();
    QTest::mouseClick(list_, Qt::LeftButton, {}, list_->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return list_->view()->isVisible(); }, 2000));
  }
  // The rows follow the pointer only once it moves from where it rested as the list dropped: away from them.
  void RestThePointerAway() { QCursor::setPos(list_->mapToGlobal(QPoint(-10, -10))); }
  // The row the pointer moves onto shows highlighted.
  void PointAt(int row) {
    QWidget* rows = list_->view()->viewport();
    const QPoint at = list_->view()->visualRect(list_->view()->model()->index(row, 0)).center();
    QCursor::setPos(rows->mapToGlobal(at));
    QTest::mouseMove(rows, at);
    ASSERT_EQ(Highlighted(), row);
  }
  int Highlighted() const { return list_->view()->currentIndex().row(); }
  // Where Qt delivers the keys while a pop-up is up: its focus widget, else the pop-up itself.
  QWidget* Keys() const {
    QWidget* popup = QApplication::activePopupWidget();
    return popup && popup->focusWidget() ? popup->focusWidget() : popup;
  }
  bool DroppedWithTheKeyboard() const {
    return list_->view()->isVisible() && Keys() && Keys()->window() == list_->view()->window();
  }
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
    ASSERT_TRUE(DroppedWithTheKeyboard());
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

// Each way the list drops: by a click on it, by the pop-up menu's items clicked for real (the list dropped by the
// program while the grid has the focus), and by a click followed by a Tab in the dropped list.
struct DropWay {
  const char* name;
  const char* item;  // the pop-up menu's item that drops it; none for a click on the list
  bool tab;          // a Tab pressed in the dropped list
};
void PrintTo(const DropWay& way, std::ostream* os) { *os << way.name; }

class EveryWayTheListDrops : public DroppedTotalsKeysTest, public testing::WithParamInterface<DropWay> {
protected:
  void SetUp() override {
    DroppedTotalsKeysTest::SetUp();
    host.ClicksPopupMenus = true;
    // The row a click or Enter chose, before the click's command clears the choice.
    w.CmbTotals.Click = [this, click = w.CmbTotals.Click] {
      if (w.CmbTotals.ListIndex() >= 0) chosen_.push_back(w.CmbTotals.ListIndex());
      if (click) click();
    };
  }
  void Drop() {
    const DropWay& way = GetParam();
    if (way.item) {
      host.ExpectPopupMenu(way.item);
      RestThePointerAway();
      vb::test::ClickWidget(w.CmdList(vd::PopupButton));
    } else {
      DropByClick();
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return DroppedWithTheKeyboard(); }, 2000))
        << "the dropped list has the keyboard";
    if (!way.tab) return;
    const vb::Control* focused = w.ActiveControl();
    QTest::keyClick(Keys(), Qt::Key_Tab);
    ASSERT_TRUE(DroppedWithTheKeyboard()) << "a Tab leaves the list dropped";
    EXPECT_EQ(w.ActiveControl(), focused) << "and moves no focus";
  }
  std::vector<int> chosen_;
};

const Qt::Key HeldKeys[] = {Qt::Key_5,   Qt::Key_Down,   Qt::Key_Up, Qt::Key_Home,
                            Qt::Key_End, Qt::Key_PageUp, Qt::Key_F4};

TEST_P(EveryWayTheListDrops, KeysMoveNothingAndEnterChoosesTheHighlightedRow) {
  for (const int pointed : {-1, 4}) {
    SCOPED_TRACE(testing::Message() << "highlighted row " << pointed);
    ASSERT_NO_FATAL_FAILURE(Drop());
    ASSERT_GT(list_->view()->model()->rowCount(), 4);
    if (pointed >= 0) {
      ASSERT_NO_FATAL_FAILURE(PointAt(pointed));
    }
    for (const Qt::Key key : HeldKeys) {
      SCOPED_TRACE(testing::Message() << "key " << QKeySequence(key).toString().toStdString());
      QTest::keyClick(Keys(), key);
      ASSERT_TRUE(DroppedWithTheKeyboard());
      EXPECT_EQ(Highlighted(), pointed);
      EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
      EXPECT_EQ(list_->currentIndex(), -1);
    }
    QTest::keyClick(Keys(), pointed >= 0 ? Qt::Key_Return : Qt::Key_Escape);
    EXPECT_FALSE(list_->view()->isVisible());
    EXPECT_EQ(chosen_, pointed >= 0 ? std::vector<int>{pointed} : std::vector<int>{});
    EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
    chosen_.clear();
  }
}

const DropWay Ways[] = {
    {"ByItsButton", nullptr, false},
    {"ByCurrentWeek", "Current Week", false},
    {"ByYearToDate", "Year To Date", false},
    {"ByWeekByWeekAllPlayers", "Week By Week > All Players", false},
    {"ByItsButtonThenATab", nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Ways, EveryWayTheListDrops, testing::ValuesIn(Ways),
                         [](const testing::TestParamInfo<DropWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vd::test
