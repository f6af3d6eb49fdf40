/*
 * Of caches each stored pick's padded form under its text and pixel width, handing the cache the
 * font and the Padded maker.
 */
#include "store/padded_picks.h"

#include <functional>

#include "grid/week/cell_text.h"
#include "platform/text/search.h"

namespace vd {

std::size_t PaddedPicks::KeyHash::operator()(const Key& k) const {
  // The width is spread by a large odd multiplier before the XOR, so one text at two widths rarely
  // hashes alike.
  return std::hash<std::string>()(k.stored) ^ (static_cast<std::size_t>(k.width) * 0x9E3779B97F4A7C15ULL);
}

namespace {

PaddedPick Padded(const std::string& stored, int width, const TextMeasure& measure) {
  // A stored pick without a bar stays as it is; one with a bar is split into team and points and
  // padded to the width.
  if (vb::InStr(stored, "|") == 0) return {TeamKey(stored), stored};
  const StoredPickParts parts = ReadStoredPick(stored);
  return {TeamKey(parts.team), PickText(parts.team, parts.points, {measure, width}, PickPadding::WeekLoad)};
}

}  // namespace

const PaddedPick& PaddedPicks::Of(const std::string& stored, int width, const vb::FontSpec& font,
                                  const TextMeasure& measure) {
  return picks_.Get({stored, width}, font, [&] { return Padded(stored, width, measure); });
}

}  // namespace vd
