#pragma once
// The totals list under the grid: the shown week's ranking, the year to date, week by week, one player's weeks.

#include <string>

#include "app/window/totals_list_fill.h"
#include "totals/rankings.h"

namespace vd {

class FrmVandreth;

// The first tie breaker the Options window shows now: "Total &Score" selected, or the teams.
FirstTieBreaker LiveTieOrder(const FrmVandreth& w);

// The list's tail by the view's report state: one blank row while the report is open, else (for a list of more
// than one row) blank, MakeReportRow, blank; the year to date's ranked view writes its report row with one
// leading blank.
void AppendListTail(FrmVandreth& w, TotalsListKindValue kind, bool oneBlankReportText);

class TotalsList : public TotalsListFill {
public:
  explicit TotalsList(FrmVandreth& w) : w_(w) {}
  // Kind's value on entry is ignored; the view derived from the caption of LblPlayer(1) is written back.
  void FillTotalsList(TotalsListKindValue& Kind) override;
  void FillTotalsListWith(TotalsListKindValue& Kind, WeekTotalsRows& shownWeek) override;

private:
  // shownWeek: the shown week's rows the caller has open, or null for the file's.
  TotalsListKindValue Fill(bool cancelRefill, WeekTotalsRows* shownWeek);
  void FillCurrentWeek(WeekTotalsRows* shownWeek);
  void FillYearToDate();
  void FillWeekByWeek();
  void FillPlayerWeeks();
  // Appends week n's block of every player's week-by-week list.
  void AddWeekBlock(int week);
  void AddTail(TotalsListKindValue kind);
  // Esc or a failure with Esc pending: the shown week's ranking instead, filled once.
  void CancelToCurrentWeek(WeekTotalsRows* shownWeek);
  void Failed(bool cancelRefill, WeekTotalsRows* shownWeek);

  FrmVandreth& w_;
};

}  // namespace vd
