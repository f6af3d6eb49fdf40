#include "totals/season_totals.h"

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"

namespace vd {

using vb::dao::QuoteName;

namespace {

int IntOf(const vb::dao::Recordset& rs, const std::string& field) {
  return static_cast<int>(rs.Fields(field).Value().ToInteger());
}

}  // namespace

std::vector<WeekTotalsRow> ReadWeekRows(vb::dao::Database& db, int week) {
  const std::string teams = WeekTeamsColumn(week), points = WeekPointsColumn(week), distance = TieBreakerColumn(week);
  // A week the file has no columns for is an error (3265), never a week of zeros.
  vb::dao::FieldsCollection& columns = db.TableDefs()[std::string(WeekTotalsTable)].Fields();
  for (const std::string& c : {teams, points, distance}) columns[c];
  vb::dao::Recordset rs = db.OpenRecordset(
      "SELECT Player, YTDT, YTDP, Current, Wks, " + QuoteName(teams) + ", " + QuoteName(points) + ", " +
          QuoteName(distance) + " FROM WeekTotals",
      vb::dao::dbOpenSnapshot);
  std::vector<WeekTotalsRow> rows;
  for (; !rs.Eof(); rs.MoveNext()) {
    WeekTotalsRow r;
    r.Entry.Player = rs.Fields(PlayerField).Value().ToText();
    r.Entry.Points = IntOf(rs, points);
    r.Entry.Teams = IntOf(rs, teams);
    r.Entry.Distance = static_cast<float>(rs.Fields(distance).Value().ToDouble());
    r.Entry.YtdPoints = IntOf(rs, YtdPointsField);
    r.Entry.YtdTeams = IntOf(rs, YtdTeamsField);
    r.CurrentOn = vb::SameText(rs.Fields(CurrentField).Value().ToText(), CurrentOn);
    r.Weeks = IntOf(rs, WeeksPlayedField);
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<YtdEntry> ReadYtdRows(vb::dao::Database& db) {
  vb::dao::Recordset rs = db.OpenRecordset("SELECT Player, YTDT, YTDP, Wks FROM WeekTotals", vb::dao::dbOpenSnapshot);
  std::vector<YtdEntry> rows;
  for (; !rs.Eof(); rs.MoveNext())
    rows.push_back({rs.Fields(PlayerField).Value().ToText(), IntOf(rs, YtdPointsField), IntOf(rs, YtdTeamsField),
                    IntOf(rs, WeeksPlayedField)});
  return rows;
}

std::optional<std::vector<std::string>> SavedWeekPlayers(vb::dao::Database& db, int week) {
  const std::string table = WeekTableName(week);
  vb::dao::FieldsCollection& fields = db.TableDefs()[table].Fields();
  if (fields.Count() <= WeekFixedFieldCount) return std::nullopt;
  vb::dao::Recordset rs = db.OpenRecordset(table, vb::dao::dbOpenDynaset);
  rs.FindFirst(SavedWeekCriterion);
  if (rs.NoMatch()) return std::nullopt;
  std::vector<std::string> players;
  for (int i = WeekFixedFieldCount; i < fields.Count(); ++i) players.push_back(fields[i].Name());
  return players;
}

int PlayersWithWeeks(vb::dao::Database& db, int weeks) {
  vb::dao::Recordset rs =
      db.OpenRecordset("SELECT Count(*) FROM WeekTotals WHERE Wks >= ? AND Player <> ''", vb::dao::dbOpenSnapshot, {weeks});
  return rs.Eof() ? 0 : static_cast<int>(rs.Fields(0).Value().ToInteger());
}

bool PlayerHasSavedWeeks(vb::dao::Database& db, const std::string& player) {
  vb::dao::Recordset rs =
      db.OpenRecordset("SELECT Player FROM WeekTotals WHERE Player = ? AND Wks > 0", vb::dao::dbOpenSnapshot, {player});
  return !rs.Eof();
}

}  // namespace vd
