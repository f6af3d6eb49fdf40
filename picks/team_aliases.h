#pragma once
// The other names a team's picks may be written by: the season's Teams rows, Name1 to Name5 of each team.

#include <string>
#include <vector>

namespace vb::dao {
class Database;
}

namespace vd {

class TeamAliases {
public:
  // Every Teams row with a team, its aliases in order up to the first Null or empty one; with the alias option
  // off only Name1. A season without Teams fails with error 3078.
  static TeamAliases Read(vb::dao::Database& season, bool aliasOption);

  void Add(std::string team, std::vector<std::string> aliases);
  // The aliases of the row whose team equals the grid's name, ignoring case; null for a team without a row.
  const std::vector<std::string>* Of(const std::string& gridName) const;

private:
  struct Row {
    std::string Team;
    std::vector<std::string> Aliases;
  };
  std::vector<Row> rows_;
};

}  // namespace vd
