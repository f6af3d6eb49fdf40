// The macro run for real: LibreOffice opens each style's workbook with its macros allowed, cells are selected as
// the organiser would, and the winners, the colours, the recounted head rows and the protection are read back.
// No Excel ran the macro; LibreOffice's VBA support is the one interpreter at hand.
#include <gtest/gtest.h>

#include "grid/week/week_grid.h"
#include "output/workbook/sheet_markers.h"
#include "platform/forms/constants.h"
#include "tests/output/workbook/workbook_fixture.h"

namespace vd::test {
namespace {

constexpr const char* MacroRed = "FF0000";
constexpr const char* MacroBlack = "000000";

struct Expected {
  const char* Ref;
  const char* Text;
  const char* Color;
};

void ExpectCells(const MacroStep& step, std::initializer_list<Expected> cells) {
  SCOPED_TRACE("after " + step.Selection);
  EXPECT_TRUE(step.Protected);
  for (const Expected& e : cells) {
    auto it = step.Cells.find(e.Ref);
    ASSERT_NE(it, step.Cells.end()) << e.Ref;
    if (e.Text) {
      EXPECT_EQ(it->second.first, e.Text) << e.Ref;
    }
    if (e.Color) {
      EXPECT_EQ(it->second.second, e.Color) << e.Ref;
    }
  }
}

class WorkbookMacroRun : public WorkbookTest {};

// Players 1 and 3 picked the visitor of game 1 (1 point), player 2 the home team; the year to date without this
// week is 2n teams and 20n points.
TEST_F(WorkbookMacroRun, GridStyleMarksTheSelectedTeamAndRecountsThePlayers) {
  LayGames(4);
  AddStoredPlayers(3);
  Create(GridStyleItem, vb::vbYes);
  const std::vector<MacroStep> steps =
      RunMacro(Workbook(".xlsm"), work, "A4 B4 D5 A21 !A2=x !A3=y A5", "A4 B4 C4 D2 D3 E2 E3 D4 E4 A5",
               ProtectionPassword());
  ASSERT_EQ(steps.size(), 7u);
  // The visitor: red, copied into the hidden column, his pickers recounted.
  ExpectCells(steps[0], {{"A4", " Bears", MacroRed}, {"B4", nullptr, MacroBlack}, {"C4", " Bears", MacroRed},
                         {"D2", "Tms: 1      Pts: 1", nullptr}, {"D3", "3 --- YTD --- 21", nullptr},
                         {"D4", nullptr, MacroRed}, {"E2", "Tms: 0      Pts: 0", nullptr}, {"E4", nullptr, MacroBlack}});
  // The other team of the decided game takes the win over.
  ExpectCells(steps[1], {{"A4", nullptr, MacroBlack}, {"B4", nullptr, MacroRed}, {"C4", " Lions", MacroRed},
                         {"D2", "Tms: 0      Pts: 0", nullptr}, {"E2", "Tms: 1      Pts: 1", nullptr},
                         {"E3", "5 --- YTD --- 41", nullptr}, {"D4", nullptr, MacroBlack}, {"E4", nullptr, MacroRed}});
  // A player's cell and the tie-breaker row do not react; nor does a sheet whose markers were changed.
  for (int i : {2, 3, 6})
    ExpectCells(steps[i], {{"B4", nullptr, MacroRed}, {"E2", "Tms: 1      Pts: 1", nullptr}, {"A5", nullptr, MacroBlack}});
}

// Game 1 takes rows 4 (visitor) and 5 (home); players 1 and 3 have their point in row 4, player 2 in row 5.
TEST_F(WorkbookMacroRun, PlayerSheetMarksTheSelectedRowInEveryMarkColumn) {
  LayGames(4);
  AddStoredPlayers(3);
  w.options().Box(OptionBox::Tbe).SetValue(1);  // TBE: the end copy of the team columns
  Create(PlayerSheetStyleItem, vb::vbYes);
  const std::vector<MacroStep> steps = RunMacro(Workbook(".xlsm"), work, "A4 G5 C4 A13 !A3=x !B3=y A6",
                                                "A4 A5 B4 B5 C2 C3 C4 D2 D5 F4 F5 A6", ProtectionPassword());
  ASSERT_EQ(steps.size(), 7u);
  ExpectCells(steps[0], {{"A4", nullptr, MacroRed}, {"C4", nullptr, MacroRed}, {"B4", "<>", MacroRed}, {"F4", "<>", nullptr},
                         {"B5", "", nullptr}, {"C2", "Tms: 1  Pts: 1", nullptr}, {"C3", "3 -- YTD -- 21", nullptr},
                         {"D2", "Tms: 0  Pts: 0", nullptr}});
  // The copy of the team column at the right (G) reacts too, and the mark moves in every mark column.
  ExpectCells(steps[1], {{"A4", nullptr, MacroBlack}, {"A5", nullptr, MacroRed}, {"B4", "", nullptr}, {"B5", "<>", nullptr},
                         {"F4", "", nullptr}, {"F5", "<>", nullptr}, {"C2", "Tms: 0  Pts: 0", nullptr},
                         {"D2", "Tms: 1  Pts: 1", nullptr}, {"D5", nullptr, MacroRed}});
  for (int i : {2, 3, 6}) ExpectCells(steps[i], {{"B5", "<>", nullptr}, {"A6", nullptr, MacroBlack}});
}

}  // namespace
}  // namespace vd::test
