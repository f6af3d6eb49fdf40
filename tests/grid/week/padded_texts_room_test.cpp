// Every padded text of the grid, whatever the font and the cell's room: wider than the room it shows whole in only
// when no text of fewer fill characters, down to the fewest its form is read back with, fits.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_measure.h"
#include "grid/week/cell_text.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

struct PaddedForm {
  const char* name;
  std::function<std::string(const CellFit&)> make;
  std::function<int(const std::string&)> fillOf;       // the fill characters a text of the form has
  std::function<std::string(int fill)> withFill;       // the text of the form with that fill
  int fewest;
};
void PrintTo(const PaddedForm& f, std::ostream* os) { *os << f.name; }

// Fill is the text's byte length less the team's and the score's, so for a single-byte team name
// it is the number of blanks between them.
PaddedForm Winner(const char* name, const std::string& team, const std::string& score, int fewest) {
  return {name, [=](const CellFit& cell) { return WinnerText(team, score, cell); },
          [=](const std::string& text) { return static_cast<int>(text.size() - team.size() - score.size()); },
          [=](int blanks) { return team + vb::Space(blanks) + score; }, fewest};
}

// A drawn game starts with the three letters of "TIE", so its fill is what follows them before the
// score. Its fewest is TeamKeyLength less those three letters.
PaddedForm Tie(const char* name, const std::string& score) {
  return {name, [=](const CellFit& cell) { return TieWinnerText(score, cell); },
          [=](const std::string& text) { return static_cast<int>(text.size() - 3 - score.size()); },
          [=](int blanks) { return "TIE" + vb::Space(blanks) + score; }, TeamKeyLength - 3};
}

// Counts dashes from one past the blank after "YTD" up to the next blank. For "58 --- YTD --
// 1541", after points at the first of the two dashes and the next blank is two further on, giving
// 2.
int DashesAfterYtd(const std::string& text) {
  const std::size_t after = text.find("YTD") + 4;
  return static_cast<int>(text.find(' ', after) - after);
}

// One form serves both year-to-date builders, chosen by leftWeek; both are expected to put the
// same dashes around "YTD".
PaddedForm YearToDate(const char* name, int teams, int points, bool leftWeek) {
  return {name,
          [=](const CellFit& cell) { return leftWeek ? LeftWeekYtdText(teams, points, cell) : YtdText(teams, points, cell); },
          DashesAfterYtd,
          [=](int k) {
            // There is one more dash before "YTD" than after it, so k is the count after. For k =
            // 2 this gives "58 --- YTD -- 1541", matching what DashesAfterYtd reads.
            return std::to_string(teams) + " " + vb::StringOf(k + 1, "-") + " YTD " + vb::StringOf(k, "-") + " " +
                   std::to_string(points);
          },
          1};
}

const PaddedForm PaddedForms[] = {
    Winner("WinnerElevenLetters", "Ravensworth", "19 - 10", 2),
    Winner("WinnerShortName", "Jets", "21 - 14", 9),
    Winner("WinnerLongName", "Los Angeles Comets", "7 - 3", 1),
    Tie("DrawnGame", "17 - 17"),
    Tie("DrawnGameShortScore", "0 - 0"),
    YearToDate("YearToDateTwoDigitTeams", 58, 1541, false),
    YearToDate("YearToDateNineTeams", 9, 150, false),
    YearToDate("YearToDateLongest", 289, 2601, false),
    YearToDate("LeftWeekYearToDate", 58, 1541, true),
    YearToDate("LeftWeekYearToDateSmall", 7, 50, true),
};

class PaddedTextRoom : public ::testing::TestWithParam<PaddedForm> {};

// For every inset and width, the chosen text must carry at least the form's fewest fill. When it
// still measures wider than Room(), each smaller fill from fewest up must also be too wide, so a
// text that overflows was never given more fill than a fitting one needed.
TEST_P(PaddedTextRoom, WiderThanTheRoomOnlyWhenNoFewerFillFits) {
  const PaddedForm& form = GetParam();
  for (int inset : {0, 60, 120, 250, 400})
    for (int width : {1200, StandardColumnWidth, 1900, 2400}) {
      CellFit cell = test::Cell(test::Proportional(), width);
      cell.inset = inset;
      const std::string text = form.make(cell);
      SCOPED_TRACE("'" + text + "' in " + std::to_string(width) + " less " + std::to_string(inset));
      EXPECT_GE(form.fillOf(text), form.fewest);
      // A text within the room needs no search below it.
      if (cell.measure(text) <= cell.Room()) continue;
      for (int fill = form.fewest; fill < form.fillOf(text); ++fill)
        EXPECT_GT(cell.measure(form.withFill(fill)), cell.Room()) << fill;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, PaddedTextRoom, ::testing::ValuesIn(PaddedForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vd
