// The main window's key preview over its real widgets: a key pressed on the grid, which holds the focus nearly all
// the time, reaches the window's own keys first (help, the blank and zero-point searches), as on every other control.
#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>

#include "app/window/help_topics.h"
#include "grid/week/week_grid.h"
#include "platform/forms/constants.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

constexpr int Ann = FirstPlayerColumn, Cid = FirstPlayerColumn + 2;

class WindowKeyPreview : public SavedWeekTest {
protected:
  void SetUp() override {
    StartOnSavedWeek();
    ASSERT_EQ(QApplication::focusWidget(), GridTable());
  }
};

TEST_F(WindowKeyPreview, F1OnTheGridOpensTheHelp) {
  std::ofstream(HelpFilePath()) << "<html></html>";
  vb::test::PressKey(w.FlexGrid, Qt::Key_F1);
  ASSERT_EQ(host.HelpCalls().size(), 1u);
  EXPECT_EQ(host.HelpCalls()[0].Owner, "FrmVandreth");
}

TEST_F(WindowKeyPreview, TheSearchKeysOnTheGridFindTheBlankGuess) {
  for (Qt::Key key : {Qt::Key_B, Qt::Key_X}) {
    SCOPED_TRACE(key);
    w.FlexGrid.SetRow(FirstGameRow);
    w.FlexGrid.SetCol(Ann);
    vb::test::PressKey(w.FlexGrid, key);
    EXPECT_EQ(std::pair(w.FlexGrid.Row(), w.FlexGrid.Col()), std::pair(TieBreakerRow, Cid));
  }
}

TEST_F(WindowKeyPreview, ASearchThatFindsNothingLeavesTheCursor) {
  w.FlexGrid.SetRow(FirstGameRow);
  w.FlexGrid.SetCol(Ann);
  host.ExpectMsgBox("No 0 point values found.", vb::vbOK, "Vandreth");
  vb::test::PressKey(w.FlexGrid, Qt::Key_Z);
  EXPECT_EQ(std::pair(w.FlexGrid.Row(), w.FlexGrid.Col()), std::pair(FirstGameRow, Ann));
}

}  // namespace
}  // namespace vd::test
