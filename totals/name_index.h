#pragma once
// Where the names of a list stand, found by a name ignoring case (SameText) without comparing it with every entry.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vd {

class NameIndex {
public:
  // The Player of each row at its place in `rows`.
  template <class Rows>
  static NameIndex OfPlayers(const Rows& rows) {
    NameIndex index;
    for (std::size_t i = 0; i < rows.size(); ++i) index.Add(rows[i].Player, i);
    return index;
  }

  void Add(const std::string& name, std::size_t place);
  // The first or the last place added whose name is the same as `name` ignoring case.
  std::optional<std::size_t> First(const std::string& name) const;
  std::optional<std::size_t> Last(const std::string& name) const;

private:
  struct NameOrder {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  using Entries = std::vector<std::pair<std::string, std::size_t>>;
  // The names that sort alike, each with its place, in the order added; SameText decides among them.
  std::map<std::string, Entries, NameOrder> alike_;
};

}  // namespace vd
