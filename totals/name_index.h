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
  // Each of `names` at its place.
  static NameIndex OfNames(const std::vector<std::string>& names);
  // Whether each row's Player is one of `names`, as a scan with SameText tells: one look-up a row.
  template <class Rows>
  static std::vector<bool> PlayersAmong(const Rows& rows, const std::vector<std::string>& names) {
    const NameIndex index = OfNames(names);
    std::vector<bool> among;
    among.reserve(rows.size());
    for (const auto& row : rows) among.push_back(index.First(row.Player).has_value());
    return among;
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
