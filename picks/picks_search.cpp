#include "picks/picks_search.h"

#include <algorithm>

#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/letter_case.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace vd {

using vb::Len;
using vb::PicksTextBuffer;
using vb::Trim;

namespace {

constexpr int FirstLaterAlias = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The platform's Like over the patterns used here: "#" a digit, "?" any one character.
bool Like(const std::string& text, const std::string& pattern) {
  if (Len(text) != Len(pattern)) return false;
  std::size_t t = 0;
  for (char p : pattern) {
    if (p == '#' && !IsDigit(text[t])) return false;
    t += vb::utf8::CharLength(text, t);
  }
  return true;
}

bool LikeAny(const std::string& text, std::initializer_list<const char*> patterns) {
  return std::any_of(patterns.begin(), patterns.end(), [&](const char* p) { return Like(text, p); });
}

bool IsLetter(char32_t c) { return vb::letter_case::Lower(c) != c || vb::letter_case::Upper(c) != c; }

// A letter, a 0 or a 1, which no gap between a name and its number may hold.
bool Refuses(char32_t c) { return c == U'0' || c == U'1' || IsLetter(c); }

// A whole-word hit lies at the first hit anywhere or after it: where there is none, one search tells so.
long FindWordElseAnywhere(PicksTextBuffer& text, const std::string& name) {
  const long anywhere = text.Find(name, 0, false);
  if (anywhere < 0) return -1;
  const long word = text.Find(name, anywhere, true);
  return word >= 0 ? word : anywhere;
}

bool IsChiefsHit(PicksTextBuffer& text, const std::string& alias, long at) {
  return vb::SameText(alias, "Chi") && vb::SameText(TextAt(text, at, 6), "Chiefs");
}

int Digits(int value) { return static_cast<int>(std::to_string(value).size()); }

}  // namespace

long TeamMatch::End() const { return Position + Len(Name); }

TeamMatch FindGridName(PicksTextBuffer& text, const std::string& gridName) {
  if (gridName.empty()) return {};
  const long at = FindWordElseAnywhere(text, gridName);
  return at >= 0 ? TeamMatch{at, gridName, 0} : TeamMatch{};
}

TeamMatch FindTeam(PicksTextBuffer& text, const std::string& gridName, const std::vector<std::string>* aliases) {
  TeamMatch match = FindGridName(text, gridName);
  if (match.Found() || gridName.empty() || !aliases) return match;
  for (std::size_t i = 0; i < aliases->size(); ++i) {
    const std::string& alias = (*aliases)[i];
    const int k = static_cast<int>(i) + 1;
    const long at = FindWordElseAnywhere(text, alias);
    if (at < 0) continue;
    if (k >= FirstLaterAlias && IsChiefsHit(text, alias, at)) return {};
    return {at, alias, k};
  }
  return {};
}

bool AnyNameIn(PicksTextBuffer& text, const std::vector<std::string>& names, bool wholeWord) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return text.Find(name, 0, wholeWord) >= 0; });
}

long FindValueAfter(PicksTextBuffer& text, const TeamMatch& match, int value) {
  return text.Find(std::to_string(value), match.End(), false);
}

std::string TextAt(PicksTextBuffer& text, long start, long length) {
  const long from = std::clamp(start, 0L, text.Length());
  text.SetSelStart(from);
  text.SetSelLength(std::max(0L, length - (from - start)));
  return text.SelText();
}

bool QuickLoneTest(PicksTextBuffer& text, long at, int value) {
  const int digits = Digits(value);
  const std::string window = Trim(TextAt(text, at, digits + 1));
  return !(digits == 1 ? Like(window, "##") : Like(window, "###"));
}

bool FullLoneTest(PicksTextBuffer& text, long at, int value, bool bracketRule) {
  const int digits = Digits(value);
  const std::string raw = TextAt(text, at - 1, digits + 2);
  if (bracketRule && digits == 1 && raw.find_first_of("[]()") != std::string::npos) return false;
  const std::string window = Trim(raw);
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
    const long at = places[static_cast<std::size_t>(used)];
    if (at < 0) continue;
    std::string beside = Trim(TextAt(text, match.Position, at - match.Position));
    if (beside.find('\r') != std::string::npos) beside = vb::Left(beside, std::max(0L, Len(beside) - 2));
    if (vb::SameText(beside, match.Name)) return true;
  }
  return false;
}

bool FoundOnlyInsideAWord(PicksTextBuffer& text, const TeamMatch& match) {
  return match.Alias >= FirstLaterAlias && text.Find(match.Name, 0, true) < 0;
}

bool AllDigits(const std::string& text, std::size_t most) {
  return !text.empty() && text.size() <= most && std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace vd
