#include "totals/season_stats_source.h"

#include <algorithm>

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"

namespace vd {
namespace {

using namespace vb::dao;

int IntOf(const Recordset& rs, const std::string& field) {
  return static_cast<int>(rs.Fields(field).Value().ToInteger());
}

std::vector<StatsPlayer> ReadPlayers(Database& db, int weeks) {
  Recordset rs = db.OpenRecordset("SELECT * FROM " + QuoteName(std::string(WeekTotalsTable)), dbOpenSnapshot);
  std::vector<StatsPlayer> players;
  for (; !rs.Eof(); rs.MoveNext()) {
    StatsPlayer p;
    p.Player = rs.Fields(PlayerField).Value().ToText();
    if (p.Player.empty()) continue;
    p.YtdPoints = IntOf(rs, YtdPointsField);
    p.YtdTeams = IntOf(rs, YtdTeamsField);
    p.Weeks = IntOf(rs, WeeksPlayedField);
    for (int week = 1; week <= weeks; ++week) {
      p.Points.push_back(IntOf(rs, WeekPointsColumn(week)));
      p.Teams.push_back(IntOf(rs, WeekTeamsColumn(week)));
      p.Distance.push_back(static_cast<float>(rs.Fields(TieBreakerColumn(week)).Value().ToDouble()));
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
  {
    Recordset rs = db.OpenRecordset(table, dbOpenDynaset);
    rs.FindFirst(SavedWeekCriterion);
    w.Saved = !rs.NoMatch();
  }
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
