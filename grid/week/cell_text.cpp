/*
 * Builds and parses the texts shown in the week grid's cells: number boxes, picks, game results,
 * the tie-breaker score, week scores and year-to-date totals. Builders pad a text with blanks or
 * dashes through the cell_padding functions until it fills its cell, limited by the stored field
 * length and by the blanks that keep the team key or stored team part clear. Readers take the
 * parts back by fixed positions, such as the team key's leading characters or a text's last few
 * characters. Each padding minimum and its matching read length must therefore change together.
 */
#include "grid/week/cell_text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string_view>

#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

using vb::Left;
using vb::Len;
using vb::Right;
using vb::Space;
using vb::Trim;

// The leading whole number of a text, 0 when there is none.
int Number(std::string_view text) { return static_cast<int>(vb::Val(text)); }

// Splits on single blanks only and drops runs of blanks; tabs and other whitespace stay inside
// words.
std::vector<std::string> BlankSeparatedWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A minus sign counts as a digit here, since it is part of to_string's text.
int Digits(int value) { return static_cast<int>(std::to_string(value).size()); }

// Fewest blanks that keep what follows a name clear of the first `keyLength` characters.
int BlanksClearOf(int keyLength, long nameLength) {
  // Example: keyLength 15 and a 10-character name give 6 blanks, so what follows starts at
  // character 17. A name already as long as the key still gets one blank.
  return std::max(1, keyLength + 1 - static_cast<int>(nameLength));
}

// Fewest blanks that put what follows a name past the team key, which is all a winner's text is read by.
int BlanksPastTeamKey(long nameLength) { return std::max(1, TeamKeyLength - static_cast<int>(nameLength)); }

// The stored pick keeps 15 characters of the cell as the team: the value must lie beyond them.
int FewestPickBlanks(long nameLength) { return BlanksClearOf(StoredPickTeamLength, nameLength); }

}  // namespace

// ---- Number boxes ----

bool DigitsOnly(const std::string& text) {
  // The empty text does not count as digits only.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Returns "" for anything that is not all digits after trimming, and drops one leading zero: "07"
// becomes "7", and "007" becomes "07".
std::string NumberBoxValue(const std::string& text) {
  const std::string value = Trim(text);
  if (!DigitsOnly(value)) return "";
  return value.size() > 1 && value[0] == '0' ? value.substr(1) : value;
}

// ---- Teams ----

std::string_view TeamKeyView(std::string_view text) { return vb::TrimView(vb::LeftView(text, TeamKeyLength)); }

std::string TeamKey(const std::string& text) { return std::string(TeamKeyView(text)); }

// Texts whose team keys are empty never match, not even each other; otherwise the keys are
// compared with vb::SameText.
bool SameTeam(const std::string& a, const std::string& b) {
  const std::string ka = TeamKey(a);
  const std::string kb = TeamKey(b);
  return !ka.empty() && !kb.empty() && vb::SameText(ka, kb);
}

bool ContainsText(const std::string& text, const std::string& part) {
  // InStr gives a position starting at 1, and 0 when the part is absent.
  return vb::InStr(1, text, part, vb::vbTextCompare) > 0;
}

// ---- PickText ----

int PickHeadStart(int nameLength, PickPadding order) {
  // Only name length 5 depends on the order; lengths outside 5 to 13 start at 2.
  switch (nameLength) {
    case 5: return order == PickPadding::PickEditor ? 17 : 18;
    case 6: return 16;
    case 7: return 13;
    case 8: return 15;
    case 9: return 9;
    case 10: return 8;
    case 11: return 6;
    case 12: return 7;
    case 13: return 5;
    default: return 2;
  }
}

// WeekLoad tries head through head + 26, while the other order tries 1 first and then head + 1
// through head + 26. Counts below FewestPickBlanks are then dropped, and if none survive, that
// minimum is used.
std::vector<int> PickBlankCounts(int nameLength, PickPadding order) {
  const int head = PickHeadStart(nameLength, order);
  std::vector<int> counts;
  if (order == PickPadding::WeekLoad) {
    counts = CountRange(head, head + 26);
  } else {
    counts.push_back(1);
    const std::vector<int> rest = CountRange(head + 1, head + 26);
    counts.insert(counts.end(), rest.begin(), rest.end());
  }
  return CountsWithin(counts, FewestPickBlanks(nameLength), INT_MAX);
}

namespace {

// A week's load pads some 1,700 picks, and the counts depend on the name's length alone: each is worked out once.
const std::vector<int>& KnownPickBlankCounts(int nameLength, PickPadding order) {
  // Counts are cached per order for name lengths 0 to 63. Other lengths are recomputed into a
  // thread_local vector, whose reference holds until the next such call on the same thread.
  constexpr int KeptLengths = 64;
  static std::array<std::array<std::optional<std::vector<int>>, KeptLengths>, 2> known;
  thread_local std::vector<int> other;
  if (nameLength < 0 || nameLength >= KeptLengths) return other = PickBlankCounts(nameLength, order);
  std::optional<std::vector<int>>& counts = known[static_cast<std::size_t>(order)][nameLength];
  if (!counts) counts = PickBlankCounts(nameLength, order);
  return *counts;
}

}  // namespace

std::string PickText(const std::string& team, const std::string& points, const CellFit& cell, PickPadding order) {
  const long length = Len(team);
  const std::vector<int>& counts = KnownPickBlankCounts(static_cast<int>(length), order);
  // Each candidate is the team, blanks and the points; stepping back stops at FewestPickBlanks,
  // which keeps the points past the stored team part.
  return PadRisingWithinCell(
      counts, [&](int blanks) { return team + Space(blanks) + points; }, cell, PickTextMargin,
      FewestPickBlanks(length));
}

std::string PickTeam(const std::string& pickText) { return TeamKey(pickText); }

namespace {
std::string_view PickPointsView(std::string_view pickText) {
  // The points are the last two characters of the trimmed text: "Lions     7" gives " 7", and
  // trimming that gives "7".
  return vb::TrimView(vb::RightView(vb::TrimView(pickText), 2));
}
}  // namespace

std::string PickPoints(const std::string& pickText) { return std::string(PickPointsView(pickText)); }

int PickValue(const std::string& pickText) { return Number(PickPointsView(pickText)); }

bool PickBeginsWith(const std::string& cellText, const std::string& team) {
  const std::string name = Trim(team);
  // Compares as many leading cell characters as the trimmed team has; an all-blank team never
  // matches.
  return !name.empty() && vb::SameText(Left(cellText, Len(name)), name);
}

// ---- StoredPick ----

std::string StoredPick(const std::string& pickText) {
  // Example: a pick whose first StoredPickTeamLength characters hold "Lions" and whose text ends
  // in "12" is stored as "Lions|12".
  return Trim(Left(pickText, StoredPickTeamLength)) + "|" + PickPoints(pickText);
}

StoredPickParts ReadStoredPick(const std::string& stored) {
  const long bar = vb::InStr(stored, "|");
  // InStr gives 0 when the text has no bar.
  if (bar == 0) return {Trim(stored), "0"};  // not a stored pick: all of it names the team
  const std::string points = Trim(vb::Mid(stored, bar + 1));
  // The team is what comes before the bar, and an empty points part reads as "0".
  return {Trim(Left(stored, bar - 1)), points.empty() ? "0" : points};
}

// ---- WinnerText ----

std::string ScorePart(int winnerScore, int loserScore) {
  // Example: 24 and 17 give "24 - 17".
  return std::to_string(winnerScore) + " - " + std::to_string(loserScore);
}

std::string WinnerText(const std::string& team, const std::string& scorePart, const CellFit& cell) {
  // The score stays out of the team key, and the whole text fits its Text(30) field.
  const int fewest = BlanksClearOf(TeamKeyLength, Len(team));
  // The room is what StoredTextLength leaves after the score part and the fewest blanks; a longer
  // name is cut to it.
  const long room = std::max(0L, StoredTextLength - Len(scorePart) - fewest);
  const std::string name = Len(team) > room ? Left(team, room) : team;
  // most is the blanks the field still has after the name and score. CountsWithin keeps the counts
  // 1 to 16 that lie within fewest..most and falls back to one count when none does.
  const int most = static_cast<int>(StoredTextLength - Len(name) - Len(scorePart));
  const auto counts = CountsWithin(CountRange(1, 16), fewest, most);
  // Its Text(30) field takes no more, whatever score part it was given.
  return Left(PadRisingWithinCell(
                  counts, [&](int blanks) { return name + Space(blanks) + scorePart; }, cell, WinnerTextMargin,
                  BlanksPastTeamKey(Len(name))),
              StoredTextLength);
}

std::string TieWinnerText(const std::string& scorePart, const CellFit& cell) {
  // The blanks after "TIE": 18, then 2 to 16 more; fewer than 18 only where the score shows whole no other way.
  constexpr int HeadBlanks = 18;
  std::vector<int> counts{HeadBlanks};
  const std::vector<int> more = CountRange(HeadBlanks + 2, HeadBlanks + 16);
  counts.insert(counts.end(), more.begin(), more.end());
  const std::string tie(TieWord);
  // The field length caps the blanks after TieWord, but never below HeadBlanks, which CountsWithin
  // favours.
  const int most = static_cast<int>(StoredTextLength - Len(tie) - Len(scorePart));
  return PadRisingWithinCell(
      CountsWithin(counts, HeadBlanks, most), [&](int blanks) { return tie + Space(blanks) + scorePart; }, cell,
      WinnerTextMargin, BlanksPastTeamKey(Len(tie)));
}

std::string GameResultText(const std::string& visitor, const std::string& home, int visitorScore, int homeScore,
                           const CellFit& cell) {
  // The higher score names the winner and comes first in the score part; equal scores build the
  // tie text with the home score first.
  if (visitorScore > homeScore) return WinnerText(Trim(visitor), ScorePart(visitorScore, homeScore), cell);
  if (homeScore > visitorScore) return WinnerText(Trim(home), ScorePart(homeScore, visitorScore), cell);
  return TieWinnerText(ScorePart(homeScore, visitorScore), cell);
}

// A drawn game's text has TieWord as its team key.
bool IsDrawnGame(const std::string& winnerText) { return TeamKey(winnerText) == TieWord; }

std::string WinnerTeam(const std::string& winnerText) {
  return IsDrawnGame(winnerText) ? std::string() : TeamKey(winnerText);
}

// Digits, " - ", digits at the end: a dash inside a team's name is no score.
bool CarriesScore(const std::string& winnerText) {
  // The last three words must be digits, "-" and digits, and the right-trimmed text must end with
  // them joined by single blanks, so "3  -  2" with doubled blanks carries no score.
  const std::vector<std::string> words = BlankSeparatedWords(winnerText);
  const std::size_t n = words.size();
  return n >= 3 && DigitsOnly(words[n - 3]) && words[n - 2] == "-" && DigitsOnly(words[n - 1]) &&
         vb::RTrim(winnerText).ends_with(words[n - 3] + " - " + words[n - 1]);
}

GameScore WinnerScores(const std::string& winnerText) {
  if (!CarriesScore(winnerText)) return {};
  const auto words = BlankSeparatedWords(winnerText);
  // CarriesScore guarantees at least three words, so first is the word before the dash.
  const std::size_t first = words.size() > 3 ? words.size() - 3 : 0;
  return {words[first], words.back()};
}

std::string WinnerScorePart(const std::string& winnerText) {
  if (!CarriesScore(winnerText)) return {};
  const GameScore score = WinnerScores(winnerText);
  return score.first + " - " + score.second;
}

// ---- TieBreakerScoreText ----

std::string TieBreakerScoreText(int firstScore, int secondScore) {
  // Example: 24 and 17 give "24 - 17  (41)".
  return ScorePart(firstScore, secondScore) + "  (" + std::to_string(firstScore + secondScore) + ")";
}

std::optional<int> TieBreakerTotal(const std::string& cellText) {
  if (cellText.empty() || cellText == TieBreakerPlaceholder) return std::nullopt;
  // From "24 - 17  (41)", the last five characters trimmed give "(41)". The characters between the
  // first and last, "41", must be digits.
  const std::string tail = Trim(Right(cellText, 5));
  if (Len(tail) < 3) return std::nullopt;
  const std::string total = vb::Mid(tail, 2, Len(tail) - 2);
  if (!DigitsOnly(total)) return std::nullopt;
  return Number(total);
}

// ---- WeekScoreText ----

namespace {

const std::string WeekScoreStart = "  Tms: 2";
const std::string WeekScoreEnd = "Pts: 2";
constexpr int MaxTemplateBlanks = 31;

// The week store reads the teams from the first 9 characters: "Tms: " and the number need blanks up to there.
constexpr int TeamsReadLength = 9;

int FewestWeekScoreBlanks(const std::string& teamsPart) {
  // Example: "Tms: 5" is 6 characters long, so 3 blanks put the points at character 10, past the 9
  // characters read as teams.
  return std::max(1, TeamsReadLength - static_cast<int>(Len(teamsPart)));
}

// The longest week result, 17 teams and 153 points, must still get its blanks from the template.
int ShortestTemplate() {
  const std::string teams = "Tms: " + std::to_string(MaxGamesPerWeek);
  // MaxGamesPerWeek * (MaxGamesPerWeek + 1) / 2 is the sum 1 + 2 + ... + MaxGamesPerWeek. The 2
  // and the 1 match the counts WeekScoreText takes off the template length.
  const std::string points = "Pts: " + std::to_string(MaxGamesPerWeek * (MaxGamesPerWeek + 1) / 2);
  return static_cast<int>(2 + Len(teams) + Len(points) + 1) + FewestWeekScoreBlanks(teams);
}

}  // namespace

std::string MeasureWeekScoreTemplate(const TextMeasure& measure, int columnWidth) {
  // Starts from the start and end parts with no blank between them and appends blanks, at most 31.
  // It stops once the text is at least ShortestTemplate long and measures at least the column
  // width less WeekScoreTemplateMargin.
  std::string text = WeekScoreStart + WeekScoreEnd;
  for (int blanks = 1; blanks <= MaxTemplateBlanks; ++blanks) {
    text += ' ';
    if (Len(text) >= ShortestTemplate() && measure(text) >= columnWidth - WeekScoreTemplateMargin) break;
  }
  return text;
}

std::string WeekScoreText(int teams, int points, int templateLength) {
  // A count of 0 teams or fewer gives the placeholder, whatever the points.
  if (teams <= 0) return std::string(WeekScorePlaceholder);
  const std::string teamsPart = "Tms: " + std::to_string(teams);
  const std::string pointsPart = "Pts: " + std::to_string(points);
  const int used = static_cast<int>(2 + Len(teamsPart) + Len(pointsPart));
  // Example: a template of 30 with "Tms: 12" and "Pts: 80" uses 2 + 7 + 7 = 16, which leaves 13
  // blanks and a text 27 long; the result is never below FewestWeekScoreBlanks.
  const int blanks = std::max(templateLength - used - 1, FewestWeekScoreBlanks(teamsPart));
  return teamsPart + Space(blanks) + pointsPart;
}

int WeekScoreTeams(const std::string& cellText) {
  // The teams are the last two characters of the first nine, trimmed: "Tms: 12   ..." gives "12".
  return Number(Trim(Right(Trim(Left(cellText, TeamsReadLength)), 2)));
}

int WeekScorePoints(const std::string& cellText) {
  // The points are taken from the last three characters. For "Pts: 7" those are ": 7", so the
  // colon is dropped and the last two characters trimmed give "7"; "Pts: 153" gives "153".
  std::string points = Trim(Right(cellText, 3));
  if (points.starts_with(":")) points = Trim(Right(points, 2));
  return Number(points);
}

// ---- YtdText ----

int YtdDashStart(int teams, int points) { return teams >= 10 && teams <= 99 && points >= 100 ? 5 : 3; }

namespace {

// Example: teams 12, points 140 and k 3 give "12 ---- YTD --- 140": k + 1 dashes before YTD, k
// after it, and a length of 2k + 8 plus the digits.
std::string YtdCandidate(const std::string& t, const std::string& p, int k) {
  std::string text;
  text.reserve(t.size() + p.size() + 2 * static_cast<std::size_t>(k) + 8);
  text.append(t).append(" ").append(static_cast<std::size_t>(k + 1), '-').append(" YTD ");
  return text.append(static_cast<std::size_t>(k), '-').append(" ").append(p);
}

// Length is 2k + 8 + the digits: the most dashes that still fit a Text(30) field.
int MostYtdDashes(int teams, int points) { return (StoredTextLength - 8 - Digits(teams) - Digits(points)) / 2; }

constexpr int FewestYtdDashes = 1;

// The dashes after "YTD" from `start` on, fewer than `start` only where the text shows whole no other way.
std::string YtdFromDashes(int teams, int points, int start, const CellFit& cell) {
  const std::string t = std::to_string(teams);
  const std::string p = std::to_string(points);
  // The dash counts run from start to 27, limited to what fits the field; stepping back may go as
  // low as one dash.
  return PadRisingWithinCell(CountsWithin(CountRange(start, 27), start, MostYtdDashes(teams, points)),
                             [&](int k) { return YtdCandidate(t, p, k); }, cell, YtdTextMargin, FewestYtdDashes);
}

}  // namespace

std::string YtdText(int teams, int points, const CellFit& cell) {
  // No teams gives the placeholder, whatever the points.
  if (teams == 0) return std::string(YtdPlaceholder);
  return YtdFromDashes(teams, points, YtdDashStart(teams, points), cell);
}

std::string LeftWeekYtdText(int teams, int points, const CellFit& cell) {
  if (teams == 0) return std::string(YtdPlaceholder);
  const std::string t = std::to_string(teams);
  const std::string p = std::to_string(points);
  const std::string first = t + " --- YTD --- " + p;
  // A "---" text narrower than the target is grown from 2 dashes. One wider than the target but
  // within the room is kept. One wider than the room tries 2 and then 1 dash, taking the first
  // that fits, and otherwise stays.
  if (cell.measure(first) < cell.cellWidth - YtdTextMargin) return YtdFromDashes(teams, points, 2, cell);
  if (cell.measure(first) <= cell.Room()) return first;
  for (int k = 2; k >= FewestYtdDashes; --k) {
    std::string fewer = YtdCandidate(t, p, k);
    if (cell.measure(fewer) <= cell.Room()) return fewer;
  }
  return first;
}

}  // namespace vd
