#pragma once
// How one game row's pick is found in a player's picks text: which team he took and whether a point value was
// found for it. The values given so far travel from row to row, so that each is given once in the column.

#include <array>
#include <string>
#include <vector>

#include "grid/week/week_grid_layout.h"

namespace vb {
class PicksTextBuffer;
}

namespace vd {

// A row of a game in the week grid, FirstGameRow to LastGameRow.
using GameRow = int;

class TeamAliases;
class SearchedTeams;

// The values of one column: those still free, tried from the end (the largest first), and those given, in order.
struct PointValues {
  std::vector<int> FreeValues;
  std::vector<int> UsedValues;
  int ValueCount = 0;  // the number of games when the parse began
  // The game number of every game row with a visitor, in row order.
  static PointValues ForVisitors(const std::array<std::string, MaxGamesPerWeek>& visitors);
  void Accept(int value);
};

// The week's teams as the grid shows them, by game row.
struct WeekGames {
  std::array<std::string, MaxGamesPerWeek> Visitor;
  std::array<std::string, MaxGamesPerWeek> Home;
  const std::string& VisitorOf(GameRow row) const { return Visitor[static_cast<std::size_t>(row - FirstGameRow)]; }
  const std::string& HomeOf(GameRow row) const { return Home[static_cast<std::size_t>(row - FirstGameRow)]; }
};

// What one parse searches with.
struct PicksSearch {
  vb::PicksTextBuffer& Text;
  const WeekGames& Games;
  const TeamAliases& Aliases;
  PointValues& Values;
  // The visitor pass refuses a one-digit value beside a bracket; a batch reads without that rule.
  bool BracketRule = true;
  // The week's teams made ready once for many texts (null: made for this text).
  const SearchedTeams* Teams = nullptr;
};

// What a row's search found: its pick cell left as it is, emptied, or given a team.
struct RowPick {
  enum Outcome { Untouched, Emptied, Picked };
  Outcome Result = Untouched;
  std::string Team;
  // A value was accepted for the team: the text's selection holds its digits.
  bool ValueAccepted = false;
};

// A game row's pick as its column takes it: what the search found, and for a picked team its points.
struct ColumnPick {
  RowPick::Outcome Result = RowPick::Untouched;
  std::string Team;
  std::string Points;
};

// Every game row's pick in row order; each accepted value is blanked in the text before the next row is searched.
std::array<ColumnPick, MaxGamesPerWeek> ReadColumnPicks(PicksSearch& search);

}  // namespace vd
