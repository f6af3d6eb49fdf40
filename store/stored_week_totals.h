#pragma once
// What the workbooks read of WeekTotals: per player a week's teams, points and tie-breaker distance, his year to date
// and the week before's teams and points; and the week's lowest stored distance.

#include <map>
#include <optional>
#include <string>

namespace vb::dao {
class Database;
}

namespace vd {

struct StoredTotals {
  long Teams = 0, Points = 0;
  long YtdTeams = 0, YtdPoints = 0;
  double Distance = -1;
  std::optional<long> LastTeams, LastPoints;  // week n - 1, when there is one
};

class StoredTotalsLookup {
public:
  // Reads every row once; the first row of a name counts.
  StoredTotalsLookup(vb::dao::Database& db, int week);
  const StoredTotals* Find(const std::string& player) const;

private:
  std::map<std::string, StoredTotals> rows_;
};

// The lowest distance of week n above -1 and under 1000; none when no row has one.
std::optional<double> LowestStoredDistance(vb::dao::Database& db, int week);

}  // namespace vd
