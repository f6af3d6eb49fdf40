/*
 * Works out, from a print layout and facts about the week, the first printed column, the page
 * total, whether the compact title is used and the tops of the grey bars. Each function only
 * computes from its arguments and keeps no state.
 */
#include "output/print/print_layout.h"

#include "grid/week/week_grid_layout.h"

namespace vd {

namespace {

// Zero or fewer columns still give one page. For example, 15 columns give (15 + 13) / 14 = 2
// pages.
int RoundedUpPages(int columns) { return columns <= 0 ? 1 : (columns + ColumnsPerPage - 1) / ColumnsPerPage; }

}  // namespace

int FirstPrintedColumn(PrintLayout layout, bool gameColumnsHidden) {
  if (layout == PlayersOnly || (layout == ScreenColumns && gameColumnsHidden)) return FirstPlayerColumn;
  return VisitorColumn;
}

int PageTotal(PrintLayout layout, int namedColumns) {
  switch (layout) {
    case GamesAndPlayers: return RoundedUpPages(namedColumns);
    // PlayersOnly pages hold only the columns after the game columns.
    case PlayersOnly: return RoundedUpPages(namedColumns - FirstPlayerColumn);
    case ScreenColumns: break;
  }
  return 1;
}

bool CompactTitle(PrintLayout layout, int namedColumns, bool hasLastGame, bool firstPage) {
  if (!hasLastGame) return false;
  // Every page after the first is compact when the week has the last game.
  if (!firstPage) return true;
  if (layout == ScreenColumns) return false;
  return !(layout == PlayersOnly && namedColumns <= FirstPlayerColumn + ColumnsPerBlock);
}

BarTops BarPositions(bool hasLastGame, bool compact) {
  if (hasLastGame && compact) return {300, 5380, 5900, 10960};
  // The non-compact page with the last game has no lower bars, so both are 0.
  if (hasLastGame) return {640, 5710, 0, 0};
  return {640, 5460, 5990, 10800};
}

}  // namespace vd
