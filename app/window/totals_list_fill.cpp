#include "app/window/totals_list_fill.h"

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"

namespace vd {

void RefillTotalsForShownWeek(FrmVandreth& w) {
  ShowWeekTotalsUnlessYtd(w);
  TotalsListKindValue kind = TotalsListKindValue::CurrentWeekTotals;
  w.totals().FillTotalsList(kind);
}

void RefillTotalsForShownWeek(FrmVandreth& w, WeekTotalsRows& shownWeek) {
  ShowWeekTotalsUnlessYtd(w);
  TotalsListKindValue kind = TotalsListKindValue::CurrentWeekTotals;
  w.totals().FillTotalsListWith(kind, shownWeek);
}

}  // namespace vd
