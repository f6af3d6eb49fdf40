/*
 * Builds an ORDER BY statement over WeekTotals for each menu order, reading the week's 'On'
 * players, and for the year-to-date orders only those with a YTDP of zero or more. The week's
 * columns are named through the schema helpers, so one statement serves any week number.
 * PlayersInOrder runs the statement and collects the player names in the order of its rows.
 */
#include "store/player_order.h"

#include <vector>

#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace vd {

namespace {

constexpr const char* WeekPlayersBase = "SELECT * FROM [WeekTotals] WHERE [Current] = 'On'";
constexpr const char* YearToDateBase = "SELECT * FROM [WeekTotals] WHERE [YTDP] >= 0 AND [Current] = 'On'";

std::string Bracketed(const std::string& column) { return "[" + column + "]"; }

std::string Statement(const char* base, const std::vector<std::string>& keys) {
  std::string clause;
  // Keys are joined with commas in the order given: {"[Player] ASC"} gives the base followed by "
  // ORDER BY [Player] ASC;".
  for (const std::string& key : keys) clause += (clause.empty() ? "" : ", ") + key;
  return std::string(base) + " ORDER BY " + clause + ";";
}

// The week's result first: points, then distance and teams in the tie option's order, then the year to date.
std::vector<std::string> PointsKeys(int week, bool distanceFirst) {
  const std::string points = Bracketed(WeekPointsColumn(week)) + " DESC";
  const std::string distance = Bracketed(TieBreakerColumn(week)) + " ASC";
  const std::string teams = Bracketed(WeekTeamsColumn(week)) + " DESC";
  // Every list ends with the player's name, so players tied on all the numbers still fall back to
  // name order.
  if (distanceFirst) return {points, distance, teams, "[YTDP] DESC", "[YTDT] DESC", "[Player]"};
  return {points, teams, distance, "[YTDP] DESC", "[YTDT] DESC", "[Player]"};
}

}  // namespace

std::optional<std::string> PlayerOrderStatement(int order, int week, bool distanceFirst) {
  switch (order) {
    case OrderAToZ: return Statement(WeekPlayersBase, {"[Player] ASC"});
    case OrderZToA: return Statement(WeekPlayersBase, {"[Player] DESC"});
    case OrderPoints: return Statement(WeekPlayersBase, PointsKeys(week, distanceFirst));
    case OrderTeams:
      // Teams first, then points; here distance always comes before the year-to-date teams, which
      // come before the year-to-date points, whatever the tie option.
      return Statement(WeekPlayersBase, {Bracketed(WeekTeamsColumn(week)) + " DESC",
                                         Bracketed(WeekPointsColumn(week)) + " DESC",
                                         Bracketed(TieBreakerColumn(week)) + " ASC", "[YTDT] DESC", "[YTDP] DESC",
                                         "[Player]"});
    case OrderYtdPoints: return Statement(YearToDateBase, {"[YTDP] DESC", "[YTDT] DESC", "[Player]"});
    case OrderYtdTeams: return Statement(YearToDateBase, {"[YTDT] DESC", "[YTDP] DESC", "[Player]"});
    case OrderLastWeek:
      // Week 1 has no week before it.
      if (week <= 1) return PlayerOrderStatement(OrderAToZ, week, distanceFirst);
      // Last week's ranking: with week 5 shown, these are week 4's points keys.
      return Statement(WeekPlayersBase, PointsKeys(week - 1, distanceFirst));
    // Every index not listed, such as 2, 5, 8 or OrderBlankPicks, gets no statement.
    default: return std::nullopt;
  }
}

std::optional<std::vector<std::string>> PlayersInOrder(vb::dao::Database& db, int order, int week, bool distanceFirst) {
  const std::optional<std::string> statement = PlayerOrderStatement(order, week, distanceFirst);
  if (!statement) return std::nullopt;
  std::vector<std::string> names;
  // A snapshot is enough, since the names are only read.
  vb::dao::Recordset rows = db.OpenRecordset(*statement, vb::dao::dbOpenSnapshot);
  for (; !rows.Eof(); rows.MoveNext()) names.push_back(rows.Fields(PlayerField).Value().ToText());
  return names;
}

}  // namespace vd
