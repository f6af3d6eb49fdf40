#pragma once
// What the workbooks read of WeekTotals: per player the shown week's teams, points and tie-breaker distance, his
// year to date and last week's teams and points; and the week's best tie-breaker distance.

#include <map>
#include <optional>
#include <string>

namespace vd {

class FrmVandreth;

struct StoredTotals {
  long Teams = 0, Points = 0;
  long YtdTeams = 0, YtdPoints = 0;
  double Distance = -1;
  std::optional<long> LastTeams, LastPoints;  // week n - 1, when there is one
};

class StoredTotalsLookup {
public:
  // Reads every row once; the first row of a name counts.
  StoredTotalsLookup(FrmVandreth& w, int week);
  const StoredTotals* Find(const std::string& player) const;

private:
  std::map<std::string, StoredTotals> rows_;
};

// "Tms: " + teams + "      Pts: " + points and the like: the texts built from a player's stored values.
std::string YtdBaseValue(const StoredTotals& t);

// The lowest stored distance from 0 to 999 of the week, -1 when there is none or the tie breaker has no result.
double BestDistance(FrmVandreth& w, int week);

}  // namespace vd
