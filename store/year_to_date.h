#pragma once
// A player's year to date, reckoned two ways that agree while the file is consistent. The saved year to date, which
// a save writes, adds up every week he played as the file holds it. The live year to date, which the grid shows while
// the shown week is edited, is his stored year to date with the grid's week in place of what the week stored at its
// last save: it reads one row, not every week, each time a cell changes.

#include <map>
#include <string>
#include <vector>

#include "platform/dao/recordset.h"

namespace vb::dao {
class Database;
}

namespace vd {

struct TeamsAndPoints {
  int Teams = 0;
  int Points = 0;
  bool operator==(const TeamsAndPoints&) const = default;
};

// The stored values of the players of WeekTotals that a live year to date starts from, read once.
class LiveYearToDate {
public:
  // Reads every player's YTDT and YTDP and the week's stored teams and points (only the player's, when one is named);
  // an absent database reads nothing.
  LiveYearToDate(vb::dao::Database* db, int week, const std::string& onlyPlayer = "");

  // The live year to date of a player whose grid column scores `week` now.
  TeamsAndPoints Live(const std::string& player, TeamsAndPoints week) const;

private:
  struct Stored {
    TeamsAndPoints Ytd;
    TeamsAndPoints Week;
  };
  std::map<std::string, Stored> rows_;  // by the lower-case name
};

// The saved year to date of the players a save writes, week values read through the save's WeekTotals recordset.
class SavedYearToDate {
public:
  SavedYearToDate(vb::dao::Database& db, int weeks) : db_(db), weeks_(weeks) {}

  // The database's sum, over the player's rows, of the weeks 1 to `weeks` whose value (Week nT or Week nP, as
  // `column` names it) on the current record of `row` is 0 or more; 0 when there is none.
  int Of(vb::dao::Recordset& row, const std::string& player, std::string (*column)(int));

private:
  // A week's field of the totals row and its name as the sum statement quotes it.
  struct WeekField {
    vb::dao::RecordsetField field;
    std::string quoted;
  };
  const WeekField& WeekFieldOf(vb::dao::Recordset& row, std::string (*column)(int), int week);

  vb::dao::Database& db_;
  int weeks_;
  std::map<std::string (*)(int), std::vector<WeekField>> weekFields_;  // of the recordset the first sum read
};

}  // namespace vd
