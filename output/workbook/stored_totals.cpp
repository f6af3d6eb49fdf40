#include "output/workbook/stored_totals.h"

#include "app/window/main_window.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"

namespace vd {

namespace {

long LongOf(const vb::dao::Recordset& rs, const std::string& field) { return rs.Fields(field).Value().ToInteger(); }

}  // namespace

StoredTotalsLookup::StoredTotalsLookup(FrmVandreth& w, int week) {
  vb::dao::Recordset rs = w.SeasonDb->OpenRecordset(std::string(WeekTotalsTable), vb::dao::dbOpenDynaset);
  const bool lastWeek = week > 1;
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string name = rs.Fields(PlayerField).Value().ToText();
    if (rows_.count(name)) continue;
    StoredTotals t;
    t.Teams = LongOf(rs, WeekTeamsColumn(week));
    t.Points = LongOf(rs, WeekPointsColumn(week));
    t.YtdTeams = LongOf(rs, YtdTeamsField);
    t.YtdPoints = LongOf(rs, YtdPointsField);
    t.Distance = rs.Fields(TieBreakerColumn(week)).Value().ToDouble();
    if (lastWeek) {
      t.LastTeams = LongOf(rs, WeekTeamsColumn(week - 1));
      t.LastPoints = LongOf(rs, WeekPointsColumn(week - 1));
    }
    rows_.emplace(name, t);
  }
}

const StoredTotals* StoredTotalsLookup::Find(const std::string& player) const {
  auto it = rows_.find(player);
  return it == rows_.end() ? nullptr : &it->second;
}

std::string YtdBaseValue(const StoredTotals& t) {
  return std::to_string(t.YtdTeams - t.Teams) + "      " + std::to_string(t.YtdPoints - t.Points);
}

double BestDistance(FrmVandreth& w, int week) {
  if (vb::Trim(w.FlexGrid.TextMatrix(TieBreakerRow, WinnerColumn)) == vb::Trim(TieBreakerPlaceholder)) return -1;
  if (week <= 0) return -1;
  const std::string column = vb::dao::QuoteName(TieBreakerColumn(week));
  vb::dao::Recordset rs = w.SeasonDb->OpenRecordset("SELECT " + column + " FROM WeekTotals WHERE " + column +
                                                        " > -1 AND " + column + " < 1000 ORDER BY " + column,
                                                    vb::dao::dbOpenSnapshot);
  if (rs.Eof()) return -1;
  const double best = rs.Fields(0).Value().ToDouble();
  return best >= 0 && best <= 999 ? best : -1;
}

}  // namespace vd
