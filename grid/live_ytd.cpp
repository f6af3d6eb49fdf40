#include "grid/live_ytd.h"

#include "app/window/main_window.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_scoring.h"
#include "platform/dao/dao.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"

namespace vd {

using namespace vb::dao;

StoredYtdTable::StoredYtdTable(Database* db, int week, const std::string& onlyPlayer) {
  if (!db || week < 1) return;
  const std::string columns = QuoteName(PlayerField) + ", " + QuoteName(YtdTeamsField) + ", " +
                              QuoteName(YtdPointsField) + ", " + QuoteName(WeekTeamsColumn(week)) + ", " +
                              QuoteName(WeekPointsColumn(week));
  std::string sql = "SELECT " + columns + " FROM " + QuoteName(std::string(WeekTotalsTable));
  std::vector<vb::Variant> params;
  if (!onlyPlayer.empty()) {
    sql += " WHERE " + QuoteName(PlayerField) + " = ?";
    params.push_back(onlyPlayer);
  }
  Recordset rs = db->OpenRecordset(sql, dbOpenSnapshot, params);
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string name = vb::LCase(rs.Fields(0).Value().ToText());
    if (rows_.count(name)) continue;  // the first row of a name is the one a search finds
    Stored s;
    s.Ytd = {static_cast<int>(rs.Fields(1).Value().ToInteger()), static_cast<int>(rs.Fields(2).Value().ToInteger())};
    s.Week = {static_cast<int>(rs.Fields(3).Value().ToInteger()), static_cast<int>(rs.Fields(4).Value().ToInteger())};
    rows_.emplace(name, s);
  }
}

TeamsAndPoints StoredYtdTable::Live(const std::string& player, TeamsAndPoints week) const {
  const auto it = rows_.find(vb::LCase(player));
  if (it == rows_.end()) return week;
  TeamsAndPoints ytd = it->second.Ytd;
  // The week's stored points go only with stored teams: a week saved without right picks stored nothing to undo.
  if (it->second.Week.Teams > 0) {
    ytd.Teams -= it->second.Week.Teams;
    ytd.Points -= it->second.Week.Points;
  }
  return {ytd.Teams + week.Teams, ytd.Points + week.Points};
}

TeamsAndPoints GridWeekTotals(const FrmVandreth& w, int column) {
  return GridWeekTotals(w, column, WeekWinners(GridCells(w.FlexGrid)));
}

TeamsAndPoints GridWeekTotals(const FrmVandreth& w, int column, const WeekWinners& winners) {
  const ColumnScore score = ScoreColumn(GridCells(w.FlexGrid), column, winners);
  return {score.teams, score.points};
}

TeamsAndPoints LiveYtd(FrmVandreth& w, int column) {
  const std::string player = w.FlexGrid.TextMatrix(HeaderRow, column);
  const StoredYtdTable stored(w.SeasonDb.get(), WeekOfListText(w.CmbWeek.Text()), player);
  return stored.Live(player, GridWeekTotals(w, column));
}

}  // namespace vd
