#include "app/tools_menu.h"

#include <string>
#include <vector>

#include "app/file_menu.h"
#include "app/main_window.h"
#include "app/menu_lists.h"
#include "grid/end_edit.h"
#include "platform/dao/database.h"
#include "store/season_schema.h"
#include "totals/season_totals.h"

namespace vd {
namespace {

constexpr int StatsItem = 0;
constexpr int SeasonItem = 0;
constexpr int SeasonSeparator = 1;
constexpr int PlayersSeparator = 1;
constexpr float PopupAboveToolbar = 20;
constexpr float NotAvailableAboveToolbar = 10;

void PrepareStatsItems(FrmVandreth& w) {
  vb::dao::Database& db = *w.SeasonDb;
  const int withWeeks = static_cast<int>(PlayersWithMoreWeeksThan(db, 0).size());
  vb::Menu& stats = w.MnuTool(StatsItem);
  stats.SetEnabled(withWeeks > 0);
  if (withWeeks > 0) {
    w.MnuStats(SeasonItem).SetVisible(withWeeks > 1);
    w.MnuStats(SeasonSeparator).SetVisible(withWeeks > 1);
    const std::vector<std::string> players = PlayersWithMoreWeeksThan(db, -1);
    FillPlayerList(w.MnuListStats, players);
    if (w.MnuListStats.Exists(PlayersSeparator)) w.MnuListStats(PlayersSeparator).SetVisible(!players.empty());
  }
  // The games were never set from the schedule file.
  if (!db.TableDefs().Contains(std::string(TeamsTable))) stats.SetEnabled(false);
}

}  // namespace

bool PrepareToolsMenu(FrmVandreth& w) {
  if (!CommandPreamble(w, Preamble::MenuTitle)) return false;
  PrepareStatsItems(w);
  return true;
}

void PopUpStatsMenu(FrmVandreth& w) {
  if (!PrepareToolsMenu(w)) return;
  vb::Menu& stats = w.MnuTool(StatsItem);
  if (stats.Enabled()) PopUpBesideToolButton(w, stats, StatsToolButton, PopupAboveToolbar);
  else PopUpBesideToolButton(w, w.MnuPopNA, StatsToolButton, NotAvailableAboveToolbar);
}

}  // namespace vd
