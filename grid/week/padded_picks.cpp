/*
 * Builds the grid text of a stored pick, with the team key it names, through a font-keyed cache
 * keyed by stored text, cell width and inset.
 */
#include "grid/week/padded_picks.h"

#include <functional>

#include "grid/week/cell_text.h"
#include "platform/text/search.h"

namespace vd {

std::size_t PaddedPicks::KeyHash::operator()(const Key& k) const {
  const std::size_t cell = static_cast<std::size_t>(k.width) << 16 ^ static_cast<std::size_t>(k.inset);
  return std::hash<std::string>()(k.stored) ^ (cell * 0x9E3779B97F4A7C15ULL);
}

namespace {

PaddedPick Padded(const std::string& stored, const CellFit& cell) {
  // InStr gives 0 when there is no bar, so such a text is shown unchanged, its key still taken
  // from its first characters.
  if (vb::InStr(stored, "|") == 0) return {TeamKey(stored), stored};
  const StoredPickParts parts = ReadStoredPick(stored);
  return {TeamKey(parts.team), PickText(parts.team, parts.points, cell, PickPadding::WeekLoad)};
}

}  // namespace

const PaddedPick& PaddedPicks::Of(const std::string& stored, const CellFit& cell, const vb::FontSpec& font) {
  // The font is handed to the cache beside the key rather than inside it.
  return picks_.Get({stored, cell.cellWidth, cell.inset}, font, [&] { return Padded(stored, cell); });
}

}  // namespace vd
