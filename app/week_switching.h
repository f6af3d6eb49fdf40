#pragma once
// Switching the shown week: the change of the week list's selection and the left week's player column order.

#include <string>

namespace vd {

class FrmVandreth;

// The week list's click: unless the WeekChangeGuard is up or the list shows the shown week still, the week left is
// settled as the user answers (saved, dropped or kept) and the chosen week is loaded and remembered.
void SwitchToListedWeek(FrmVandreth& w);

// The week table's player fields take the order of the grid's named player columns (column c, position c + 1);
// a header without a field is skipped. The grid must still show that week.
void StoreColumnOrder(FrmVandreth& w, const std::string& weekTable);

}  // namespace vd
