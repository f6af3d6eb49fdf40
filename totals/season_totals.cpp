/*
 * Reads the week and year-to-date rows and ranks them for the totals list. It ranks a single week,
 * every saved week together with its competition places and a name index, and the weeks one player
 * appears in.
 */
#include "totals/season_totals.h"

#include <algorithm>

#include "store/season_schema.h"

namespace vd {

std::vector<std::string> SeasonPlayerNames(vb::dao::Database& db) {
  std::vector<std::string> names;
  for (const YtdEntry& r : ReadYtdRows(db))
    if (!r.Player.empty()) names.push_back(r.Player);
  SortNames(names);
  return names;
}

std::vector<WeekEntry> RankWeek(vb::dao::Database& db, int week, FirstTieBreaker tie) {
  std::vector<WeekEntry> rows;
  for (const WeekTotalsRow& r : ReadWeekRows(db, week))
    if (!r.Entry.Player.empty()) rows.push_back(r.Entry);
  return WeekRanking(std::move(rows), tie);
}

std::vector<RankedSavedWeek> RankSavedWeeks(vb::dao::Database& db, int weeks, FirstTieBreaker tie) {
  std::vector<RankedSavedWeek> saved;
  for (int week = 1; week <= weeks; ++week) {
    const std::optional<std::vector<std::string>> fields = SavedWeekPlayers(db, week);
    // A week SavedWeekPlayers has nothing for is treated as unsaved and skipped. For a saved week,
    // the number of its fields becomes Players.
    if (!fields) continue;
    RankedSavedWeek w{week, static_cast<int>(fields->size()), RankWeek(db, week, tie), {}, {}};
    // Places and Rows are built from Ranked after it is final, so index i in each refers to the
    // same row.
    w.Places = CompetitionRank(w.Ranked);
    w.Rows = NameIndex::OfPlayers(w.Ranked);
    saved.push_back(std::move(w));
  }
  return saved;
}

std::vector<ListedWeek> PlayedWeeks(const std::vector<RankedSavedWeek>& weeks, const std::string& player) {
  std::vector<ListedWeek> played;
  for (const RankedSavedWeek& w : weeks) {
    // The player's first matching row in Ranked is used. A row whose points equal NotInWeek is
    // left out of his weeks.
    const std::optional<std::size_t> i = w.Rows.First(player);
    if (i && w.Ranked[*i].Points != NotInWeek) played.push_back({w.Week, w.Players, w.Places[*i], w.Ranked[*i]});
  }
  return played;
}

std::vector<std::string> PlayersWithMoreWeeksThan(vb::dao::Database& db, int weeks) {
  std::vector<std::string> names = NamesWithMoreWeeksThan(db, weeks);
  SortNames(names);
  return names;
}

}  // namespace vd
