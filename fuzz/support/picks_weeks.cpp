/*
 * Builds two fixed weeks of games and aliases over one table of teams and reads a text's picks
 * against either. NewWeek pairs the table's teams into game rows in order and leaves one row
 * empty. It registers every team's aliases, then builds the searched teams from the finished games
 * and aliases. FullWeek and WeekWithSlot each build their week on first use and keep it.
 * ReadPicksText measures the buffer around the column read, then seeks the guess.
 */
#include "fuzz/support/picks_weeks.h"

#include <vector>

#include "picks/picks_guess.h"
#include "platform/richtext/picks_text_buffer.h"

namespace vd::fuzz {

namespace {

struct Team {
  const char* Name;
  std::vector<std::string> Aliases;  // Name1 to Name5 as a season's Teams row holds them
};

// Nicknames, short names and full names; a few teams have none.
const std::vector<Team>& Teams() {
  static const std::vector<Team> teams = {
      {"Arizona", {"Cardinals", "Ari", "Arizona Cardinals"}},  {"Atlanta", {"Falcons", "Atl"}},
      {"Baltimore", {"Ravens", "Bal", "Baltimore Ravens"}},    {"Buffalo", {"Bills", "Buf"}},
      {"Carolina", {"Panthers", "Car"}},                        {"Chicago", {"Bears", "Chi", "Da Bears"}},
      {"Cincinnati", {"Bengals", "Cin"}},                       {"Cleveland", {"Browns", "Cle"}},
      {"Dallas", {"Cowboys", "Dal", "America's Team"}},         {"Denver", {"Broncos", "Den"}},
      {"Detroit", {"Lions", "Det"}},                            {"Green Bay", {"Packers", "GB", "Pack"}},
      {"Houston", {"Texans", "Hou"}},                           {"Indianapolis", {"Colts", "Ind", "Indy"}},
      {"Jacksonville", {"Jaguars", "Jax", "Jags"}},             {"Kansas City", {"Chiefs", "KC"}},
      {"Las Vegas", {"Raiders", "LV"}},                         {"Los Angeles", {"Rams", "LA"}},
      {"Miami", {"Dolphins", "Mia", "Fins"}},                   {"Minnesota", {"Vikings", "Min", "Vikes"}},
      {"New England", {"Patriots", "NE", "Pats"}},              {"New Orleans", {"Saints", "NO"}},
      {"N.Y. Giants", {"Giants", "NYG"}},                       {"N.Y. Jets", {"Jets", "NYJ"}},
      {"Philadelphia", {"Eagles", "Phi", "Philly"}},            {"Pittsburgh", {"Steelers", "Pit"}},
      {"San Diego", {"Chargers", "SD", "Bolts"}},               {"San Francisco", {"49ers", "SF", "Niners"}},
      {"Seattle", {"Seahawks", "Sea", "Hawks"}},                {"St. Louis", {"Blues", "StL"}},
      {"Tampa Bay", {"Buccaneers", "TB", "Bucs"}},              {"Tennessee", {"Titans", "Ten"}},
      {"Washington", {}},                                       {"Portland", {}},
  };
  return teams;
}

// `games` game rows from the first on, two teams a game in the list's order, the row `gap` an empty slot. Made in
// place to the end of the process (reachable, no leak), as its teams point into it.
const PicksWeek* NewWeek(std::size_t games, std::size_t gap, bool bracketRule) {
  auto* week = new PicksWeek;
  week->BracketRule = bracketRule;
  const std::vector<Team>& teams = Teams();
  // The team index moves on only for filled rows, so later rows take the next teams in order: with
  // 14 games and gap 6, rows 0 to 5 take teams 0 to 11, row 6 is empty, and rows 7 to 13 take
  // teams 12 to 25.
  for (std::size_t game = 0, team = 0; game < games; ++game) {
    if (game == gap) continue;
    week->Games.Visitor[game] = teams[team].Name;
    week->Games.Home[game] = teams[team + 1].Name;
    team += 2;
  }
  // Aliases are added for every team in the table, including those no game of the week uses.
  for (const Team& team : teams) week->Aliases.Add(team.Name, team.Aliases);
  week->Teams = std::make_unique<const SearchedTeams>(week->Games, week->Aliases);
  return week;
}

}  // namespace

const PicksWeek& FullWeek() {
  // A gap equal to the game count is never reached by the loop, so every row holds a game.
  static const PicksWeek* const week = NewWeek(MaxGamesPerWeek, MaxGamesPerWeek, true);
  return *week;
}

const PicksWeek& WeekWithSlot() {
  static const PicksWeek* const week = NewWeek(14, 6, false);
  return *week;
}

PicksRead ReadPicksText(const PicksWeek& week, const std::string& text) {
  PicksRead read;
  vb::PicksTextBuffer buffer;
  buffer.SetText(text);
  read.LengthBefore = buffer.Length();
  PointValues values = PointValues::ForVisitors(week.Games.Visitor);
  read.WeekValues = {values.FreeValues.begin(), values.FreeValues.end()};
  PicksSearch search{buffer, week.Games, week.Aliases, values, week.BracketRule, week.Teams.get()};
  read.Picks = ReadColumnPicks(search);
  // Measured before the guess search, so the length compared covers the reading of the picks
  // alone.
  read.LengthAfter = buffer.Length();
  read.Guess = FindGuess(buffer);
  return read;
}

}  // namespace vd::fuzz
