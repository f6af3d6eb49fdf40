// Keys on the main window's real widgets reach the model once: the guess box steps by one per arrow and selects
// its text as the model does; Alt alone on a player's name is the menu bar's, not a key on the name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "grid/week/week_grid.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

constexpr int AnnsColumn = FirstPlayerColumn;

class KeyDelivery : public SavedWeekTest {
protected:
  void SetUp() override { StartOnSavedWeek(); }
  QLineEdit* GuessBox() { return qobject_cast<QLineEdit*>(vb::test::KeyWidgetOf(w.TxtBreaker)); }
};

TEST_F(KeyDelivery, EachArrowInTheGuessBoxStepsTheGuessByOneAndSelectsIt) {
  vb::test::ClickCell(w.FlexGrid, TieBreakerRow, AnnsColumn);
  ASSERT_TRUE(w.TxtBreaker.Visible());
  ASSERT_NE(GuessBox(), nullptr);
  vb::test::TypeKeys(w.TxtBreaker, "40");
  ASSERT_EQ(w.TxtBreaker.Text(), "40");
  const struct {
    Qt::Key key;
    const char* guess;
  } steps[] = {{Qt::Key_Up, "41"}, {Qt::Key_Up, "42"}, {Qt::Key_Right, "43"}, {Qt::Key_Down, "42"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.key);
    vb::test::PressKey(w.TxtBreaker, step.key);
    EXPECT_EQ(w.TxtBreaker.Text(), step.guess);
    EXPECT_EQ(GuessBox()->text().toStdString(), step.guess);
    EXPECT_EQ(GuessBox()->selectedText().toStdString(), step.guess) << "the whole guess is selected";
  }
  vb::test::TypeKeys(w.TxtBreaker, "7");
  EXPECT_EQ(w.TxtBreaker.Text(), "7") << "a digit typed after an arrow replaces the guess";
}

TEST_F(KeyDelivery, AnArrowInThePointsBoxLeavesTheValueSelectedForTheNextDigit) {
  vb::test::ClickCell(w.FlexGrid, FirstGameRow, AnnsColumn);
  ASSERT_TRUE(w.TxtPts.Visible());
  auto* points = qobject_cast<QLineEdit*>(vb::test::KeyWidgetOf(w.TxtPts));
  ASSERT_NE(points, nullptr);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
    SCOPED_TRACE(key);
    vb::test::PressKey(w.TxtPts, key);
    ASSERT_FALSE(points->text().isEmpty());
    EXPECT_EQ(points->selectedText(), points->text()) << "the whole value is selected";
  }
  vb::test::TypeKeys(w.TxtPts, "3");
  EXPECT_EQ(w.TxtPts.Text(), "3");
}

// Tab never leaves an open editor without the keyboard: the editor keeps it and still hears its keys.
TEST_F(KeyDelivery, TabInAnOpenGuessEditorKeepsTheKeyboardThere) {
  vb::test::ClickCell(w.FlexGrid, TieBreakerRow, AnnsColumn);
  ASSERT_TRUE(w.TxtBreaker.Visible());
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    SCOPED_TRACE(key);
    vb::test::PressKey(w, key);
    EXPECT_EQ(QApplication::focusWidget(), GuessBox());
    EXPECT_TRUE(w.TxtBreaker.Visible());
  }
  vb::test::TypeKeys(w.TxtBreaker, "44");
  vb::test::PressKey(w, Qt::Key_Return);
  EXPECT_FALSE(w.TxtBreaker.Visible());
  EXPECT_EQ(w.FlexGrid.TextMatrix(TieBreakerRow, AnnsColumn), "44");
}

TEST_F(KeyDelivery, AltAloneOnAPlayersNameOpensNoPopUp) {
  w.FlexGrid.SetRow(HeaderRow);
  w.FlexGrid.SetCol(AnnsColumn);
  for (Qt::Key key : {Qt::Key_Alt, Qt::Key_Control, Qt::Key_Shift}) {
    SCOPED_TRACE(key);
    vb::test::PressKey(w.FlexGrid, key);
  }
  // The scripted host fails the test on any pop-up menu it was not told to expect.
  EXPECT_FALSE(w.TxtName.Visible());
}

}  // namespace
}  // namespace vd::test
