#pragma once
// A player's year to date, reckoned two ways that agree while the file is consistent. The saved year to date, which
// a save writes, adds up every week he played as the file holds it. The live year to date, which the grid shows while
// the shown week is edited, is his stored year to date with the grid's week in place of what the week stored at its
// last save: it reads one row, not every week, each time a cell changes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
// Every row's week values are read once; a sum then adds them up in memory as the database's sum statement would,
// with the current record's values read afresh. The save writes only the rows whose sums it takes, each just before.
class SavedYearToDate {
public:
  // Reads the rows of the whole table `totals`, which is then on no record in particular.
  SavedYearToDate(vb::dao::Database& db, vb::dao::Recordset& totals, int weeks);

  // The database's sum, over the player's rows, of the weeks 1 to `weeks` whose value (Week nT or Week nP, as
  // `column` names it) on the current record of `totals` is 0 or more; 0 when there is none.
  int Of(const std::string& player, std::string (*column)(int));

private:
  // A week's field of the totals row, its place among the rows' values and its name.
  struct WeekField {
    vb::dao::RecordsetField field;
    int index;
    std::string name;
  };
  const WeekField& WeekFieldOf(std::string (*column)(int), int week);
  std::optional<std::int64_t> SumInMemory(const std::vector<int>& rows, const std::vector<int>& columns) const;
  struct SortOrderLess {
    bool operator()(std::string_view a, std::string_view b) const;
  };

  vb::dao::Database& db_;
  vb::dao::Recordset& totals_;
  int weeks_;
  std::map<std::string (*)(int), std::vector<WeekField>> weekFields_;  // of the recordset the first sum read
  std::vector<std::vector<vb::Variant>> values_;                      // by absolute position, then field
  std::map<std::string, std::vector<int>, SortOrderLess> rowsOf_;     // the positions of each name's rows
};

// The sum statement itself: over the player's rows, the named columns added up, a row with a Null among them left
// out; 0 when no row counts.
int SumOfColumns(vb::dao::Database& db, const std::string& player, const std::vector<std::string>& columns);

}  // namespace vd
