#pragma once
// The other names a team's picks may be written by: the season's Teams rows, Name1 to Name5 of each team.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/folded_text.h"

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
  // A row's aliases as they are looked for: in lower case for a search in any text (Folded), and as a picks text
  // buffer finds them (Needles, PicksTextBuffer::Needle).
  struct Row {
    std::string Team;
    std::vector<std::string> Aliases;
    std::vector<vb::FoldedPart> Folded;
    std::vector<vb::FoldedPart> Needles;
  };
  // The row whose team equals the grid's name, ignoring case; null for a team without a row.
  const Row* RowOf(const std::string& gridName) const;

private:
  std::vector<Row> rows_;
  // The row RowOf found for a grid name (-1: none), as a parse asks for the week's teams again and again.
  mutable std::unordered_map<std::string, long> found_;
};

}  // namespace vd
