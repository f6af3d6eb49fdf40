/*
 * Finds teams and their point values in a player's picks text held in a PicksTextBuffer. The team
 * searches try the grid name, then each alias in order, each as a whole word first and else
 * anywhere. The value search looks for a value's digits after the matched name. The lone tests,
 * the gap test and the used-beside check then decide whether the digits found there count as that
 * team's value. Small helpers give a Like for digit patterns, trimming, and UTF-8-aware slicing
 * without copies.
 */
#include "picks/picks_search.h"

#include <algorithm>
#include <array>

#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/letter_case.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace vd {

using vb::Len;
using vb::PicksTextBuffer;

namespace {

// Aliases are numbered from 1, so this is the second alias; the first alias is spared the Chiefs
// and inside-a-word checks.
constexpr int FirstLaterAlias = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The platform's Like over the patterns used here: "#" a digit, "?" any one character.
bool Like(std::string_view text, std::string_view pattern) {
  // Len counts characters, so only a text with as many characters as the pattern can match; "#"
  // needs an ASCII digit, and every other pattern character, as "?" here, takes any character.
  if (Len(text) != Len(pattern)) return false;
  std::size_t t = 0;
  for (char p : pattern) {
    if (p == '#' && !IsDigit(text[t])) return false;
    // t steps by whole UTF-8 characters to stay in line with the pattern: for "é5" against "?#", t
    // moves two bytes past é and then checks "5".
    t += vb::utf8::CharLength(text, t);
  }
  return true;
}

bool LikeAny(std::string_view text, std::initializer_list<const char*> patterns) {
  return std::any_of(patterns.begin(), patterns.end(), [&](const char* p) { return Like(text, p); });
}

// A character is a letter when case mapping changes it either way; digits and other caseless
// characters are not.
bool IsLetter(char32_t c) { return vb::letter_case::Lower(c) != c || vb::letter_case::Upper(c) != c; }

// A letter, a 0 or a 1, which no gap between a name and its number may hold.
bool Refuses(char32_t c) { return c == U'0' || c == U'1' || IsLetter(c); }

bool IsChiefsHit(PicksTextBuffer& text, const std::string& alias, long at) {
  // Six characters from the hit are compared, ignoring case, so "Chi" found at the start of
  // "Chiefs" is recognised.
  return vb::SameText(alias, "Chi") && vb::SameText(TextAt(text, at, 6), "Chiefs");
}

// 7 gives 1 and 12 gives 2.
int Digits(int value) { return static_cast<int>(std::to_string(value).size()); }

// Left(s, Len(s) - count): the buffer's text is valid UTF-8, so a character starts at every byte that continues none.
std::string_view WithoutLastChars(std::string_view s, int count) {
  std::size_t end = s.size();
  // Each drop steps back one byte and then past continuation bytes (10xxxxxx), ending on a
  // character's first byte; dropping 2 from "Bears\r\n" leaves "Bears".
  for (int dropped = 0; dropped < count && end > 0; ++dropped)
    do --end;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80);
  return s.substr(0, end);
}

// The digits of a point value as Find looks for them, made ready once.
const vb::FoldedPart& ValueNeedle(int value) {
  // Built on the first call, for the values 0 to MaxGamesPerWeek; FindValueAfter never asks this
  // for any other value.
  static const auto needles = [] {
    std::array<vb::FoldedPart, MaxGamesPerWeek + 1> made;
    for (int v = 0; v <= MaxGamesPerWeek; ++v) made[static_cast<std::size_t>(v)] = vb::FoldedPart(std::to_string(v));
    return made;
  }();
  return needles[static_cast<std::size_t>(value)];
}

}  // namespace

TeamMatch FindGridName(PicksTextBuffer& text, const TeamNames& team) {
  // An empty grid name gives the default match, Position -1, so Found is false.
  if (team.Grid->empty()) return {};
  const long at = text.FindWordElseAnywhere(team.GridNeedle);
  return at >= 0 ? TeamMatch{at, team.Grid, &team.GridNeedle, team.GridLength, 0} : TeamMatch{};
}

TeamMatch FindTeam(PicksTextBuffer& text, const TeamNames& team) {
  const TeamMatch match = FindGridName(text, team);
  return match.Found() ? match : FindByAlias(text, team);
}

TeamMatch FindByAlias(PicksTextBuffer& text, const TeamNames& team) {
  if (team.Grid->empty() || !team.Aliases) return {};
  for (std::size_t i = 0; i < team.Aliases->size(); ++i) {
    const std::string& alias = (*team.Aliases)[i];
    const vb::FoldedPart& needle = (*team.AliasNeedles)[i];
    // k numbers the aliases from 1, as TeamMatch::Alias does.
    const int k = static_cast<int>(i) + 1;
    const long at = text.FindWordElseAnywhere(needle);
    if (at < 0) continue;
    // A later alias hit at "Chiefs" ends the search with nothing, without trying the remaining
    // aliases.
    if (k >= FirstLaterAlias && IsChiefsHit(text, alias, at)) return {};
    return {at, &alias, &needle, Len(alias), k};
  }
  return {};
}

bool AnyNameIn(PicksTextBuffer& text, const std::vector<std::string>& names, bool wholeWord) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return text.Find(name, 0, wholeWord) >= 0; });
}

std::string_view Trimmed(std::string_view s) {
  // Only spaces are trimmed, not tabs or line breaks; a text of spaces alone gives an empty view.
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

long FindValueAfter(PicksTextBuffer& text, const TeamMatch& match, int value) {
  // Values with no prepared needle are searched as plain text.
  if (value < 0 || value > MaxGamesPerWeek) return text.Find(std::to_string(value), match.End(), false);
  return text.Find(ValueNeedle(value), match.End(), false);
}

std::string_view TextAt(const PicksTextBuffer& text, long start, long length) {
  // A negative start is clamped to 0 and the length shortened by the same amount: TextAt(text, -1,
  // 3) gives the first two characters.
  const long from = std::clamp(start, 0L, text.Length());
  return text.Chars(from, std::max(0L, length - (from - start)));
}

bool QuickLoneTest(PicksTextBuffer& text, long at, int value) {
  const int digits = Digits(value);
  // The window is the digits and one more character: for 7 at "75" the trimmed window "75" matches
  // "##" and fails, while "7 " trims to "7" and passes.
  const std::string_view window = Trimmed(TextAt(text, at, digits + 1));
  return !(digits == 1 ? Like(window, "##") : Like(window, "###"));
}

bool FullLoneTest(PicksTextBuffer& text, long at, int value, bool bracketRule) {
  const int digits = Digits(value);
  // The window starts one character before the digits and takes two more, so both neighbours are
  // seen: for 7 inside "175" it is "175", which matches "###" and is refused.
  const std::string_view raw = TextAt(text, at - 1, digits + 2);
  // The bracket check looks at the untrimmed window, so a bracket on either side refuses the
  // value.
  if (bracketRule && digits == 1 && raw.find_first_of("[]()") != std::string_view::npos) return false;
  const std::string_view window = Trimmed(raw);
  return digits == 1 ? !LikeAny(window, {"###", "##", "?##"}) : !LikeAny(window, {"####", "###", "?###"});
}

long FirstGapRefusal(PicksTextBuffer& text, long from) {
  for (long at = std::max(from, 0L); at < text.Length(); ++at)
    if (Refuses(text.At(at))) return at;
  return text.Length();
}

bool UsedBesideCheck(PicksTextBuffer& text, const TeamMatch& match, const std::vector<int>& usedValues,
                     const ValuePlaces::Places& places) {
  for (int used : usedValues) {
    // places is indexed by value; a negative place means that value was not found after the name.
    const long at = places[static_cast<std::size_t>(used)];
    if (at < 0) continue;
    // The text from the name up to the used value must be the name alone. When it holds a carriage
    // return, its last two characters are dropped as the line break before the value.
    std::string_view beside = Trimmed(TextAt(text, match.Position, at - match.Position));
    if (beside.find('\r') != std::string_view::npos) beside = WithoutLastChars(beside, 2);
    if (vb::SameText(beside, *match.MatchedName)) return true;
  }
  return false;
}

bool FoundOnlyInsideAWord(const PicksTextBuffer& text, const TeamMatch& match) {
  // The grid name and the first alias always pass.
  return match.Alias >= FirstLaterAlias && !text.IsWordAt(match.Position, match.Needle->Chars());
}

bool AllDigits(const std::string& text, std::size_t most) {
  // Empty text fails; most counts bytes, which equal characters for the ASCII digits accepted.
  return !text.empty() && text.size() <= most && std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace vd
