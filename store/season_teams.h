#pragma once
// The season's Teams rows: each team and the other names its picks may be written by (Name1 to Name5).

#include <string>
#include <vector>

namespace vb::dao {
class Database;
}

namespace vd {

struct TeamRow {
  std::string Team;
  std::vector<std::string> Aliases;  // Name1 on, up to the first Null or empty one
};

// Every Teams row with a team, in the table's order, with at most `aliases` of its aliases. A season without Teams
// fails with error 3078.
std::vector<TeamRow> ReadTeamRows(vb::dao::Database& db, int aliases);

// The non-empty Team of every Teams row, in the table's order.
std::vector<std::string> ReadTeamNames(vb::dao::Database& db);

}  // namespace vd
