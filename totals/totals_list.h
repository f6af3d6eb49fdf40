#pragma once
// The totals list under the grid: the shown week's ranking, the year to date, week by week, one player's weeks.

#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_fill.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "totals/rankings.h"

namespace vd {

// The first tie breaker the Options window shows now: "Total &Score" selected, or the teams.
FirstTieBreaker LiveTieOrder(const WeekStateRole& w);

// The list's tail by the view's report state: one blank row while the report is open, else (for a list of more
// than one row) blank, MakeReportRow, blank; the year to date's ranked view writes its report row with one
// leading blank.
void AppendListTail(WindowRoles<TotalsListRole, WindowHooksRole> w, TotalsListKindValue kind, bool oneBlankReportText);

class TotalsList : public TotalsListFill {
public:
  explicit TotalsList(
      WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w)
      : w_(w) {}
  // Kind's value on entry is ignored; the view derived from the caption of LblPlayer(1) is written back.
  void FillTotalsList(TotalsListKindValue& Kind) override;
  void FillTotalsListWith(TotalsListKindValue& Kind, WeekTotalsRows& shownWeek) override;

private:
  // shownWeek: the shown week's rows the caller has open, or null for the file's.
  TotalsListKindValue Fill(bool cancelRefill, WeekTotalsRows* shownWeek);
  void FillCurrentWeek(WeekTotalsRows* shownWeek);
  void FillYearToDate();
  void AddTail(TotalsListKindValue kind);
  // Esc or a failure with Esc pending: the shown week's ranking instead, filled once.
  void CancelToCurrentWeek(WeekTotalsRows* shownWeek);
  void Failed(bool cancelRefill, WeekTotalsRows* shownWeek);

  WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w_;
};

}  // namespace vd
