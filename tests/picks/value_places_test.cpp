// Where the point values stand in a picks text: from any character, each value's first place is where a search for
// its digits finds it, also once values were blanked; a walk that ends too soon or keeps a blanked place shows here.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "picks/value_places.h"
#include "platform/richtext/picks_text_buffer.h"

namespace vd::test {
namespace {

// Every value's first place from every character, against the buffer's own search for its digits.
void ExpectPlacesAsSearched(vb::PicksTextBuffer& text, const ValuePlaces& places, const std::string& label) {
  for (long from = 0; from <= text.Length(); ++from) {
    const ValuePlaces::Places found = places.FirstAfter(from);
    for (int value = 1; value <= MaxGamesPerWeek; ++value)
      EXPECT_EQ(found[static_cast<std::size_t>(value)], text.Find(std::to_string(value), from, false))
          << label << ": value " << value << " from " << from;
  }
}

struct PlacesCase {
  const char* Label;
  const char* Text;
  std::vector<std::pair<long, long>> Blanked;  // start and length, blanked in turn
};

const PlacesCase Cases[] = {
    {"a value missing after the others", "Bears 5 Lions 12 Jets 3", {}},
    {"repeated, the first after the name counts", "5 Bears 5 Lions 5 Jets 15", {}},
    {"at the very end", "Jets 17", {}},
    {"inside a longer number", "Score 145 and 1017 and 170", {}},
    {"two digits with a zero", "Dallas 10 Miami 01 Jets 100", {}},
    {"characters of several bytes before", "Année 7 École 13 €€ 9", {}},
    {"nothing but words", "Bears Lions Jets", {}},
    {"the last place blanked", "Bears 5 Lions 9 Jets 5", {{21, 1}}},
    {"the second digit of a number blanked", "Jets 11 Bears 11", {{15, 1}}},
    {"the first digit of a number blanked", "Jets 16 Bears 16", {{14, 1}}},
    {"each value blanked in turn", "1 2 3 12 13 2 1", {{6, 2}, {0, 1}, {14, 1}, {12, 1}}},
};

TEST(ValuePlaces, EachValueStandsWhereASearchForItsDigitsFindsIt) {
  for (const PlacesCase& c : Cases) {
    vb::PicksTextBuffer text;
    text.SetText(c.Text);
    ValuePlaces places(text);
    ExpectPlacesAsSearched(text, places, c.Label);
    for (const auto& [start, length] : c.Blanked) {
      text.SetSelStart(start);
      text.SetSelLength(length);
      text.SetSelText(std::string(static_cast<std::size_t>(length), ' '));
      places.Blanked(start, length);
      ExpectPlacesAsSearched(text, places, std::string(c.Label) + ", blanked at " + std::to_string(start));
    }
  }
}

}  // namespace
}  // namespace vd::test
