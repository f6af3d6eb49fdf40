#pragma once
// The weeks a picks text is read against when the parser is fuzzed and when its results over the seeds are checked:
// a full week and one with an empty slot, their teams with the aliases schedule files carry.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "grid/week/week_grid_layout.h"
#include "picks/game_row_picks.h"
#include "picks/team_aliases.h"
#include "picks/searched_teams.h"

namespace vd::fuzz {

struct PicksWeek {
  WeekGames Games;
  TeamAliases Aliases;
  // As the picks files window reads (on), or as the batch does (off).
  bool BracketRule = true;
  // The teams made ready once for every text read against the week, as they point into it.
  std::unique_ptr<const SearchedTeams> Teams;
};

// All 17 games, read as the picks files window reads.
const PicksWeek& FullWeek();
// 14 game rows, the seventh an empty slot, read as the batch reads.
const PicksWeek& WeekWithSlot();

// What the parser reads from one text against a week.
struct PicksRead {
  std::array<ColumnPick, MaxGamesPerWeek> Picks;
  std::optional<std::string> Guess;
  std::set<int> WeekValues;  // the values the week's games give
  long LengthBefore = 0;     // the text buffer's length before and after the picks were taken from it
  long LengthAfter = 0;
};

// The text (already decoded) into a player's column: the picks of every game row, then the guess.
PicksRead ReadPicksText(const PicksWeek& week, const std::string& text);

}  // namespace vd::fuzz
