/*
 * Prepares the Tools menu each time it opens, once CommandPreamble has let the edit end. The
 * Viewer item is enabled from the grid's cells and captioned with the week's list text, and the
 * spreadsheet items are prepared by PrepareSpreadsheetMenu. Stats is enabled by the count of
 * players with saved weeks in the season database, then disabled again when the season holds no
 * teams.
 */
#include "app/tools_menu.h"

#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "app/window/menu_lists.h"
#include "grid/command_preamble.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "grid/week/week_scoring.h"
#include "output/workbook/workbook_commands.h"
#include "platform/dao/database.h"
#include "platform/files/file_ops.h"
#include "platform/text/strings.h"
#include "store/season_layout.h"
#include "store/season_schema.h"
#include "totals/season_totals.h"
#include "store/week_fields.h"

namespace vd {
namespace {

// Indices inside MnuStats, MnuListStats and MnuViewer; SeasonSeparator and PlayersSeparator share
// index 1 but belong to different menus.
constexpr int SeasonItem = 0;
constexpr int SeasonSeparator = 1;
constexpr int PlayersSeparator = 1;
constexpr int CreateViewerItem = 0;

void PrepareExportItems(FrmVandreth& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  const CellText cell = GridCells(g);
  w.MnuTool(ViewerToolsItem).SetEnabled(WeekHasGamesAndPlayer(cell));
  w.MnuViewer(CreateViewerItem).SetCaption("&" + vb::Trim(w.CmbWeek.Text()) + "  Viewer / Player Sheet File");
  PrepareSpreadsheetMenu(w);
}

void PrepareStatsItems(FrmVandreth& w) {
  vb::dao::Database& db = *w.SeasonDb;
  // Example: two players with saved weeks enable Stats and show the season item and its separator;
  // one player enables Stats but hides both.
  const int withWeeks = static_cast<int>(PlayersWithMoreWeeksThan(db, 0).size());
  vb::Menu& stats = w.MnuTool(StatsToolsItem);
  stats.SetEnabled(withWeeks > 0);
  if (withWeeks > 0) {
    w.MnuStats(SeasonItem).SetVisible(withWeeks > 1);
    w.MnuStats(SeasonSeparator).SetVisible(withWeeks > 1);
    const std::vector<std::string> players = PlayersWithMoreWeeksThan(db, -1);
    FillPlayerList(w.MnuListStats, players);
    // The separator is touched only when MnuListStats holds an element at that index.
    if (w.MnuListStats.Exists(PlayersSeparator)) w.MnuListStats(PlayersSeparator).SetVisible(!players.empty());
  }
  // The games were never set from the schedule file.
  if (!SeasonHoldsTeams(db)) stats.SetEnabled(false);
}

}  // namespace

bool PrepareToolsMenu(FrmVandreth& w) {
  if (!CommandPreamble(w, Preamble::MenuTitle)) return false;
  PrepareExportItems(w);
  PrepareStatsItems(w);
  return true;
}

}  // namespace vd
