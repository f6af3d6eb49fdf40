#pragma once
// Picks and winners padded with blanks to a width in the print font: the fewest blanks that reach it.

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace vd {

// The width of a text in the cells' print font, in twips.
using PrintMeasure = std::function<float(const std::string&)>;

// " " + team + b blanks + value, with the fewest blanks from 2 to 26 that make it at least `width` wide; 26 when
// none do.
std::string PadToPrintWidth(const std::string& team, const std::string& value, float width,
                            const PrintMeasure& measure);
// That b. A guess is measured first, with the count below it: when it is right these two settle it, and when it is
// wrong they still narrow the search, so the count is the same whatever the guess.
int PrintPadBlanks(const std::string& team, const std::string& value, float width, const PrintMeasure& measure,
                   int guess = 0);

// Pads as PadToPrintWidth does, each text's count guessed from the last text of its team, of a value as long and of
// the same width: the figures of the print font are all as wide, so a team's picks mostly take one count.
class PrintPadding {
public:
  explicit PrintPadding(PrintMeasure measure) : measure_(std::move(measure)) {}
  std::string Padded(const std::string& team, const std::string& value, float width);

private:
  PrintMeasure measure_;
  std::map<std::tuple<std::string, long, float>, int> lastBlanks_;
};

}  // namespace vd
