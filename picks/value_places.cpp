#include "picks/value_places.h"

#include <algorithm>

#include "platform/richtext/picks_text_buffer.h"

namespace vd {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// The buffer's text is valid UTF-8: a character starts at every byte that continues none, and a digit is a byte.
ValuePlaces::ValuePlaces(const vb::PicksTextBuffer& text) {
  const std::string& bytes = text.Text();
  long character = -1;
  for (const char c : bytes) {
    if (!IsContinuation(c)) ++character;
    if (c >= '0' && c <= '9') digits_.push_back({character, c - '0'});
  }
}

ValuePlaces::Places ValuePlaces::FirstAfter(long from) const {
  Places places;
  places.fill(-1);
  int missing = MaxGamesPerWeek;
  const auto first = std::lower_bound(digits_.begin(), digits_.end(), from,
                                      [](const Digit& d, long at) { return d.At < at; });
  for (auto it = first; it != digits_.end() && missing > 0; ++it) {
    const auto take = [&](int value) {
      if (value < 1 || value > MaxGamesPerWeek || places[static_cast<std::size_t>(value)] >= 0) return;
      places[static_cast<std::size_t>(value)] = it->At;
      --missing;
    };
    take(it->Value);
    const auto next = std::next(it);
    if (it->Value > 0 && next != digits_.end() && next->At == it->At + 1) take(10 * it->Value + next->Value);
  }
  return places;
}

void ValuePlaces::Blanked(long start, long length) {
  std::erase_if(digits_, [&](const Digit& d) { return d.At >= start && d.At < start + length; });
}

}  // namespace vd
