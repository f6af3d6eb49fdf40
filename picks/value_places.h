#pragma once
// Where the digits of a picks text stand, kept while the parse blanks the values it takes: for every point value,
// the first place after a team's name where its digits stand, as a search for them finds it, all in one walk that
// ends where the last of them stands.

#include <array>
#include <cstdint>
#include <vector>

#include "grid/week/week_grid_layout.h"

namespace vb {
class PicksTextBuffer;
}

namespace vd {

class ValuePlaces {
public:
  // By value, 1 to MaxGamesPerWeek: the character where its digits first stand; -1 where they stand nowhere.
  using Places = std::array<long, MaxGamesPerWeek + 1>;

  explicit ValuePlaces(const vb::PicksTextBuffer& text);
  // At or after character `from`.
  Places FirstAfter(long from) const;
  // Characters [start, start + length) were blanked: their digits are gone.
  void Blanked(long start, long length);

private:
  struct Digit {
    std::int32_t At;  // a picks text is far shorter than 2^31 characters
    std::int32_t Value;
  };
  void FindLastPlace(int value);

  std::vector<Digit> digits_;  // in the text's order
  // By value: where its digits last stand (-1: nowhere), so that a walk for the first places ends at the last of
  // those that stand after it, not at the end of the text.
  Places last_{};
};

}  // namespace vd
