/*
 * Both overloads first let ShowWeekTotalsUnlessYtd set the list's view, then refill the list. The
 * second overload also hands over the caller's open WeekTotals rows.
 */
#include "app/window/totals_list_fill.h"

#include "app/window/mailbox_words.h"

namespace vd {

void RefillTotalsForShownWeek(WindowRoles<WeekStateRole, TotalsListRole> w) {
  ShowWeekTotalsUnlessYtd(w);
  // Only a starting value: the fill ignores it and writes back the view read from the caption.
  TotalsListKindValue kind = TotalsListKindValue::CurrentWeekTotals;
  w.totals().FillTotalsList(kind);
}

void RefillTotalsForShownWeek(WindowRoles<WeekStateRole, TotalsListRole> w, WeekTotalsRows& shownWeek) {
  ShowWeekTotalsUnlessYtd(w);
  TotalsListKindValue kind = TotalsListKindValue::CurrentWeekTotals;
  w.totals().FillTotalsListWith(kind, shownWeek);
}

}  // namespace vd
