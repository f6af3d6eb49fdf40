/*
 * Reads the season once into a SeasonStatsSource and answers, for each week, which players took
 * part and whether the week counts. Week n maps to index n - 1 of each player's Points and Teams.
 */
#include "totals/season_stats_source.h"


#include "platform/dao/dao.h"
#include "store/season_teams.h"
#include "totals/season_totals.h"

namespace vd {
namespace {

using namespace vb::dao;

std::vector<std::string> ReadTeams(Database& db) {
  std::vector<std::string> teams = ReadTeamNames(db);
  SortNames(teams);
  return teams;
}

}  // namespace

std::vector<WeekEntry> SeasonStatsSource::PlayersOf(int week, bool byTeams) const {
  std::vector<WeekEntry> entries;
  for (const StatsPlayer& p : Players)
    if ((byTeams ? p.Teams : p.Points)[week - 1] >= 0) entries.push_back(p.EntryOf(week));
  return entries;
}

bool SeasonStatsSource::Counted(int week, bool byTeams) const {
  // An unsaved week never counts, whatever values its rows hold.
  if (!Week(week).Saved) return false;
  for (const StatsPlayer& p : Players)
    if ((byTeams ? p.Teams : p.Points)[week - 1] >= 0) return true;
  return false;
}

SeasonStatsSource ReadSeasonStatsSource(Database& db, int weeks, bool withTeams) {
  SeasonStatsSource source;
  source.WeekCount = weeks;
  source.Players = ReadStatsPlayers(db, weeks);
  for (int week = 1; week <= weeks; ++week) source.Weeks.push_back(ReadStatsWeek(db, week, withTeams));
  // Teams are read and name-sorted only when the picked-team statistics ask for them.
  if (withTeams) source.Teams = ReadTeams(db);
  return source;
}

}  // namespace vd
