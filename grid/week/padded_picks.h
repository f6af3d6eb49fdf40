#pragma once
// The grid texts of stored picks, each padded to its column width once and kept from one week load to the next: a
// week loaded again shows the same picks, so only the texts of new picks, widths or fonts are measured.

#include <cstddef>
#include <string>

#include "grid/week/cell_padding.h"
#include "platform/forms/font_keyed_cache.h"

namespace vd {

// A stored pick as the grid shows it.
struct PaddedPick {
  std::string teamKey;  // the key of the team it names, which a winner is compared with
  std::string text;
};

class PaddedPicks {
public:
  // `stored` shown in `cell`, whose texts are measured in `font`; a text without the bar is shown as it is.
  const PaddedPick& Of(const std::string& stored, const CellFit& cell, const vb::FontSpec& font);

private:
  struct Key {
    std::string stored;
    int width;
    int inset;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  // Every pick of the largest week, in a few column widths; a session that pads more starts over.
  static constexpr std::size_t MaxPicks = 4096;
  vb::FontKeyedCache<Key, PaddedPick, KeyHash> picks_{MaxPicks};
};

}  // namespace vd
