#pragma once
// The WeekTotals rows as the standings read them: plain values, ranked by totals/rankings.h.

#include <string>

#include "grid/week/week_grid_layout.h"  // NoTieBreaker: no guess or no result

namespace vd {

// One WeekTotals row as a week's ranking reads it.
struct WeekEntry {
  std::string Player;
  int Points = -1;  // Week nP; -1 when nothing is stored for him in the week
  int Teams = -1;   // Week nT
  float Distance = NoTieBreaker;  // column n; NoTieBreaker ranks after every real distance
  int YtdPoints = 0;
  int YtdTeams = 0;
};

// One WeekTotals row as the year-to-date ranking reads it.
struct YtdEntry {
  std::string Player;
  int YtdPoints = 0;
  int YtdTeams = 0;
  int Weeks = 0;  // Wks
};

// A WeekTotals row with what the views filter on besides the ranking values.
struct WeekTotalsRow {
  WeekEntry Entry;
  bool CurrentOn = false;
  int Weeks = 0;
};

}  // namespace vd
