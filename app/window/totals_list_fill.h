#pragma once
// The totals list as the subsystems beneath it reach it: the view kinds and the fill. totals/ implements it; the
// wiring hands the window the one object, so a save that refills the list never links the totals library.

#include "app/window/totals_list_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

struct WeekTotalsRows;

// The views the caption TotalsListKind names.
enum class TotalsListKindValue { CurrentWeekTotals = 0, YearToDateTotals = 1, WeekByWeekTotals = 2, PlayerWeekTotals = 3 };

class TotalsListFill {
public:
  virtual ~TotalsListFill() = default;
  // Kind's value on entry is ignored; the view derived from the caption of LblPlayer(1) is written back.
  virtual void FillTotalsList(TotalsListKindValue& Kind) = 0;
  // The same, where the caller has the shown week's WeekTotals rows open already (a week load, which has just
  // written through them): the shown week's ranking may read them instead of the file.
  virtual void FillTotalsListWith(TotalsListKindValue& Kind, WeekTotalsRows& shownWeek) {
    (void)shownWeek;
    FillTotalsList(Kind);
  }
};

// After the shown week or its players changed: unless the totals list shows the year to date it is set to show the
// week the week list names, and it is refilled.
void RefillTotalsForShownWeek(WindowRoles<WeekStateRole, TotalsListRole> w);
// The same over the shown week's WeekTotals rows the caller has open.
void RefillTotalsForShownWeek(WindowRoles<WeekStateRole, TotalsListRole> w, WeekTotalsRows& shownWeek);

}  // namespace vd
