#include "totals/totals_list.h"

#include "app/main_window.h"

namespace vd {

void TotalsList::FillTotalsList(int& Kind) { Kind = CurrentWeekTotals; }

}  // namespace vd
