#pragma once
// Switching the shown week: the change of the week list's selection.

namespace vd {

class FrmVandreth;

// The week list's click: unless the WeekChangeGuard is up or the list shows the shown week still, the week left is
// settled as the user answers (saved, dropped or kept) and the chosen week is loaded and remembered.
void SwitchToListedWeek(FrmVandreth& w);

}  // namespace vd
