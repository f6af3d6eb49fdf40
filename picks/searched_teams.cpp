/*
 * Builds a FoldedTeam for the visitor and the home team of each game row from FirstGameRow to
 * LastGameRow. Each holds the first TeamKeyLength characters folded as its key, the name with its
 * needle and length, and pointers into the team's alias row, or nulls when it has none.
 */
#include "picks/searched_teams.h"

#include "picks/game_row_picks.h"
#include "picks/team_aliases.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

FoldedTeam Fold(const std::string& team, const TeamAliases& aliases) {
  const TeamAliases::Row* row = aliases.RowOf(team);
  return {vb::FoldedPart(vb::Left(team, TeamKeyLength)), row ? &row->Folded : nullptr,
          TeamNames{&team, vb::PicksTextBuffer::Needle(team), vb::Len(team), row ? &row->Aliases : nullptr,
                    row ? &row->Needles : nullptr}};
}

}  // namespace

SearchedTeams::SearchedTeams(const WeekGames& games, const TeamAliases& aliases) {
  for (GameRow row = FirstGameRow; row <= LastGameRow; ++row) {
    const auto game = static_cast<std::size_t>(row - FirstGameRow);
    visitors_[game] = Fold(games.VisitorOf(row), aliases);
    homes_[game] = Fold(games.HomeOf(row), aliases);
  }
}

}  // namespace vd
