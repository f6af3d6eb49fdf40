/*
 * Reads WeekTotals for the workbooks. The lookup makes one pass over every row and keeps them by
 * player name. A separate query finds the week's lowest stored tie-breaker distance.
 */
#include "store/stored_week_totals.h"

#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace vd {

namespace {

long LongOf(const vb::dao::Recordset& rs, const std::string& field) { return rs.Fields(field).Value().ToInteger(); }

}  // namespace

StoredTotalsLookup::StoredTotalsLookup(vb::dao::Database& db, int week) {
  vb::dao::Recordset rs = db.OpenRecordset(std::string(WeekTotalsTable), vb::dao::dbOpenDynaset);
  // True for every week after the first, since only then is there a week before to read; for week
  // 1, LastTeams and LastPoints stay empty.
  const bool lastWeek = week > 1;
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string name = rs.Fields(PlayerField).Value().ToText();
    // A repeated name is skipped, so the first row read for a name is the one kept and later rows
    // never replace it.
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

std::optional<double> LowestStoredDistance(vb::dao::Database& db, int week) {
  const std::string column = vb::dao::QuoteName(TieBreakerColumn(week));
  // The filter drops -1 and values of 1000 and above, and the ascending order puts the lowest
  // first, so the first record is the answer: distances -1, 3.5, 2 and 1200 give 2.
  vb::dao::Recordset rs = db.OpenRecordset("SELECT " + column + " FROM WeekTotals WHERE " + column + " > -1 AND " +
                                               column + " < 1000 ORDER BY " + column,
                                           vb::dao::dbOpenSnapshot);
  if (rs.Eof()) return std::nullopt;
  return rs.Fields(0).Value().ToDouble();
}

}  // namespace vd
