/*
 * Ranks week rows and year-to-date rows. Ordered stable-sorts a copy by a chain of comparisons
 * that ends with the name ignoring case. SharedPlaces then gives each ranked row a place,
 * repeating the place above for a tied row. WeekRanking is paired with CompetitionRank for a week,
 * and YtdRanking with YtdPlaces for the year to date.
 */
#include "totals/rankings.h"

#include <algorithm>

#include "platform/text/search.h"

namespace vd {
namespace {

// -1, 0 or 1 for "a goes before b" when the larger value ranks first.
int Descending(int a, int b) { return a > b ? -1 : a < b ? 1 : 0; }
// The smaller Distance ranks first.
int Ascending(float a, float b) { return a < b ? -1 : a > b ? 1 : 0; }

int ByName(const std::string& a, const std::string& b) { return vb::StrComp(a, b, vb::vbTextCompare); }

// Sorted by the first rule that tells two rows apart; names differ, so the order is complete.
template <class Row, class Compare>
std::vector<Row> Ordered(std::vector<Row> rows, Compare compare) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return compare(a, b) < 0; });
  return rows;
}

// Each place is the previous row's when `same` says so, else the row's own position; all positions when
// nobody may share.
template <class Row, class Same>
std::vector<int> SharedPlaces(const std::vector<Row>& ranked, bool anyoneShares, Same same) {
  std::vector<int> places(ranked.size());
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    // For week points 45, 40, 40, 30 with equal teams and distance, the places are 1, 2, 2, 4.
    places[i] = anyoneShares && i > 0 && same(ranked[i - 1], ranked[i]) ? places[i - 1] : position;
  }
  return places;
}

}  // namespace

bool NameBefore(const std::string& a, const std::string& b) { return ByName(a, b) < 0; }

void SortNames(std::vector<std::string>& names) { std::stable_sort(names.begin(), names.end(), NameBefore); }

std::vector<WeekEntry> WeekRanking(std::vector<WeekEntry> rows, FirstTieBreaker tie) {
  return Ordered(std::move(rows), [tie](const WeekEntry& a, const WeekEntry& b) {
    const int distance = Ascending(a.Distance, b.Distance);
    const int teams = Descending(a.Teams, b.Teams);
    // The tie setting only decides whether distance or teams breaks a points tie first;
    // year-to-date points, year-to-date teams and the name follow in that order.
    for (int c : {Descending(a.Points, b.Points), tie == TotalScoreFirst ? distance : teams,
                  tie == TotalScoreFirst ? teams : distance, Descending(a.YtdPoints, b.YtdPoints),
                  Descending(a.YtdTeams, b.YtdTeams), ByName(a.Player, b.Player)})
      if (c != 0) return c;
    return 0;
  });
}

std::vector<int> CompetitionRank(const std::vector<WeekEntry>& ranked) {
  // A leader with zero or negative points turns sharing off, so every row keeps its own position.
  const int leader = ranked.empty() ? 0 : std::max(ranked.front().Points, 0);
  return SharedPlaces(ranked, leader != 0, [](const WeekEntry& above, const WeekEntry& row) {
    return row.Points == above.Points && row.Teams == above.Teams && row.Distance == above.Distance;
  });
}

std::vector<YtdEntry> YtdRanking(std::vector<YtdEntry> rows) {
  // Rows whose Weeks is -1 or less get no year-to-date place.
  std::erase_if(rows, [](const YtdEntry& r) { return r.Weeks <= -1; });
  return Ordered(std::move(rows), [](const YtdEntry& a, const YtdEntry& b) {
    for (int c : {Descending(a.YtdPoints, b.YtdPoints), Descending(a.YtdTeams, b.YtdTeams), ByName(a.Player, b.Player)})
      if (c != 0) return c;
    return 0;
  });
}

std::vector<int> YtdPlaces(const std::vector<YtdEntry>& ranked) {
  // Here any nonzero leader, a negative one too, lets tied rows share a place.
  const bool anyoneShares = !ranked.empty() && ranked.front().YtdPoints != 0;
  return SharedPlaces(ranked, anyoneShares, [](const YtdEntry& above, const YtdEntry& row) {
    return row.YtdPoints == above.YtdPoints && row.YtdTeams == above.YtdTeams;
  });
}

}  // namespace vd
