// An editor that a key opens stays on its own cell: with a game row highlighted, Down on a player's pick or on the
// row's winner opens the editor over that row, and its commit, by Enter or by a click elsewhere, writes there and
// nowhere else, through the real widgets.
#include <gtest/gtest.h>

#include <functional>

#include "grid/week/cell_text.h"
#include "tests/grid/real_grid_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

using vb::test::ClickCell;
using vb::test::ClickWidget;
using vb::test::PressKey;

// Typed as the user types: into whatever has the keyboard, key by key (two digits pass it to the other score box).
void TypeWhereFocused(FrmVandreth& w, const char* text) {
  for (const char* p = text; *p; ++p) PressKey(w, static_cast<Qt::Key>(*p));
}

constexpr int LitRow = 4;       // Packers at Vikings, won by the Vikings 30 - 3; Ann picked the Vikings for 3
constexpr int NextRow = LitRow + 1;  // Giants at Eagles, won by the Eagles; Ann picked the Giants for 2

struct KeyedEditorCase {
  friend std::ostream& operator<<(std::ostream& out, const KeyedEditorCase& c) { return out << c.what; }
  const char* what;
  int col;
  std::function<void(FrmVandreth&)> choose;  // in the open editor
  bool byEnter;                               // else a click on another game's team
  std::function<void(const std::string&)> expectWritten;
};

const KeyedEditorCase KeyedEditorCases[] = {
    {"pick, Enter", FirstPlayerColumn, [](FrmVandreth& w) { PressKey(w.TxtPts, Qt::Key_Up); }, true,
     [](const std::string& cell) {
       EXPECT_EQ(PickTeam(cell), "Packers");
       EXPECT_EQ(PickPoints(cell), "3");
     }},
    {"pick, a click elsewhere", FirstPlayerColumn, [](FrmVandreth& w) { PressKey(w.TxtPts, Qt::Key_Up); }, false,
     [](const std::string& cell) { EXPECT_EQ(PickTeam(cell), "Packers"); }},
    {"winner, Enter", WinnerColumn,
     [](FrmVandreth& w) { TypeWhereFocused(w, "2114"); },
     true,
     [](const std::string& cell) {
       EXPECT_TRUE(cell.starts_with("Packers")) << cell;
       EXPECT_TRUE(cell.ends_with("21 - 14")) << cell;
     }},
    {"winner, a click elsewhere", WinnerColumn,
     [](FrmVandreth& w) { TypeWhereFocused(w, "2114"); },
     false, [](const std::string& cell) { EXPECT_TRUE(cell.starts_with("Packers")) << cell; }},
};

class KeyedEditorRowTest : public RealGridTest, public ::testing::WithParamInterface<KeyedEditorCase> {
protected:
  void SetUp() override { StartOnSavedWeek(); }
};

TEST_P(KeyedEditorRowTest, DownInTheHighlightedRowCommitsIntoThatRow) {
  const KeyedEditorCase& c = GetParam();
  vb::FlexGrid& g = w.FlexGrid;
  // The cursor onto the cell without an editor left open: the cell's editor opened and then left for the label.
  ClickCell(g, LitRow, c.col);
  ClickWidget(w.LblHiLite(LitRow));
  ASSERT_TRUE(w.RowHighlightOn());
  ASSERT_EQ(g.Row(), LitRow);
  ASSERT_EQ(g.Col(), c.col);
  const std::string nextBefore = Cell(NextRow, c.col);

  PressKey(g, Qt::Key_Down);
  ASSERT_TRUE(c.col == WinnerColumn ? w.LstScore.Visible() : w.LstPic.Visible());
  EXPECT_EQ(w.EditRow, LitRow) << "the editor is bound to the row it opened over";
  c.choose(w);
  if (c.byEnter) PressKey(w, Qt::Key_Return);
  else ClickCell(g, FirstGameRow, VisitorColumn);

  c.expectWritten(Cell(LitRow, c.col));
  EXPECT_EQ(Cell(NextRow, c.col), nextBefore) << "the next game is left alone";
}

INSTANTIATE_TEST_SUITE_P(Editors, KeyedEditorRowTest, ::testing::ValuesIn(KeyedEditorCases),
                         [](const ::testing::TestParamInfo<KeyedEditorCase>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
}  // namespace vd::test
