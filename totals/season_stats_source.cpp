#include "totals/season_stats_source.h"

#include <algorithm>
#include <optional>

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"
#include "totals/season_totals.h"

namespace vd {
namespace {

using namespace vb::dao;

int IntOf(const RecordsetField& field) { return static_cast<int>(field.Value().ToInteger()); }

// The WeekTotals columns a named row is read from, found once for all rows.
struct PlayerColumns {
  struct Week {
    RecordsetField Points, Teams, Distance;
  };
  RecordsetField YtdPoints, YtdTeams, WeeksPlayed;
  std::vector<Week> Weeks;

  PlayerColumns(const Recordset& rs, int weeks)
      : YtdPoints(rs.Fields(YtdPointsField)), YtdTeams(rs.Fields(YtdTeamsField)),
        WeeksPlayed(rs.Fields(WeeksPlayedField)) {
    for (int week = 1; week <= weeks; ++week)
      Weeks.push_back({rs.Fields(WeekPointsColumn(week)), rs.Fields(WeekTeamsColumn(week)),
                       rs.Fields(TieBreakerColumn(week))});
  }
};

std::vector<StatsPlayer> ReadPlayers(Database& db, int weeks) {
  Recordset rs = db.OpenRecordset("SELECT * FROM " + QuoteName(std::string(WeekTotalsTable)), dbOpenSnapshot);
  std::vector<StatsPlayer> players;
  if (rs.Eof()) return players;
  const RecordsetField player = rs.Fields(PlayerField);
  std::optional<PlayerColumns> columns;  // at the first named row: a missing column fails where it always did
  for (; !rs.Eof(); rs.MoveNext()) {
    StatsPlayer p;
    p.Player = player.Value().ToText();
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

bool IsFixedField(const std::string& name) {
  for (const char* fixed : {RowField, VisitorField, HomeField, WinnerField})
    if (vb::SameText(name, fixed)) return true;
  return false;
}

std::vector<StatsGame> ReadGames(Database& db, const std::string& table) {
  Recordset rs = db.OpenRecordset("SELECT * FROM " + QuoteName(table) + " WHERE " + QuoteName(RowField) +
                                      " >= ? AND " + QuoteName(RowField) + " <= ? ORDER BY " + QuoteName(RowField),
                                  dbOpenSnapshot, {int(FirstGameRecord), int(LastGameRecord)});
  std::vector<int> pickFields;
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

StatsWeek ReadWeek(Database& db, int week, bool withTeams) {
  const std::string table = WeekTableName(week);
  StatsWeek w;
  w.Saved = HoldsSavedMarker(db, table);
  if (withTeams && w.Saved) w.Games = ReadGames(db, table);
  return w;
}

std::vector<std::string> ReadTeams(Database& db) {
  Recordset rs = db.OpenRecordset("SELECT " + QuoteName(TeamField) + " FROM " + QuoteName(std::string(TeamsTable)),
                                  dbOpenSnapshot);
  std::vector<std::string> teams;
  for (; !rs.Eof(); rs.MoveNext()) {
    std::string team = rs.Fields(TeamField).Value().ToText();
    if (!team.empty()) teams.push_back(std::move(team));
  }
  SortNames(teams);
  return teams;
}

}  // namespace

WeekEntry StatsPlayer::EntryOf(int week) const {
  return {Player, Points[week - 1], Teams[week - 1], Distance[week - 1], YtdPoints, YtdTeams};
}

std::vector<WeekEntry> SeasonStatsSource::PlayersOf(int week, bool byTeams) const {
  std::vector<WeekEntry> entries;
  for (const StatsPlayer& p : Players)
    if ((byTeams ? p.Teams : p.Points)[week - 1] >= 0) entries.push_back(p.EntryOf(week));
  return entries;
}

bool SeasonStatsSource::Counted(int week, bool byTeams) const {
  if (!Week(week).Saved) return false;
  for (const StatsPlayer& p : Players)
    if ((byTeams ? p.Teams : p.Points)[week - 1] >= 0) return true;
  return false;
}

SeasonStatsSource ReadSeasonStatsSource(Database& db, int weeks, bool withTeams) {
  SeasonStatsSource source;
  source.WeekCount = weeks;
  source.Players = ReadPlayers(db, weeks);
  for (int week = 1; week <= weeks; ++week) source.Weeks.push_back(ReadWeek(db, week, withTeams));
  if (withTeams) source.Teams = ReadTeams(db);
  return source;
}

}  // namespace vd
