// A double click in an open text editor commits it as Enter does, through the real widgets: the new player's name,
// a tie-breaker guess, and the tie-breaker game's score from either of its two boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/week/cell_text.h"
#include "tests/grid/real_grid_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/real_menus.h"

namespace vd::test {
namespace {

using vb::test::ClickCell;
using vb::test::DoubleClickWidget;
using vb::test::TypeKeys;

struct DoubleClickCommit {
  friend std::ostream& operator<<(std::ostream& out, const DoubleClickCommit& c) { return out << c.name; }
  const char* name;
  std::function<void(FrmVandreth&)> open;  // opens the editor and types into it
  vb::TextBox& (*box)(FrmVandreth&);        // the box double clicked
  int row, col;                             // the cell the commit writes
  std::string written;
};

void OpenNewPlayer(FrmVandreth& w) {
  ASSERT_TRUE(vb::test::ChooseMenu(w, {"&Players", "&New"}));
  ASSERT_TRUE(w.TxtName.Visible());
  TypeKeys(w.TxtName, "Zoe");
}

void OpenGuess(FrmVandreth& w) {
  ClickCell(w.FlexGrid, TieBreakerRow, FirstPlayerColumn);
  ASSERT_TRUE(w.TxtBreaker.Visible());
  TypeKeys(w.TxtBreaker, "36");
}

// Two digits in the first box take the keyboard to the second.
void OpenScore(FrmVandreth& w) {
  ClickCell(w.FlexGrid, TieBreakerRow, WinnerColumn);
  ASSERT_TRUE(w.TxtScore(0).Visible());
  TypeKeys(w.TxtScore(0), "24");
  ASSERT_EQ(w.ActiveControl(), &w.TxtScore(1));
  TypeKeys(w.TxtScore(1), "17");
}

constexpr int FreeColumn = FirstPlayerColumn + 3;  // after Ann, Bob and Cid

const DoubleClickCommit DoubleClickCommits[] = {
    {"NewPlayersName", OpenNewPlayer, [](FrmVandreth& w) -> vb::TextBox& { return w.TxtName; }, HeaderRow, FreeColumn,
     "Zoe"},
    {"TieBreakerGuess", OpenGuess, [](FrmVandreth& w) -> vb::TextBox& { return w.TxtBreaker; }, TieBreakerRow,
     FirstPlayerColumn, "36"},
    {"TieBreakerScoreFromTheFirstBox", OpenScore, [](FrmVandreth& w) -> vb::TextBox& { return w.TxtScore(0); },
     TieBreakerRow, WinnerColumn, TieBreakerScoreText(24, 17)},
    {"TieBreakerScoreFromTheSecondBox", OpenScore, [](FrmVandreth& w) -> vb::TextBox& { return w.TxtScore(1); },
     TieBreakerRow, WinnerColumn, TieBreakerScoreText(24, 17)},
};

class EditorDoubleClick : public RealGridTest, public ::testing::WithParamInterface<DoubleClickCommit> {
protected:
  void SetUp() override { StartOnSavedWeek(); }
};

TEST_P(EditorDoubleClick, CommitsTheEditor) {
  const DoubleClickCommit& c = GetParam();
  c.open(w);
  vb::TextBox& box = c.box(w);
  ASSERT_TRUE(box.Visible());

  DoubleClickWidget(box);

  EXPECT_FALSE(box.Visible()) << "the editor closed";
  EXPECT_EQ(Cell(c.row, c.col), c.written);
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorDoubleClick, ::testing::ValuesIn(DoubleClickCommits),
                         [](const ::testing::TestParamInfo<DoubleClickCommit>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vd::test
