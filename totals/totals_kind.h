#pragma once
// Which view the caption of the totals list names, with the fallbacks that turn an unknown caption into one.

#include <string>
#include <vector>

#include "app/window/mailbox_words.h"  // the captions that name the views
#include "app/window/totals_list_fill.h"

namespace vd {

struct TotalsViewChoice {
  TotalsListKindValue Kind = TotalsListKindValue::CurrentWeekTotals;
  std::string Caption;     // what the caption must read now (the given one when it named a view)
  int PlayerItemIndex = 0; // the index of the player's item for one player's weeks, else 0 (or as given)
};

// `playerItems` holds the captions of MnuListP(2), MnuListP(3), ... in order; `itemIndex` is PlayerItemIndex,
// kept by the three fixed captions.
TotalsViewChoice ChooseTotalsView(const std::string& caption, const std::string& weekText,
                                  const std::vector<std::string>& playerItems, int itemIndex);

}  // namespace vd
