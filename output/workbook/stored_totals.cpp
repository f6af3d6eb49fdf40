/*
 * Derives the workbook texts and the best distance from stored week totals.
 */
#include "output/workbook/stored_totals.h"

#include <optional>

#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/text/strings.h"

namespace vd {

std::string YtdBaseValue(const StoredTotals& t) {
  // Stored year-to-date minus this week gives the totals before this week, two numbers apart at
  // the ends of one text.
  return std::to_string(t.YtdTeams - t.Teams) + "      " + std::to_string(t.YtdPoints - t.Points);
}

double BestDistance(WindowRoles<WeekGridRole, WeekStateRole> w, int week) {
  if (vb::Trim(w.FlexGrid.TextMatrix(TieBreakerRow, WinnerColumn)) == vb::Trim(TieBreakerPlaceholder)) return -1;
  if (week <= 0) return -1;
  const std::optional<double> best = LowestStoredDistance(*w.SeasonDb, week);
  return best && *best >= 0 && *best <= 999 ? *best : -1;
}

}  // namespace vd
