#include "store/week_store.h"

#include "app/main_window.h"

namespace vd {

void WeekStore::SaveLoadWeek(int Mode) { (void)Mode; }

}  // namespace vd
