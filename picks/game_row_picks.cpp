#include "picks/game_row_picks.h"

#include <algorithm>

#include "grid/cell_text.h"
#include "picks/picks_search.h"
#include "picks/team_aliases.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

enum class Pass { Visitor, Home };
enum class VisitorNote { None, NamedZero, UsedBeside };

constexpr long NoCandidate = 4000;  // the distance a nearer candidate must beat
constexpr int NoStop = TieBreakerRow;
constexpr int WeekRuleStop = 4;

// The tests' verdict on the free values after a match: the first that passes all, else the nearest that failed only
// the gap test (Value 0 when there is none).
struct ValueSearch {
  bool Passed = false;
  int Value = 0;
  long At = -1;
};

ValueSearch SearchValues(PicksSearch& s, const TeamMatch& match, bool bracketRule,
                         bool (*lone)(vb::PicksTextBuffer&, long, int, bool)) {
  ValueSearch nearest;
  long distance = NoCandidate;
  for (auto it = s.Values.Free.rbegin(); it != s.Values.Free.rend(); ++it) {
    const long at = FindValueAfter(s.Text, match, *it);
    if (at < 0 || !lone(s.Text, at, *it, bracketRule)) continue;
    if (GapTest(s.Text, match, at)) return {true, *it, at};
    if (at - match.Position < distance) {
      distance = at - match.Position;
      nearest = {false, *it, at};
    }
  }
  return nearest;
}

bool QuickLone(vb::PicksTextBuffer& text, long at, int value, bool) { return QuickLoneTest(text, at, value); }

// The other team of a game, or one of its aliases, stands in the span between the name and the number.
bool TeamStandsIn(const PicksSearch& s, const std::string& team, const std::string& span, const std::string& gap) {
  if (ContainsText(span, vb::Left(team, TeamKeyLength))) return true;
  const std::vector<std::string>* aliases = s.Aliases.Of(team);
  return aliases && std::any_of(aliases->begin(), aliases->end(),
                                [&](const std::string& alias) { return ContainsText(gap, alias); });
}

int ConflictStopRow(const PicksSearch& s, const std::string& span, const std::string& gap, Pass pass, int row) {
  const bool visitor = pass == Pass::Visitor;
  const std::string& own = visitor ? s.Games.VisitorOf(row) : s.Games.HomeOf(row);
  for (int j = FirstGameRow; j <= LastGameRow; ++j) {
    const std::string& same = visitor ? s.Games.VisitorOf(j) : s.Games.HomeOf(j);
    const std::string& other = visitor ? s.Games.HomeOf(j) : s.Games.VisitorOf(j);
    if (!vb::SameText(same, own) && TeamStandsIn(s, same, span, gap)) return j;
    if (TeamStandsIn(s, other, span, gap)) return j;
  }
  return NoStop;
}

// The nearest number is the team's unless another game's team (or the own game's other one) lies between them.
bool NearestNumberAccepts(PicksSearch& s, const TeamMatch& match, long at, Pass pass, int row) {
  const std::string span = vb::Trim(TextAt(s.Text, match.Position, at - match.Position));
  if (vb::SameText(span, match.Name)) return true;
  const std::string gap = vb::Mid(span, vb::Len(match.Name) + 1);
  const bool weekRule = match.Alias >= 2 && ContainsText(span, "Week");
  const int stop = weekRule ? WeekRuleStop : ConflictStopRow(s, span, gap, pass, row);
  return stop - FirstGameRow >= s.Values.Count;
}

RowPick Accept(PicksSearch& s, const std::string& team, const TeamMatch& match, int value) {
  s.Values.Accept(value);
  const bool selected = FindValueAfter(s.Text, match, value) >= 0;
  return {RowPick::Picked, team, selected};
}

RowPick ZeroPick(const std::string& team) { return {RowPick::Picked, team, false}; }

// A value for the match by all the tests, else by the nearest-number rule.
bool FindValue(PicksSearch& s, const TeamMatch& match, Pass pass, int row, int& value) {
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

VisitorLook LookAtVisitor(PicksSearch& s, int row) {
  const std::string& visitor = s.Games.VisitorOf(row);
  VisitorLook look;
  if (visitor.empty()) return look;
  const TeamMatch match = FindTeam(s.Text, visitor, s.Aliases.Of(visitor));
  if (!match.Found()) return look;
  int value = 0;
  if (FindValue(s, match, Pass::Visitor, row, value)) return {true, Accept(s, visitor, match, value), "", {}};
  look.CellTeam = visitor;
  if (UsedBesideCheck(s.Text, match, s.Values.Used)) {
    look.Note = VisitorNote::UsedBeside;
    return look;
  }
  look.Note = VisitorNote::NamedZero;
  if (FoundOnlyInsideAWord(s.Text, match)) look.CellTeam.clear();
  return look;
}

RowPick DecideHome(PicksSearch& s, const TeamMatch& match, const VisitorLook& look, int row) {
  const std::string& home = s.Games.HomeOf(row);
  const std::string& visitor = s.Games.VisitorOf(row);
  int value = 0;
  if (FindValue(s, match, Pass::Home, row, value)) return Accept(s, home, match, value);
  if (UsedBesideCheck(s.Text, match, s.Values.Used)) return ZeroPick(home);
  if (look.Note == VisitorNote::UsedBeside) return ZeroPick(visitor);
  if (FoundOnlyInsideAWord(s.Text, match))
    return look.Note != VisitorNote::None ? ZeroPick(visitor) : RowPick{RowPick::Emptied, "", false};
  return ZeroPick(home);
}

int FirstQuickValue(PicksSearch& s, const TeamMatch& match) {
  const ValueSearch found = SearchValues(s, match, false, QuickLone);
  return found.Passed ? found.Value : 0;
}

}  // namespace

PointValues PointValues::ForVisitors(const std::array<std::string, MaxGamesPerWeek>& visitors) {
  PointValues values;
  for (int row = FirstGameRow; row <= LastGameRow; ++row)
    if (!visitors[static_cast<std::size_t>(row - FirstGameRow)].empty()) values.Free.push_back(GameNumber(row));
  values.Count = static_cast<int>(values.Free.size());
  return values;
}

void PointValues::Accept(int value) {
  Free.erase(std::remove(Free.begin(), Free.end(), value), Free.end());
  Used.push_back(value);
}

RowPick FindRowPick(PicksSearch& s, int row) {
  const std::string& home = s.Games.HomeOf(row);
  const TeamMatch first = FindGridName(s.Text, home);
  if (first.Found())
    if (const int value = FirstQuickValue(s, first)) return Accept(s, home, first, value);
  const VisitorLook look = LookAtVisitor(s, row);
  if (look.Picked) return look.Pick;
  if (home.empty()) return {};
  const TeamMatch match = FindTeam(s.Text, home, s.Aliases.Of(home));
  if (!match.Found()) return look.CellTeam.empty() ? RowPick{RowPick::Emptied, "", false} : ZeroPick(look.CellTeam);
  return DecideHome(s, match, look, row);
}

std::array<ColumnPick, MaxGamesPerWeek> ReadColumnPicks(PicksSearch& s) {
  std::array<ColumnPick, MaxGamesPerWeek> column;
  for (int row = FirstGameRow; row <= LastGameRow; ++row) {
    const RowPick pick = FindRowPick(s, row);
    ColumnPick& taken = column[static_cast<std::size_t>(row - FirstGameRow)];
    taken.Result = pick.Result;
    if (pick.Result != RowPick::Picked) continue;
    taken.Team = pick.Team;
    taken.Points = TakePoints(s.Text, pick);
  }
  return column;
}

std::string TakePoints(vb::PicksTextBuffer& text, const RowPick& pick) {
  if (!pick.ValueAccepted) return "0";
  const std::string digits = vb::Trim(text.SelText());
  if (!AllDigits(digits, 2)) return "0";
  text.SetSelText(vb::Space(text.SelLength()));
  return digits;
}

}  // namespace vd
