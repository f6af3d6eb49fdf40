/*
 * Finds where a name stands among the names added, ignoring case. The map's NameOrder puts names
 * that NameBefore cannot tell apart under one key, and First or Last scans only that key's short
 * list with SameText, from the front or from the back.
 */
#include "totals/name_index.h"

#include "platform/text/search.h"
#include "totals/rankings.h"

namespace vd {

// Names that SameText takes for one sort alike, so each is found among the few of its own sort place.
bool NameIndex::NameOrder::operator()(const std::string& a, const std::string& b) const { return NameBefore(a, b); }

NameIndex NameIndex::OfNames(const std::vector<std::string>& names) {
  NameIndex index;
  for (std::size_t i = 0; i < names.size(); ++i) index.Add(names[i], i);
  return index;
}

// The first name of a group becomes its key; later alike names join its list in the order added.
void NameIndex::Add(const std::string& name, std::size_t place) { alike_[name].emplace_back(name, place); }

std::optional<std::size_t> NameIndex::First(const std::string& name) const {
  const auto found = alike_.find(name);
  if (found == alike_.end()) return std::nullopt;
  for (const auto& [entry, place] : found->second)
    if (vb::SameText(entry, name)) return place;
  return std::nullopt;
}

std::optional<std::size_t> NameIndex::Last(const std::string& name) const {
  const auto found = alike_.find(name);
  if (found == alike_.end()) return std::nullopt;
  for (auto it = found->second.rbegin(); it != found->second.rend(); ++it)
    if (vb::SameText(it->first, name)) return it->second;
  return std::nullopt;
}

}  // namespace vd
