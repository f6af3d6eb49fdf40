/*
 * Reads what the statistics views need: each named WeekTotals row with its points, teams and
 * distance for weeks 1 to n, and a week's games with every player's pick when that week is saved.
 * Column handles are found once, at the first named row, and read again on each later record.
 * StatsPlayer::EntryOf turns one week of a player into the WeekEntry that the standings rank.
 */
#include "store/stats_reads.h"

#include <optional>

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"
#include "store/standing_reads.h"
#include "store/week_store_steps.h"

namespace vd {
namespace {

using namespace vb::dao;

int IntOf(const RecordsetField& field) { return static_cast<int>(field.Value().ToInteger()); }

// The WeekTotals columns a named row is read from, found once for all rows.
struct PlayerColumns {
  struct Week {
    RecordsetField Points, Teams, Distance;
  };
  // Held as field handles, so each read gives the value on the recordset's current record.
  RecordsetField YtdPoints, YtdTeams, WeeksPlayed;
  std::vector<Week> Weeks;

  PlayerColumns(const Recordset& rs, int weeks)
      : YtdPoints(rs.Fields(YtdPointsField)), YtdTeams(rs.Fields(YtdTeamsField)),
        WeeksPlayed(rs.Fields(WeeksPlayedField)) {
    // Weeks[i] holds week i + 1: weeks = 3 asks for Week 1P, Week 1T and "1" up to Week 3P, Week
    // 3T and "3".
    for (int week = 1; week <= weeks; ++week)
      Weeks.push_back({rs.Fields(WeekPointsColumn(week)), rs.Fields(WeekTeamsColumn(week)),
                       rs.Fields(TieBreakerColumn(week))});
  }
};

// Row, Visitor, Home and Winner, matched ignoring case; every other field of a week table is a
// player's pick field.
bool IsFixedField(const std::string& name) {
  for (const char* fixed : {RowField, VisitorField, HomeField, WinnerField})
    if (vb::SameText(name, fixed)) return true;
  return false;
}

std::vector<StatsGame> ReadGames(Database& db, const std::string& table) {
  // Only the records from FirstGameRecord to LastGameRecord, in Row order, so the header, status,
  // spare and tie-breaker records are left out.
  Recordset rs = db.OpenRecordset("SELECT * FROM " + QuoteName(table) + " WHERE " + QuoteName(RowField) +
                                      " >= ? AND " + QuoteName(RowField) + " <= ? ORDER BY " + QuoteName(RowField),
                                  dbOpenSnapshot, {int(FirstGameRecord), int(LastGameRecord)});
  std::vector<int> pickFields;
  // Pick field positions are found once, so Picks[k] of every game comes from the same field.
  for (int i = 0; i < rs.Fields().Count(); ++i)
    if (!IsFixedField(rs.Fields()[i].Name())) pickFields.push_back(i);
  std::vector<StatsGame> games;
  for (; !rs.Eof(); rs.MoveNext()) {
    StatsGame g{rs.Fields(VisitorField).Value().ToText(), rs.Fields(HomeField).Value().ToText(), {}};
    for (int i : pickFields) g.Picks.push_back(rs.Fields()[i].Value().ToText());
    games.push_back(std::move(g));
  }
  return games;
}

}  // namespace

std::vector<StatsPlayer> ReadStatsPlayers(Database& db, int weeks) {
  Recordset rs = db.OpenRecordset("SELECT * FROM " + QuoteName(std::string(WeekTotalsTable)), dbOpenSnapshot);
  std::vector<StatsPlayer> players;
  // An empty table gives no players and no column lookups.
  if (rs.Eof()) return players;
  const RecordsetField player = rs.Fields(PlayerField);
  std::optional<PlayerColumns> columns;  // at the first named row: a missing column fails where it always did
  for (; !rs.Eof(); rs.MoveNext()) {
    StatsPlayer p;
    p.Player = player.Value().ToText();
    // Unnamed rows are skipped before any column is looked up, so a table whose rows are all
    // unnamed never asks for a week column.
    if (p.Player.empty()) continue;
    if (!columns) columns.emplace(rs, weeks);
    p.YtdPoints = IntOf(columns->YtdPoints);
    p.YtdTeams = IntOf(columns->YtdTeams);
    p.Weeks = IntOf(columns->WeeksPlayed);
    for (const PlayerColumns::Week& c : columns->Weeks) {
      p.Points.push_back(IntOf(c.Points));
      p.Teams.push_back(IntOf(c.Teams));
      p.Distance.push_back(static_cast<float>(c.Distance.Value().ToDouble()));
    }
    players.push_back(std::move(p));
  }
  return players;
}

StatsWeek ReadStatsWeek(Database& db, int week, bool withTeams) {
  const std::string table = WeekTableName(week);
  StatsWeek w;
  w.Saved = weekstore::WeekTableSaved(db, table);
  // Games are read only when asked for and the week is saved; otherwise Games stays empty, while
  // Saved still tells which case applies.
  if (withTeams && w.Saved) w.Games = ReadGames(db, table);
  return w;
}

WeekEntry StatsPlayer::EntryOf(int week) const {
  // Weeks count from 1: week 1 reads index 0, so week must lie between 1 and the weeks given to
  // ReadStatsPlayers.
  return {Player, Points[week - 1], Teams[week - 1], Distance[week - 1], YtdPoints, YtdTeams};
}

}  // namespace vd
