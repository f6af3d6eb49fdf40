/*
 * Holds each team's aliases from the season's Teams rows, with their lowercase and needle forms
 * made once, when the row is added. RowOf finds a row by its team name, ignoring case, and caches
 * the answer, misses included, so the parse's repeated lookups skip the scan; Of returns only that
 * row's aliases.
 */
#include "picks/team_aliases.h"

#include <algorithm>

#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/search.h"
#include "store/season_schema.h"
#include "store/season_teams.h"

namespace vd {

TeamAliases TeamAliases::Read(vb::dao::Database& season, bool aliasOption) {
  TeamAliases found;
  // With the alias option on, each row brings TeamAliasCount names; with it off, one.
  for (TeamRow& row : ReadTeamRows(season, aliasOption ? TeamAliasCount : 1))
    found.Add(std::move(row.Team), std::move(row.Aliases));
  return found;
}

void TeamAliases::Add(std::string team, std::vector<std::string> aliases) {
  std::vector<vb::FoldedPart> folded(aliases.begin(), aliases.end());
  std::vector<vb::FoldedPart> needles;
  needles.reserve(aliases.size());
  for (const std::string& alias : aliases) needles.push_back(vb::PicksTextBuffer::Needle(alias));
  rows_.push_back({std::move(team), std::move(aliases), std::move(folded), std::move(needles)});
  // The cache is cleared because a name cached as a miss may match the row just added.
  found_.clear();
}

const TeamAliases::Row* TeamAliases::RowOf(const std::string& gridName) const {
  auto known = found_.find(gridName);
  if (known == found_.end()) {
    const auto row =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return vb::SameText(r.Team, gridName); });
    // An index is cached, not a pointer, because rows_ may reallocate when later rows are added.
    known = found_.emplace(gridName, row == rows_.end() ? -1L : static_cast<long>(row - rows_.begin())).first;
  }
  return known->second < 0 ? nullptr : &rows_[static_cast<std::size_t>(known->second)];
}

const std::vector<std::string>* TeamAliases::Of(const std::string& gridName) const {
  const Row* row = RowOf(gridName);
  return row ? &row->Aliases : nullptr;
}

}  // namespace vd
