#pragma once
// PlayerOrder: the orders the player columns can be put in, as both Position By menus index them and the setting
// PositionNo stores them, and the statement that reads the week's players in each order.

#include <optional>
#include <string>
#include <vector>

namespace vb::dao {
class Database;
}

namespace vd {

enum PlayerOrder {
  OrderAToZ = 0,
  OrderZToA = 1,
  OrderPoints = 3,
  OrderTeams = 4,
  OrderYtdPoints = 6,
  OrderYtdTeams = 7,
  OrderLastWeek = 9,
  OrderBlankPicks = 10,
};

// The week's players ('On' in WeekTotals) in the order, week being the shown week's number; distanceFirst when the
// tie-breaker distance decides equal points before the teams. Nothing for an index that orders by no query (the
// menus' separators, OrderBlankPicks, anything past it).
std::optional<std::string> PlayerOrderStatement(int order, int week, bool distanceFirst);

// The names of the week's players as PlayerOrderStatement orders them; nothing for an order of no query.
std::optional<std::vector<std::string>> PlayersInOrder(vb::dao::Database& db, int order, int week, bool distanceFirst);

}  // namespace vd
