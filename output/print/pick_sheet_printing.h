#pragma once
// The pick sheet on paper: the page the window shows, or every page from the first, in landscape.

#include "output/print/pick_sheet_page.h"

namespace vd {

// ThisPageOnly 1 prints `shown`; 0 prints every page, numbered within the job. A failure drops the job and says so.
void PrintPickSheet(const SheetWeek& week, const SheetPage& shown, int ThisPageOnly);

}  // namespace vd
