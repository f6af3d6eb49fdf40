#pragma once
// Searching a player's picks text: a team by its name or its aliases, a point value after the team, and the tests a
// number found there must pass to count as that team's value.

#include <string>
#include <string_view>
#include <vector>

#include "picks/value_places.h"
#include "platform/text/folded_text.h"

namespace vb {
class PicksTextBuffer;
}

namespace vd {

// A team's names made ready once for the many searches of a parse: its grid name and its aliases (null without a
// row of aliases), each with its needle (PicksTextBuffer::Needle).
struct TeamNames {
  const std::string* Grid = nullptr;
  vb::FoldedPart GridNeedle;
  long GridLength = 0;  // in characters
  const std::vector<std::string>* Aliases = nullptr;
  const std::vector<vb::FoldedPart>* AliasNeedles = nullptr;
};

// Where a team was found, and by which of its names, the MatchedName: its grid name (alias 0) or its alias 1 to 5.
struct TeamMatch {
  long Position = -1;
  const std::string* MatchedName = nullptr;
  const vb::FoldedPart* Needle = nullptr;
  long NameLength = 0;  // of the MatchedName, in characters
  int Alias = 0;
  bool Found() const { return Position >= 0; }
  // The text after the name, where its value is looked for.
  long End() const { return Position + NameLength; }
};

// The grid name alone: as a whole word from the start of the text, else anywhere. An empty name is never found.
TeamMatch FindGridName(vb::PicksTextBuffer& text, const TeamNames& team);
// The grid name, else each alias in turn (whole word, else anywhere); "Chi" found at "Chiefs" as the second alias or
// later ends the search with nothing found.
TeamMatch FindTeam(vb::PicksTextBuffer& text, const TeamNames& team);
// FindTeam's search of the aliases, for a team whose grid name was not found.
TeamMatch FindByAlias(vb::PicksTextBuffer& text, const TeamNames& team);

// One of the names stands in the text, ignoring case: anywhere, or as a whole word. An empty name stands nowhere.
bool AnyNameIn(vb::PicksTextBuffer& text, const std::vector<std::string>& names, bool wholeWord);

// The value's digits anywhere after the match: their position, selected, or -1.
long FindValueAfter(vb::PicksTextBuffer& text, const TeamMatch& match, int value);

// The text without the blanks Trim takes from its ends, and without a copy.
std::string_view Trimmed(std::string_view s);

// The characters from `start` (clamped to the text), as many as there are up to `length`; the selection stays.
std::string_view TextAt(const vb::PicksTextBuffer& text, long start, long length);

// The home team's first look: the value's digits are not followed by another digit.
bool QuickLoneTest(vb::PicksTextBuffer& text, long at, int value);
// The visitor pass and the home team's second look: the digits with one character either side are not part of a
// longer number; in the visitor pass (`bracketRule`) a one-digit value beside a bracket or parenthesis is refused.
bool FullLoneTest(vb::PicksTextBuffer& text, long at, int value, bool bracketRule);
// The first character at or after `from` that may not stand between a name and its number: a letter, a 0 or a 1;
// the text's length when there is none. A number passes the gap test when it stands at or before it.
long FirstGapRefusal(vb::PicksTextBuffer& text, long from);

// Nothing that FirstGapRefusal finds stands between the name and a number after it. The text after the name is read
// once for every number tested.
class GapTest {
public:
  GapTest(vb::PicksTextBuffer& text, const TeamMatch& match) : firstRefusal_(FirstGapRefusal(text, match.End())) {}
  bool Passes(long numberAt) const { return numberAt <= firstRefusal_; }

private:
  long firstRefusal_;
};

// One of the values given already stands right beside the name (a line break between them allowed); `places` are
// the values' first places after the name.
bool UsedBesideCheck(vb::PicksTextBuffer& text, const TeamMatch& match, const std::vector<int>& usedValues,
                     const ValuePlaces::Places& places);
// Found through a later alias (Name2 to Name5) that stands nowhere in the text as a whole word. The match is FindTeam's
// in the text as it still stands: it took the first whole word, so only a hit inside a word says there is none.
bool FoundOnlyInsideAWord(const vb::PicksTextBuffer& text, const TeamMatch& match);

// The text matches "#", "##", ... up to `most` digits and nothing else.
bool AllDigits(const std::string& text, std::size_t most);

}  // namespace vd
