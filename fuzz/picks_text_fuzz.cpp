// The picks parser over any text read (a picks file, a saved e-mail's text, the clipboard's) against two weeks
// whose teams have aliases: every game is left alone, emptied, or given one of its own two teams with 0 points or a
// value of the week's games, each value at most once; the guess is a number of at most three digits; the text keeps
// its length while the values taken are blanked. A text of even length is read against the full week as the picks
// files window reads, one of odd length against a week with an empty slot as the batch reads.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "fuzz/support/oracle.h"
#include "fuzz/support/picks_weeks.h"
#include "picks/picks_search.h"
#include "platform/text/text_file.h"

namespace {

using vd::fuzz::Expect;

void CheckPicks(const vd::fuzz::PicksWeek& week, const vd::fuzz::PicksRead& read) {
  std::set<int> given;
  for (std::size_t game = 0; game < read.Picks.size(); ++game) {
    const vd::ColumnPick& pick = read.Picks[game];
    if (pick.Result != vd::RowPick::Picked) {
      Expect(pick.Team.empty() && pick.Points.empty(), "a row without a pick has no team and no points");
      continue;
    }
    const std::string& visitor = week.Games.Visitor[game];
    const std::string& home = week.Games.Home[game];
    Expect(!pick.Team.empty() && (pick.Team == visitor || pick.Team == home), "a pick is one of its game's teams");
    Expect(vd::AllDigits(pick.Points, 2), "a pick's points are one or two digits");
    const int value = std::stoi(pick.Points);
    if (value == 0) continue;
    Expect(pick.Points == std::to_string(value), "a value is written without a leading zero");
    Expect(read.WeekValues.count(value) == 1, "a value is the number of one of the week's games");
    Expect(given.insert(value).second, "each value is given once in the column");
  }
}

void CheckGuess(const std::optional<std::string>& guess) {
  if (!guess) return;
  Expect(vd::AllDigits(*guess, 3), "a guess is one to three digits");
  Expect(*guess == "0" || guess->front() != '0', "a guess has no leading zero");
}

void Check(const vd::fuzz::PicksWeek& week, const std::string& text) {
  const vd::fuzz::PicksRead read = vd::fuzz::ReadPicksText(week, text);
  CheckPicks(week, read);
  Expect(read.LengthAfter == read.LengthBefore, "taking a value keeps the text's length");
  CheckGuess(read.Guess);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the loaders read a file's bytes: UTF-8 when valid, else Windows-1252.
  const std::string text = vb::DecodeFileText(vd::fuzz::Bytes(data, size));
  // Half the inputs against each week, so that each costs one parse.
  Check(size % 2 == 0 ? vd::fuzz::FullWeek() : vd::fuzz::WeekWithSlot(), text);
  return 0;
}
