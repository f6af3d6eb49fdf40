#pragma once
// The WeekTotals rows of an open recordset by player name, found as the criterion "Player = name" finds them (the
// first in the recordset's order, names compared in the general sort order), without a query for each player.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dao/recordset.h"

namespace vb::dao {
class Database;
}

namespace vd {

class PlayerRows {
public:
  // Reads the players of every record; the recordset is then on no record in particular.
  explicit PlayerRows(vb::dao::Recordset& totals);

  // Makes the player's row the current record; false, with the current record as it was, when he has none.
  bool Find(const std::string& player);

private:
  std::optional<int> PositionOf(const std::string& player) const;
  struct SortOrderLess {
    bool operator()(std::string_view a, std::string_view b) const;
  };
  vb::dao::Recordset& totals_;
  std::map<std::string, int, SortOrderLess> positions_;  // name -> the absolute position of his first record
  // Each name as stored -> the position Find gives it: a name asked for as it is stored is found without comparing.
  std::unordered_map<std::string, int> stored_;
};

// The WeekTotals columns week n's load, standings and totals list read and write.
std::vector<std::string> WeekTotalsColumns(int week);

// The WeekTotals rows open as a dynaset of the columns week n's load, standings and totals list read and write, with
// their players' rows found: a load reads and writes through it and lends it to the tie-breaker standings and the
// totals list that follow, so a load reads the table once, and of a season's weeks only its own.
struct WeekTotalsRows {
  WeekTotalsRows(vb::dao::Database& db, int week);
  WeekTotalsRows(const WeekTotalsRows&) = delete;
  WeekTotalsRows& operator=(const WeekTotalsRows&) = delete;
  vb::dao::Recordset rows;
  PlayerRows players;
};

}  // namespace vd
