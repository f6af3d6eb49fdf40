#pragma once
// The totals list under the grid: the shown week's ranking, the year to date, week by week, one player's weeks.

namespace vd {

class FrmVandreth;

// TotalsListKind values.
enum TotalsListKindValue { CurrentWeekTotals = 0, YearToDateTotals = 1, WeekByWeekTotals = 2, PlayerWeekTotals = 3 };

class TotalsList {
public:
  explicit TotalsList(FrmVandreth& w) : w_(w) {}
  // Kind's value on entry is ignored; the view derived from the caption of LblPlayer(1) is written back.
  void FillTotalsList(int& Kind);

private:
  FrmVandreth& w_;
};

}  // namespace vd
