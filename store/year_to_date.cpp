#include "store/year_to_date.h"

#include "platform/dao/dao.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"

namespace vd {

using namespace vb::dao;

LiveYearToDate::LiveYearToDate(Database* db, int week, const std::string& onlyPlayer) {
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

TeamsAndPoints LiveYearToDate::Live(const std::string& player, TeamsAndPoints week) const {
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

int SavedYearToDate::Of(Recordset& row, const std::string& player, std::string (*column)(int)) {
  std::string sum;
  for (int week = 1; week <= weeks_; ++week) {
    const WeekField& field = WeekFieldOf(row, column, week);
    if (field.field.Value().ToInteger() < 0) continue;
    if (!sum.empty()) sum += '+';
    sum += field.quoted;
  }
  if (sum.empty()) return 0;
  Recordset result = db_.OpenRecordset(
      "SELECT SUM (" + sum + ") AS [YearToDate] FROM WeekTotals WHERE [Player] = ?;", dbOpenSnapshot, {player});
  return result.Eof() ? 0 : static_cast<int>(result.Fields("YearToDate").Value().ToInteger());
}

// Found at the first player's sum for all that follow; the sums ask for the weeks in order, so a missing field fails
// where it did when each sum looked it up.
const SavedYearToDate::WeekField& SavedYearToDate::WeekFieldOf(Recordset& row, std::string (*column)(int), int week) {
  std::vector<WeekField>& fields = weekFields_[column];
  if (static_cast<int>(fields.size()) < week) {
    const std::string name = column(week);
    fields.push_back({row.Fields(name), QuoteName(name)});
  }
  return fields[static_cast<std::size_t>(week - 1)];
}

}  // namespace vd
