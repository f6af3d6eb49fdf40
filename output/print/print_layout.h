#pragma once
// The three layouts of the printed grid and what follows from a layout and the week: the columns it prints, its
// pages, the compact title and where the grey bars stand.

namespace vd {

// The index of the Print items (and of the grid report's).
enum PrintLayout { GamesAndPlayers = 0, PlayersOnly = 1, ScreenColumns = 2 };

inline constexpr int ColumnsPerBlock = 7;
inline constexpr int ColumnsPerPage = 2 * ColumnsPerBlock;

// The first column printed: the game columns, unless the layout leaves them out or the grid hides them.
int FirstPrintedColumn(PrintLayout layout, bool gameColumnsHidden);

// PageTotal: the pages of a printout of a week whose table names `namedColumns` columns (3 + its players).
int PageTotal(PrintLayout layout, int namedColumns);

// CompactTitle: the small title and the tight bars, whenever the week has a 17th game, except on a first page of
// one block only (the screen's columns, or seven players or fewer without the game columns).
bool CompactTitle(PrintLayout layout, int namedColumns, bool hasLastGame, bool firstPage);

// The top of each grey bar of a page, in twips; a page of one block has no lower bars (0).
struct BarTops {
  int UpperHeader = 0, UpperTieBreaker = 0, LowerHeader = 0, LowerTieBreaker = 0;
};
BarTops BarPositions(bool hasLastGame, bool compact);

}  // namespace vd
