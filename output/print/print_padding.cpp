#include "output/print/print_padding.h"

#include "platform/text/strings.h"

namespace vd {

namespace {

constexpr int FewestPadBlanks = 2;
constexpr int MostPadBlanks = 26;

std::string PaddedText(const std::string& team, const std::string& value, int blanks) {
  return " " + team + vb::Space(blanks) + value;
}

}  // namespace

// Each blank more widens the text, so every count measured halves or narrows the range that holds the fewest.
int PrintPadBlanks(const std::string& team, const std::string& value, float width, const PrintMeasure& measure,
                   int guess) {
  int fewest = FewestPadBlanks;
  int most = MostPadBlanks;  // also the answer when no count reaches the width
  const auto narrow = [&](int blanks) {
    if (measure(PaddedText(team, value, blanks)) >= width) most = blanks;
    else fewest = blanks + 1;
  };
  for (const int probe : {guess, guess - 1})
    if (probe >= fewest && probe < most) narrow(probe);
  while (fewest < most) narrow((fewest + most) / 2);
  return fewest;
}

std::string PadToPrintWidth(const std::string& team, const std::string& value, float width,
                            const PrintMeasure& measure) {
  return PaddedText(team, value, PrintPadBlanks(team, value, width, measure));
}

std::string PrintPadding::Padded(const std::string& team, const std::string& value, float width) {
  int& last = lastBlanks_[{team, vb::Len(value), width}];
  last = PrintPadBlanks(team, value, width, measure_, last);
  return PaddedText(team, value, last);
}

}  // namespace vd
