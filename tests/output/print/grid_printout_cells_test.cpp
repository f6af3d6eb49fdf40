// The printed grid's cells: right picks and closest guesses in maroon, winners as they print with and without a
// score, a drawn game, a pick worth nothing, and cells too short to be cut.
#include <gtest/gtest.h>

#include "app/window/column_fit.h"
#include "grid/cell_geometry.h"
#include "grid/week/week_grid.h"
#include "output/print/grid_print_cells.h"
#include "platform/forms/constants.h"
#include "platform/printer/printer.h"
#include "tests/output/print/support/grid_printout_fixture.h"

namespace vd::test {
namespace {

constexpr vb::Color Maroon = 128;

class PrintoutCells : public GridPrintoutTest {
protected:
  void SetUp() override {
    GridPrintoutTest::SetUp();
    LayGames(16);
    AddPlayers(3);
  }
  // The printed text of grid cell (row, col) of the first page: the block's first column prints at 950.
  const vb::DrawOp* PrintedCell(int row, int col) {
    const float y = 640 + static_cast<float>(row) * 254;
    return TextAt(Page(1), 950 + 2000 * static_cast<float>(col), y);
  }
  float Width(const vb::DrawOp& text, const std::string& shown) {
    vb::Printer().SetFont(text.font);
    const float width = vb::Printer().TextWidth(shown);
    vb::Printer().KillDoc();
    return width;
  }
  // " " + team + b blanks + value, b the fewest from 2 to 26 that reach the width, or 26.
  void ExpectPadded(const vb::DrawOp& text, const std::string& team, const std::string& value, float width) {
    const std::string head = " " + team;
    ASSERT_TRUE(text.text.starts_with(head) && text.text.ends_with(value)) << text.text;
    const int blanks = static_cast<int>(text.text.size() - head.size() - value.size());
    EXPECT_EQ(text.text, head + std::string(blanks, ' ') + value);
    EXPECT_GE(blanks, 2);
    EXPECT_LE(blanks, 26);
    if (blanks < 26) {
      EXPECT_GE(Width(text, text.text), width) << text.text;
    }
    if (blanks > 2) {
      EXPECT_LT(Width(text, head + std::string(blanks - 1, ' ') + value), width) << text.text;
    }
  }
  CellFit Fit(int col) { return ColumnFit(w, col); }
};

TEST_F(PrintoutCells, RightPicksAndClosestGuessesPrintInMaroonAndOtherPicksInTheWindowTextColour) {
  SetPick(PlayerColumn(1), 1, "Bears", 16, true);
  SetPick(PlayerColumn(2), 1, "Lions", 15);
  SetCell(TieBreakerRow, PlayerColumn(1), "41");
  SetCellColor(TieBreakerRow, PlayerColumn(1), CorrectPickColor);
  SetCell(TieBreakerRow, PlayerColumn(2), "38");
  SetCell(FirstGameRow, WinnerColumn, WinnerText("Bears", ScorePart(21, 14), Fit(WinnerColumn)));
  Print(GamesAndPlayers);

  ASSERT_NE(PrintedCell(FirstGameRow, PlayerColumn(1)), nullptr);
  EXPECT_EQ(PrintedCell(FirstGameRow, PlayerColumn(1))->color, Maroon);
  EXPECT_EQ(PrintedCell(FirstGameRow, PlayerColumn(2))->color, vb::vbWindowText);
  EXPECT_EQ(PrintedCell(FirstGameRow, WinnerColumn)->color, Maroon) << "winners print in maroon";
  EXPECT_EQ(PrintedCell(FirstGameRow, VisitorColumn)->color, 0) << "teams print in black";
  const vb::DrawOp* closest = FindText(Page(1), "41");
  const vb::DrawOp* other = FindText(Page(1), "38");
  ASSERT_TRUE(closest && other);
  EXPECT_EQ(closest->color, Maroon);
  EXPECT_EQ(other->color, vb::vbWindowText);
  EXPECT_TRUE(closest->font.Bold);
  EXPECT_NEAR(Centre(*closest), 950 + 3 * 2000 + 1000, 1);
}

TEST_F(PrintoutCells, PicksAndScoredWinnersArePaddedToTheirWidthInThePrintFont) {
  SetPick(PlayerColumn(1), 2, "Jets", 0);
  SetCell(GameRowOf(1), WinnerColumn, WinnerText("Bears", ScorePart(21, 14), Fit(WinnerColumn)));
  SetCell(GameRowOf(2), WinnerColumn, TieWinnerText(ScorePart(17, 17), Fit(WinnerColumn)));
  SetCell(GameRowOf(3), WinnerColumn, "Rams");
  Print(GamesAndPlayers);

  const vb::DrawOp* zero = PrintedCell(GameRowOf(2), PlayerColumn(1));
  const vb::DrawOp* scored = PrintedCell(GameRowOf(1), WinnerColumn);
  const vb::DrawOp* drawn = PrintedCell(GameRowOf(2), WinnerColumn);
  const vb::DrawOp* bare = PrintedCell(GameRowOf(3), WinnerColumn);
  ASSERT_TRUE(zero && scored && drawn && bare);
  ExpectPadded(*zero, "Jets", "0", 1600);
  ExpectPadded(*scored, "Bears", "21 - 14", 1800);
  ExpectPadded(*drawn, "TIE", "17 - 17", 1800);
  EXPECT_EQ(bare->text, " Rams") << "a winner without a score: one blank and the team";
}

// The padding as the rule says it, one blank more at a time: what the printout must print, however it finds it.
std::string PaddedBlankByBlank(const std::string& team, const std::string& value, float width,
                               const PrintMeasure& measure) {
  std::string text;
  for (int blanks = 2; blanks <= 26; ++blanks) {
    text = " " + team + std::string(blanks, ' ') + value;
    if (measure(text) >= width) break;
  }
  return text;
}

TEST_F(PrintoutCells, APadHasTheFewestBlanksThatReachTheWidthInThePrintFontMeasuringAFewTexts) {
  vb::Printer().SetFont({"Times New Roman", 9, false, false, false});
  int measured = 0;
  const PrintMeasure measure = [&measured](const std::string& text) {
    ++measured;
    return vb::Printer().TextWidth(text);
  };
  const float exactlySeven = measure(" Bears" + std::string(7, ' ') + "16");
  struct Case {
    std::string team, value;
    float width;
  };
  const Case cases[] = {
      {"Bears", "16", 1600},       {"Jets", "0", 1600},       {"Bears", "21 - 14", 1800}, {"TIE", "17 - 17", 1800},
      {"", "1", 1600},             {"Bears", "16", exactlySeven}, {"Bears", "16", exactlySeven + 0.5f},
      {"San Francisco", "16", 1600}, {"Buccaneers", "21 - 14", 1800}, {"A", "1", 5000}, {"Rams", "7", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team + " " + c.value + " at " + std::to_string(c.width));
    const std::string expected = PaddedBlankByBlank(c.team, c.value, c.width, measure);
    measured = 0;
    EXPECT_EQ(PadToPrintWidth(c.team, c.value, c.width, measure), expected);
    EXPECT_LE(measured, 5) << "the widths grow with the blanks: halving finds the fewest";
  }
  vb::Printer().KillDoc();
}

TEST_F(PrintoutCells, AGuessedPadCountPadsAsTheSearchWithoutOne) {
  vb::Printer().SetFont({"Times New Roman", 9, false, false, false});
  const PrintMeasure measure = [](const std::string& text) { return vb::Printer().TextWidth(text); };
  struct Case {
    std::string team, value;
    float width;
  };
  const Case cases[] = {
      {"Bears", "16", 1600},  {"Jets", "0", 1600},     {"Bears", "21 - 14", 1800}, {"", "1", 1600},
      {"San Francisco", "16", 1600}, {"Buccaneers", "21 - 14", 1800}, {"A", "1", 5000}, {"Rams", "7", 0},
      {"Bears", "16", measure(" Bears" + std::string(7, ' ') + "16")},
  };
  for (const Case& c : cases) {
    const std::string straight = PadToPrintWidth(c.team, c.value, c.width, measure);
    const int blanks = static_cast<int>(straight.size() - c.team.size() - c.value.size() - 1);
    for (int guess = -1; guess <= 30; ++guess)
      EXPECT_EQ(PrintPadBlanks(c.team, c.value, c.width, measure, guess), blanks)
          << c.team << " " << c.value << " at " << c.width << ", guessing " << guess;
  }
  // A column of picks padded one after another, each guessed from the one before it.
  PrintPadding padding(measure);
  for (const Case& c : cases)
    for (const std::string& value : std::vector<std::string>{"1", "9", "10", "17", c.value})
      EXPECT_EQ(padding.Padded(c.team, value, c.width), PadToPrintWidth(c.team, value, c.width, measure))
          << c.team << " " << value << " at " << c.width;
  vb::Printer().KillDoc();
}

TEST_F(PrintoutCells, ACellTooShortForTheCutsPrintsAsItStands) {
  SetCell(GameRowOf(1), WinnerColumn, "W - 3");
  SetCell(GameRowOf(1), PlayerColumn(1), "7");
  Print(GamesAndPlayers);
  ASSERT_EQ(Printed().size(), 1u) << "the job ends as any other";
  ASSERT_NE(PrintedCell(GameRowOf(1), WinnerColumn), nullptr);
  EXPECT_EQ(PrintedCell(GameRowOf(1), WinnerColumn)->text, "W - 3");
  EXPECT_EQ(PrintedCell(GameRowOf(1), PlayerColumn(1))->text, "7");
}

TEST_F(PrintoutCells, HeaderRowsAndTheTieBreakerRowPrintBoldAndCentred) {
  SetCell(TieBreakerRow, WinnerColumn, TieBreakerScoreText(24, 17));
  Print(GamesAndPlayers);
  const vb::DrawOp* winner = FindText(Page(1), " Winner");
  const vb::DrawOp* caption = FindText(Page(1), " " + std::string(ScoreCaption));
  const vb::DrawOp* result = FindText(Page(1), TieBreakerScoreText(24, 17));
  const vb::DrawOp* placeholder = FindText(Page(1), std::string(WeekScorePlaceholder));
  ASSERT_TRUE(winner && caption && result && placeholder);
  EXPECT_NEAR(Centre(*winner), 950 + 2 * 2000 + 1000, 1) << "the Winner caption with one leading blank";
  EXPECT_NEAR(Centre(*caption), 950 + 2 * 2000 + 900, 1);
  EXPECT_NEAR(Centre(*placeholder), 950 + 3 * 2000 + 900, 1);
  EXPECT_NEAR(Centre(*result), 950 + 2 * 2000 + 1000, 1);
  for (const vb::DrawOp* t : {winner, caption, result, placeholder}) EXPECT_TRUE(t->font.Bold) << t->text;
  EXPECT_EQ(result->color, 0);
}

}  // namespace
}  // namespace vd::test
