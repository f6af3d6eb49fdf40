#include "picks/value_places.h"

#include <algorithm>

#include "platform/richtext/picks_text_buffer.h"

namespace vd {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The values whose digits start at `it`, each given to `take`: its digit, and with the digit after it, the number
// of two.
template <typename Iterator, typename Take>
void ValuesAt(Iterator it, Iterator end, Take take) {
  take(it->Value);
  const auto next = std::next(it);
  if (it->Value > 0 && next != end && next->At == it->At + 1) take(10 * it->Value + next->Value);
}

bool IsValue(int value) { return value >= 1 && value <= MaxGamesPerWeek; }

}  // namespace

// The buffer's text is valid UTF-8: a character starts at every byte that continues none, and a digit is a byte.
ValuePlaces::ValuePlaces(const vb::PicksTextBuffer& text) {
  const std::string& bytes = text.Text();
  digits_.reserve(static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), IsDigit)));
  std::int32_t character = -1;
  for (const char c : bytes) {
    if (!IsContinuation(c)) ++character;
    if (IsDigit(c)) digits_.push_back({character, c - '0'});
  }
  last_.fill(-1);
  for (auto it = digits_.begin(); it != digits_.end(); ++it)
    ValuesAt(it, digits_.end(), [&](int value) {
      if (IsValue(value)) last_[static_cast<std::size_t>(value)] = it->At;
    });
}

// The last place of a value whose last place was blanked, looked for from the end.
void ValuePlaces::FindLastPlace(int value) {
  long& last = last_[static_cast<std::size_t>(value)];
  last = -1;
  for (auto it = digits_.rbegin(); it != digits_.rend() && last < 0; ++it)
    ValuesAt(std::prev(it.base()), digits_.end(), [&](int at) {
      if (at == value) last = it->At;
    });
}

ValuePlaces::Places ValuePlaces::FirstAfter(long from) const {
  Places places;
  places.fill(-1);
  const auto missing = static_cast<int>(std::count_if(last_.begin(), last_.end(), [&](long at) { return at >= from; }));
  int found = 0;
  const auto first = std::lower_bound(digits_.begin(), digits_.end(), from,
                                      [](const Digit& d, long at) { return d.At < at; });
  for (auto it = first; it != digits_.end() && found < missing; ++it)
    ValuesAt(it, digits_.end(), [&](int value) {
      if (!IsValue(value) || places[static_cast<std::size_t>(value)] >= 0) return;
      places[static_cast<std::size_t>(value)] = it->At;
      ++found;
    });
  return places;
}

void ValuePlaces::Blanked(long start, long length) {
  std::erase_if(digits_, [&](const Digit& d) { return d.At >= start && d.At < start + length; });
  // A number of two digits stands from the character before the first blanked.
  for (int value = 1; value <= MaxGamesPerWeek; ++value) {
    const long last = last_[static_cast<std::size_t>(value)];
    if (last >= start - 1 && last < start + length) FindLastPlace(value);
  }
}

}  // namespace vd
