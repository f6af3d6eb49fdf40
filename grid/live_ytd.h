#pragma once
// A player's year to date as it would stand if the shown week were saved now: his stored season totals less what
// the shown week stored at its last save, plus what the grid scores for him now.

#include <map>
#include <string>

#include "grid/week/week_scoring.h"

namespace vb::dao {
class Database;
}

namespace vd {

class FrmVandreth;

struct TeamsAndPoints {
  int Teams = 0;
  int Points = 0;
  bool operator==(const TeamsAndPoints&) const = default;
};

// The stored values of the players of WeekTotals that a live year to date starts from, read once.
class StoredYtdTable {
public:
  // Reads every player's YTDT and YTDP and the week's stored teams and points; an absent database reads nothing.
  StoredYtdTable(vb::dao::Database* db, int week, const std::string& onlyPlayer = "");

  // The live year to date of a player whose grid column scores `week` now.
  TeamsAndPoints Live(const std::string& player, TeamsAndPoints week) const;

private:
  struct Stored {
    TeamsAndPoints Ytd;
    TeamsAndPoints Week;
  };
  std::map<std::string, Stored> rows_;  // by the lower-case name
};

// The grid's week values of a player column, against the grid's winners or those read before.
TeamsAndPoints GridWeekTotals(const FrmVandreth& w, int column);
TeamsAndPoints GridWeekTotals(const FrmVandreth& w, int column, const WeekWinners& winners);

// The live year to date of the player heading the column.
TeamsAndPoints LiveYtd(FrmVandreth& w, int column);

}  // namespace vd
