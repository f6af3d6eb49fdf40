/*
 * Turns the totals list's caption into a view, the caption to show and a player item index. The
 * three fixed captions keep the given index; any other caption is read as one player's weeks or
 * falls back.
 */
#include "totals/totals_kind.h"

#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

constexpr int FirstPlayerItem = 2;
constexpr long LongestPlayerText = 80;

}  // namespace

TotalsViewChoice ChooseTotalsView(const std::string& caption, const std::string& weekText,
                                  const std::vector<std::string>& playerItems, int itemIndex) {
  const std::string weekCaption = WeekTotalsCaption(weekText);
  if (vb::SameText(caption, weekCaption)) return {TotalsListKindValue::CurrentWeekTotals, caption, itemIndex};
  if (vb::SameText(caption, YearToDateCaption)) return {TotalsListKindValue::YearToDateTotals, caption, itemIndex};
  if (vb::SameText(caption, WeekByWeekCaption)) return {TotalsListKindValue::WeekByWeekTotals, caption, itemIndex};

  // Only the text behind the colon names the player, whatever stands before it.
  const long colon = vb::InStr(caption, ":");
  // A caption with no colon falls back to the current week's caption.
  if (colon == 0) return {TotalsListKindValue::CurrentWeekTotals, weekCaption, 0};
  // Mid from colon + 2 skips ": ". With "Weeks: Ann" the colon is at 6, and reading from 8 gives
  // "Ann", up to 80 characters.
  const std::string player = vb::Trim(vb::Mid(caption, colon + 2, LongestPlayerText));
  for (std::size_t i = 0; i < playerItems.size(); ++i)
    if (vb::SameText(player, playerItems[i])) return {TotalsListKindValue::PlayerWeekTotals, caption, FirstPlayerItem + static_cast<int>(i)};
  // An unknown player falls back to every player's weeks.
  return {TotalsListKindValue::WeekByWeekTotals, WeekByWeekCaption, 0};
}

}  // namespace vd
