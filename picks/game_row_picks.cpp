#include "picks/game_row_picks.h"

#include <algorithm>
#include <optional>

#include "picks/picks_search.h"
#include "picks/team_aliases.h"
#include "picks/searched_teams.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/folded_text.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

enum class Pass { Visitor, Home };
enum class VisitorNote { None, VisitorNamedZero, VisitorUsedBeside };

constexpr long NoCandidate = 4000;  // the distance a nearer candidate must beat
constexpr int NoStop = TieBreakerRow;
constexpr int WeekRuleStop = 4;

// The caller's search with the week's teams made ready: by the caller for every text of the week, else here.
struct ColumnSearch : PicksSearch {
  explicit ColumnSearch(const PicksSearch& search)
      : PicksSearch(search), Own(search.Teams ? std::nullopt : std::make_optional<SearchedTeams>(Games, Aliases)),
        Teams(search.Teams ? *search.Teams : *Own) {}
  const TeamNames& VisitorSearch(GameRow row) const { return Teams.Visitor(row).Names; }
  const TeamNames& HomeSearch(GameRow row) const { return Teams.Home(row).Names; }
  const FoldedTeam& VisitorNames(GameRow row) const { return Teams.Visitor(row); }
  const FoldedTeam& HomeNames(GameRow row) const { return Teams.Home(row); }

  // Where the values stand after the match, read once for all the tests of the match.
  const ValuePlaces::Places& PlacesAfter(const TeamMatch& match) {
    if (!Digits) Digits.emplace(Text);
    if (PlacesFrom != match.End()) {
      Places = Digits->FirstAfter(match.End());
      PlacesFrom = match.End();
    }
    return Places;
  }
  // Characters of the text were blanked: the places read so far are gone with them.
  void Blanked(long start, long length) {
    if (Digits) Digits->Blanked(start, length);
    PlacesFrom = -1;
  }

  std::optional<SearchedTeams> Own;
  const SearchedTeams& Teams;
  std::optional<ValuePlaces> Digits;  // read at the first team found
  ValuePlaces::Places Places{};
  long PlacesFrom = -1;
};

// The tests' verdict on the free values after a match: the first that passes all, else the nearest that failed only
// the gap test (Value 0 when there is none).
struct ValueSearch {
  bool Passed = false;
  int Value = 0;
  long At = -1;
};

// The first value, largest first, that stands lone with nothing refused between the name and it; else the nearest
// lone one past such a refusal (the larger among values that stand alike), when it is near enough.
ValueSearch SearchValues(ColumnSearch& s, const TeamMatch& match, bool bracketRule,
                         bool (*lone)(vb::PicksTextBuffer&, long, int, bool)) {
  const ValuePlaces::Places& places = s.PlacesAfter(match);
  const GapTest gap(s.Text, match);
  // Those that fail the gap test, nearest first and the larger first among values that stand alike.
  std::array<ValueSearch, MaxGamesPerWeek> beyond;
  std::size_t count = 0;
  for (auto it = s.Values.FreeValues.rbegin(); it != s.Values.FreeValues.rend(); ++it) {
    const long at = places[static_cast<std::size_t>(*it)];
    if (at < 0) continue;
    if (gap.Passes(at)) {
      if (lone(s.Text, at, *it, bracketRule)) return {true, *it, at};
      continue;
    }
    std::size_t slot = count++;
    for (; slot > 0 && beyond[slot - 1].At > at; --slot) beyond[slot] = beyond[slot - 1];
    beyond[slot] = {false, *it, at};
  }
  for (std::size_t i = 0; i < count && beyond[i].At - match.Position < NoCandidate; ++i)
    if (lone(s.Text, beyond[i].At, beyond[i].Value, bracketRule)) return beyond[i];
  return {};
}

bool QuickLone(vb::PicksTextBuffer& text, long at, int value, bool) { return QuickLoneTest(text, at, value); }

// A run of the text's characters, searched where it stands rather than copied and folded for every name.
struct TextRun {
  long Start = 0;
  long Length = 0;
};

// The run of `raw`, the text TextAt read from `start`, less the blanks Trim takes from its ends.
TextRun TrimmedRun(std::string_view raw, long start, long length) {
  const std::size_t first = raw.find_first_not_of(' ');
  if (first == std::string::npos) return {start, 0};
  const std::size_t trailing = raw.size() - 1 - raw.find_last_not_of(' ');
  return {start + static_cast<long>(first), length - static_cast<long>(first + trailing)};
}

// The run after its first `count` characters.
TextRun After(const TextRun& run, long count) {
  return count >= run.Length ? TextRun{run.Start + run.Length, 0} : TextRun{run.Start + count, run.Length - count};
}

// As ContainsText finds the part in the run's text.
bool Holds(const ColumnSearch& s, const TextRun& run, const vb::FoldedPart& part) {
  return s.Text.Holds(part, run.Start, run.Length);
}

// The other team of a game, or one of its aliases, stands in the span between the name and the number.
bool TeamStandsIn(const ColumnSearch& s, const FoldedTeam& team, const TextRun& span, const TextRun& gap) {
  if (Holds(s, span, team.Key)) return true;
  return team.Aliases && std::any_of(team.Aliases->begin(), team.Aliases->end(),
                                     [&](const vb::FoldedPart& alias) { return Holds(s, gap, alias); });
}

// The game row the scan stops at: the first whose team, other than the own one, stands in the span; NoStop when none.
int ConflictScan(const ColumnSearch& s, const TextRun& span, const TextRun& gap, Pass pass, GameRow row) {
  const bool visitor = pass == Pass::Visitor;
  const std::string& own = visitor ? s.Games.VisitorOf(row) : s.Games.HomeOf(row);
  for (GameRow j = FirstGameRow; j <= LastGameRow; ++j) {
    const std::string& same = visitor ? s.Games.VisitorOf(j) : s.Games.HomeOf(j);
    const FoldedTeam& sameNames = visitor ? s.VisitorNames(j) : s.HomeNames(j);
    const FoldedTeam& otherNames = visitor ? s.HomeNames(j) : s.VisitorNames(j);
    if (TeamStandsIn(s, sameNames, span, gap) && !vb::SameText(same, own)) return j;
    if (TeamStandsIn(s, otherNames, span, gap)) return j;
  }
  return NoStop;
}

// The nearest number is the team's unless another game's team (or the own game's other one) lies between them. The
// span is the trimmed text from the name to the number, the gap the span after the name.
bool NearestNumberAccepts(ColumnSearch& s, const TeamMatch& match, long at, Pass pass, GameRow row) {
  const std::string_view raw = TextAt(s.Text, match.Position, at - match.Position);
  if (vb::SameText(Trimmed(raw), *match.MatchedName)) return true;
  const TextRun span = TrimmedRun(raw, match.Position, at - match.Position);
  const TextRun gap = After(span, match.NameLength);
  static const vb::FoldedPart week("Week");
  const bool weekRule = match.Alias >= 2 && Holds(s, span, week);
  const int stop = weekRule ? WeekRuleStop : ConflictScan(s, span, gap, pass, row);
  return stop - FirstGameRow >= s.Values.ValueCount;
}

RowPick Accept(ColumnSearch& s, const std::string& team, const TeamMatch& match, int value) {
  s.Values.Accept(value);
  const bool selected = FindValueAfter(s.Text, match, value) >= 0;
  return {RowPick::Picked, team, selected};
}

RowPick ZeroPick(const std::string& team) { return {RowPick::Picked, team, false}; }

// A value for the match by all the tests, else by the nearest-number rule.
bool FindValue(ColumnSearch& s, const TeamMatch& match, Pass pass, int row, int& value) {
  const bool bracketRule = pass == Pass::Visitor && s.BracketRule;
  const ValueSearch found =
      SearchValues(s, match, bracketRule, [](vb::PicksTextBuffer& t, long at, int v, bool bracket) {
        return FullLoneTest(t, at, v, bracket);
      });
  value = found.Value;
  return found.Value != 0 && (found.Passed || NearestNumberAccepts(s, match, found.At, pass, row));
}

struct VisitorLook {
  bool Picked = false;
  RowPick Pick;
  std::string CellTeam;  // the visitor, with 0 points, or nobody
  VisitorNote Note = VisitorNote::None;
};

VisitorLook LookAtVisitor(ColumnSearch& s, GameRow row) {
  const std::string& visitor = s.Games.VisitorOf(row);
  VisitorLook look;
  if (visitor.empty()) return look;
  const TeamMatch match = FindTeam(s.Text, s.VisitorSearch(row));
  if (!match.Found()) return look;
  int value = 0;
  if (FindValue(s, match, Pass::Visitor, row, value)) return {true, Accept(s, visitor, match, value), "", {}};
  look.CellTeam = visitor;
  if (UsedBesideCheck(s.Text, match, s.Values.UsedValues, s.PlacesAfter(match))) {
    look.Note = VisitorNote::VisitorUsedBeside;
    return look;
  }
  look.Note = VisitorNote::VisitorNamedZero;
  if (FoundOnlyInsideAWord(s.Text, match)) look.CellTeam.clear();
  return look;
}

RowPick DecideHome(ColumnSearch& s, const TeamMatch& match, const VisitorLook& look, GameRow row) {
  const std::string& home = s.Games.HomeOf(row);
  const std::string& visitor = s.Games.VisitorOf(row);
  int value = 0;
  if (FindValue(s, match, Pass::Home, row, value)) return Accept(s, home, match, value);
  if (UsedBesideCheck(s.Text, match, s.Values.UsedValues, s.PlacesAfter(match))) return ZeroPick(home);
  if (look.Note == VisitorNote::VisitorUsedBeside) return ZeroPick(visitor);
  if (FoundOnlyInsideAWord(s.Text, match))
    return look.Note != VisitorNote::None ? ZeroPick(visitor) : RowPick{RowPick::Emptied, "", false};
  return ZeroPick(home);
}

int FirstQuickValue(ColumnSearch& s, const TeamMatch& match) {
  const ValueSearch found = SearchValues(s, match, false, QuickLone);
  return found.Passed ? found.Value : 0;
}

RowPick FindRowPick(ColumnSearch& s, GameRow row) {
  const std::string& home = s.Games.HomeOf(row);
  const TeamMatch first = FindGridName(s.Text, s.HomeSearch(row));
  if (first.Found())
    if (const int value = FirstQuickValue(s, first)) return Accept(s, home, first, value);
  const VisitorLook look = LookAtVisitor(s, row);
  if (look.Picked) return look.Pick;
  if (home.empty()) return {};
  // Nothing was taken from the text since the first look, so its grid name stands where that look found it.
  const TeamMatch match = first.Found() ? first : FindByAlias(s.Text, s.HomeSearch(row));
  if (!match.Found()) return look.CellTeam.empty() ? RowPick{RowPick::Emptied, "", false} : ZeroPick(look.CellTeam);
  return DecideHome(s, match, look, row);
}

// The pick's points: the accepted value's digits, which are blanked in the text so that no other team takes them;
// "0" for a pick without an accepted value, the text left as it is.
std::string TakePoints(ColumnSearch& s, const RowPick& pick) {
  if (!pick.ValueAccepted) return "0";
  const std::string digits = vb::Trim(s.Text.SelText());
  if (!AllDigits(digits, 2)) return "0";
  const long start = s.Text.SelStart();
  const long length = s.Text.SelLength();
  s.Text.SetSelText(vb::Space(length));
  s.Blanked(start, length);
  return digits;
}

}  // namespace

PointValues PointValues::ForVisitors(const std::array<std::string, MaxGamesPerWeek>& visitors) {
  PointValues values;
  values.FreeValues.reserve(MaxGamesPerWeek);
  values.UsedValues.reserve(MaxGamesPerWeek);
  for (GameRow row = FirstGameRow; row <= LastGameRow; ++row)
    if (!visitors[static_cast<std::size_t>(row - FirstGameRow)].empty()) values.FreeValues.push_back(GameNumber(row));
  values.ValueCount = static_cast<int>(values.FreeValues.size());
  return values;
}

void PointValues::Accept(int value) {
  FreeValues.erase(std::remove(FreeValues.begin(), FreeValues.end(), value), FreeValues.end());
  UsedValues.push_back(value);
}

std::array<ColumnPick, MaxGamesPerWeek> ReadColumnPicks(PicksSearch& search) {
  ColumnSearch s(search);
  std::array<ColumnPick, MaxGamesPerWeek> column;
  for (GameRow row = FirstGameRow; row <= LastGameRow; ++row) {
    const RowPick pick = FindRowPick(s, row);
    ColumnPick& taken = column[static_cast<std::size_t>(row - FirstGameRow)];
    taken.Result = pick.Result;
    if (pick.Result != RowPick::Picked) continue;
    taken.Team = pick.Team;
    taken.Points = TakePoints(s, pick);
  }
  return column;
}

}  // namespace vd
