#pragma once
// The week's teams made ready for the parser's searches: each one's names folded and turned into needles once,
// however many texts are read against the week.

#include <array>
#include <string>
#include <vector>

#include "grid/week/week_grid_layout.h"
#include "picks/game_row_picks.h"
#include "picks/picks_search.h"
#include "platform/text/folded_text.h"

namespace vd {

class TeamAliases;

// A team's names as the conflict test looks for them: its key (the characters that tell teams apart) and its
// aliases, in lower case; and as the text is searched for the team.
struct FoldedTeam {
  vb::FoldedPart Key;
  const std::vector<vb::FoldedPart>* Aliases = nullptr;
  TeamNames Names;
};

// Points into the games and the aliases it was made from, which outlive it.
class SearchedTeams {
public:
  SearchedTeams(const WeekGames& games, const TeamAliases& aliases);
  const FoldedTeam& Visitor(GameRow row) const { return visitors_[static_cast<std::size_t>(row - FirstGameRow)]; }
  const FoldedTeam& Home(GameRow row) const { return homes_[static_cast<std::size_t>(row - FirstGameRow)]; }

private:
  std::array<FoldedTeam, MaxGamesPerWeek> visitors_;
  std::array<FoldedTeam, MaxGamesPerWeek> homes_;
};

}  // namespace vd
