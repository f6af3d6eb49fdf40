/*
 * Turns WeekTotals and the week tables into plain value rows for the standings. Each reader opens
 * a snapshot and copies its values out. The recordset overload of ReadWeekRows lets a caller reuse
 * a WeekTotals recordset it already has. A week counts as saved when weekstore::WeekTableSaved
 * says so.
 */
#include "store/standing_reads.h"

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"
#include "store/week_store_steps.h"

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
  // Each lookup is made only for the error it raises on a missing column; the field it finds is
  // discarded.
  for (const std::string& c : {teams, points, distance}) columns[c];
  // Selects only the columns the recordset overload reads; for week 3 these are "Week 3T", "Week
  // 3P" and "3".
  vb::dao::Recordset rs = db.OpenRecordset(
      "SELECT Player, YTDT, YTDP, Current, Wks, " + QuoteName(teams) + ", " + QuoteName(points) + ", " +
          QuoteName(distance) + " FROM WeekTotals",
      vb::dao::dbOpenSnapshot);
  return ReadWeekRows(rs, week);
}

// Each field is found once and read on every record.
std::vector<WeekTotalsRow> ReadWeekRows(vb::dao::Recordset& rs, int week) {
  const auto field = [&rs](const std::string& name) { return rs.Fields(name); };
  const vb::dao::RecordsetField player = field(std::string(PlayerField)), teams = field(WeekTeamsColumn(week)),
                                points = field(WeekPointsColumn(week)), distance = field(TieBreakerColumn(week)),
                                ytdPoints = field(std::string(YtdPointsField)),
                                ytdTeams = field(std::string(YtdTeamsField)), current = field(std::string(CurrentField)),
                                weeks = field(std::string(WeeksPlayedField));
  const auto number = [](const vb::dao::RecordsetField& f) { return static_cast<int>(f.Value().ToInteger()); };
  std::vector<WeekTotalsRow> rows;
  // An empty recordset returns at once, since MoveFirst on it would raise an error.
  if (rs.Eof() && rs.Bof()) return rows;
  // MoveFirst rewinds, so a recordset the caller has already moved through is still read from its
  // first record.
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    WeekTotalsRow r;
    r.Entry.Player = player.Value().ToText();
    r.Entry.Points = number(points);
    r.Entry.Teams = number(teams);
    // Distance is stored as a double and narrowed to the float that WeekEntry keeps.
    r.Entry.Distance = static_cast<float>(distance.Value().ToDouble());
    r.Entry.YtdPoints = number(ytdPoints);
    r.Entry.YtdTeams = number(ytdTeams);
    // 'On' is matched ignoring case.
    r.CurrentOn = vb::SameText(current.Value().ToText(), CurrentOn);
    r.Weeks = number(weeks);
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<YtdEntry> ReadYtdRows(vb::dao::Database& db) {
  vb::dao::Recordset rs = db.OpenRecordset("SELECT Player, YTDT, YTDP, Wks FROM WeekTotals", vb::dao::dbOpenSnapshot);
  std::vector<YtdEntry> rows;
  // No empty check is needed: the loop starts on the current record and stops at once on Eof.
  for (; !rs.Eof(); rs.MoveNext())
    rows.push_back({rs.Fields(PlayerField).Value().ToText(), IntOf(rs, YtdPointsField), IntOf(rs, YtdTeamsField),
                    IntOf(rs, WeeksPlayedField)});
  return rows;
}

std::optional<std::vector<std::string>> SavedWeekPlayers(vb::dao::Database& db, int week) {
  const std::string table = WeekTableName(week);
  vb::dao::FieldsCollection& fields = db.TableDefs()[table].Fields();
  const int count = fields.Count();
  // Nothing both for a table with only the fixed fields and for an unsaved week; the field count
  // is checked first, so WeekTableSaved is asked only about tables with player fields.
  if (count <= WeekFixedFieldCount || !weekstore::WeekTableSaved(db, table)) return std::nullopt;
  std::vector<std::string> players;
  // The players are the field names after the fixed ones, in field order: Row, Visitor, Home,
  // Winner, P1, P2 gives P1, P2.
  for (int i = WeekFixedFieldCount; i < count; ++i) players.push_back(fields[i].Name());
  return players;
}

std::vector<std::string> NamesWithMoreWeeksThan(vb::dao::Database& db, int weeks) {
  vb::dao::Recordset rs =
      db.OpenRecordset("SELECT Player FROM WeekTotals WHERE Wks > ? AND Player <> ''", vb::dao::dbOpenSnapshot,
                       {weeks});
  std::vector<std::string> names;
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs.Fields(PlayerField).Value().ToText());
  return names;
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
