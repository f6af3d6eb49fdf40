#pragma once
// The totals list under the grid: the shown week's ranking, the year to date, week by week, one player's weeks.

#include <functional>
#include <string>
#include <vector>

#include "app/totals_list_fill.h"
#include "totals/rankings.h"

namespace vd {

class FrmVandreth;

// One week as one player's weeks list it: the place shown in his row and the values behind it.
struct ListedWeek {
  int Week = 0;
  int Place = 0;
  WeekEntry Entry;
};

class TotalsList : public TotalsListFill {
public:
  explicit TotalsList(FrmVandreth& w) : w_(w) {}
  // Kind's value on entry is ignored; the view derived from the caption of LblPlayer(1) is written back.
  void FillTotalsList(int& Kind) override;

  // Appends one player's statistics rows behind his listed weeks; unset, his weeks end the list.
  std::function<void(const std::string& player, const std::vector<ListedWeek>& weeks)> StatsBlock;

private:
  int Fill(bool cancelRefill);
  void FillCurrentWeek();
  void FillYearToDate();
  void FillWeekByWeek();
  void FillPlayerWeeks();
  // Appends week n's block of every player's week-by-week list.
  void AddWeekBlock(int week);
  // The week's ranking over the rows with a name, as the week-by-week views rank it.
  std::vector<WeekEntry> RankedWeek(int week);
  void AddTail(int kind);
  void StartList(double firstColumnPoints);
  // Esc or a failure with Esc pending: the shown week's ranking instead, filled once.
  void CancelToCurrentWeek();
  void Failed(bool cancelRefill);
  FirstTieBreaker TieOrder() const;

  FrmVandreth& w_;
};

}  // namespace vd
