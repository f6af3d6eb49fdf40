#pragma once
// One page of the pick sheet: the week turned round, one row per team and the players' point values in the rows of
// the teams they took, 13 players a page. The same drawing serves the window and the paper; only the geometry differs.

#include <string>

namespace vb {
class DrawingSurface;
class FlexGrid;
}  // namespace vb

namespace vd {

inline constexpr int SheetColumnsPerPage = 13;

// What a page reads of the week.
struct SheetWeek {
  const vb::FlexGrid& Grid;
  std::string WeekText;  // the week list's text, with its leading blank
  std::string Season;
};

// Which page, and what it shows.
struct SheetPage {
  int FirstCol = 3;  // the first grid column of the page
  int PageNo = 1;
  int PageCount = 1;
  bool Results = true;  // the week results under their label
};

enum class SheetMedium { Screen, Paper };

// The pages of a grid: its player columns by 13, at least one.
int SheetPageCount(int gridCols);
// The player count of the header: the named headers among columns 3 to 9, or every player column when all seven are
// named.
int SheetPlayerCount(const vb::FlexGrid& grid);
// "<teams> | <points>" of a player's week score cell, "0 | 0" while it holds no numbers.
std::string SheetWeekResult(const std::string& weekScoreCell);
// A team row is the winner's when its team won the game (a drawn game has no winner's row).
bool SheetWinnerRow(const vb::FlexGrid& grid, int gameRow, int teamCol);
// Any team row of the sheet is a winner's row.
bool SheetHasWinner(const vb::FlexGrid& grid);

// Draws the page on the surface; returns the y just below the footer, in twips.
float DrawSheetContent(vb::DrawingSurface& s, const SheetWeek& week, const SheetPage& page, SheetMedium medium);

}  // namespace vd
