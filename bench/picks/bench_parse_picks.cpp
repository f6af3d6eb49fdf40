// ParsePicks of a picks text of the longest length read (3,073 characters) against a week of 17 games whose teams
// have three aliases each: the e-mail's headers and greeting, one line per game naming a team by its nickname or
// short name with a value, the tie breaker in brackets, and a signature that fills the rest.
#include <benchmark/benchmark.h>

#include <string>

#include "app/window/main_window.h"
#include "app/window/grid_self_move.h"
#include "bench/support/bench_season.h"
#include "grid/week/week_grid.h"
#include "picks/picks_parser.h"
#include "platform/dao/dao.h"

namespace {

using namespace vb::dao;

constexpr int Games = vd::MaxGamesPerWeek;

struct Team {
  const char* City;
  const char* Nickname;
  const char* Short;
};
constexpr Team Teams[2 * Games] = {
    {"Arizona", "Cardinals", "Ari"},     {"Atlanta", "Falcons", "Atl"},       {"Baltimore", "Ravens", "Bal"},
    {"Buffalo", "Bills", "Buf"},         {"Carolina", "Panthers", "Car"},     {"Chicago", "Bears", "Chi"},
    {"Cincinnati", "Bengals", "Cin"},    {"Cleveland", "Browns", "Cle"},      {"Dallas", "Cowboys", "Dal"},
    {"Denver", "Broncos", "Den"},        {"Detroit", "Lions", "Det"},         {"Green Bay", "Packers", "GB"},
    {"Houston", "Texans", "Hou"},        {"Indianapolis", "Colts", "Ind"},    {"Jacksonville", "Jaguars", "Jax"},
    {"Kansas City", "Chiefs", "KC"},     {"Las Vegas", "Raiders", "LV"},      {"Los Angeles", "Rams", "LA"},
    {"Miami", "Dolphins", "Mia"},        {"Minnesota", "Vikings", "Min"},     {"New England", "Patriots", "NE"},
    {"New Orleans", "Saints", "NO"},     {"New York", "Giants", "NYG"},       {"Philadelphia", "Eagles", "Phi"},
    {"Pittsburgh", "Steelers", "Pit"},   {"San Diego", "Chargers", "SD"},     {"San Francisco", "49ers", "SF"},
    {"Seattle", "Seahawks", "Sea"},      {"St. Louis", "Blues", "StL"},       {"Tampa Bay", "Buccaneers", "TB"},
    {"Tennessee", "Titans", "Ten"},      {"Washington", "Commanders", "Was"}, {"Portland", "Pioneers", "Por"},
    {"Memphis", "Hounds", "Mem"}};

// Ann plays the week; every team has its nickname, short name and full name as aliases.
void AddPlayerAndTeams(Database& db) {
  db.Execute("INSERT INTO WeekTotals (Player, Current) VALUES ('Ann', 'On');");
  db.Execute("CREATE TABLE Teams (Team TEXT(50), Name1 TEXT(50), Name2 TEXT(50), Name3 TEXT(50), Name4 TEXT(50), "
             "Name5 TEXT(50));");
  for (const Team& t : Teams) {
    const std::string alias = std::string(t.City) + " " + t.Nickname;
    db.Execute("INSERT INTO Teams (Team, Name1, Name2, Name3) VALUES (?, ?, ?, ?);",
               {std::string(t.City), std::string(t.Nickname), std::string(t.Short), alias});
  }
}

void LayGamesAndPlayer(vd::FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  for (int game = 1; game <= Games; ++game) {
    g.SetTextMatrix(vd::GameRowOf(game), vd::VisitorColumn, Teams[2 * (game - 1)].City);
    g.SetTextMatrix(vd::GameRowOf(game), vd::HomeColumn, Teams[2 * (game - 1) + 1].City);
  }
  g.SetTextMatrix(vd::HeaderRow, vd::FirstPlayerColumn, "Ann");
  {
    const vd::GridSelfMoveScope quiet(w);  // as a command moves the cursor: the cell handlers stand aside
    g.SetRow(vd::FirstGameRow);
    g.SetCol(vd::FirstPlayerColumn);
  }
  w.EditCol = vd::FirstPlayerColumn;
  w.EditRow = vd::FirstGameRow;
}

// The longest text read: every game named by a nickname or a short name with its value, the rest filler.
std::string LongestPicksText() {
  std::string text =
      "From: ann@example.org\r\nTo: pool@example.org\r\nSubject: My picks for this week\r\n\r\n"
      "Hi, here are my picks.  Good luck to everybody!\r\n\r\n";
  for (int game = 1; game <= Games; ++game) {
    const Team& team = Teams[2 * (game - 1) + game % 2];
    text += std::string(game % 3 == 0 ? team.Short : team.Nickname) + "  -  " + std::to_string(Games + 1 - game) +
            "\r\n";
  }
  text += "\r\nTie breaker: [45]\r\n\r\nThanks, Ann\r\n";
  const std::string signature = "Sent from my phone. Please consider the environment before printing. ";
  while (text.size() < vd::PicksFileLimit) text += signature;
  return text.substr(0, vd::PicksFileLimit);
}

void BM_ParsePicksLongestFile(benchmark::State& state) {
  vd::bench::BenchSeason season(1);
  vd::FrmVandreth& w = season.W();
  AddPlayerAndTeams(*w.SeasonDb);
  LayGamesAndPlayer(w);
  const std::string text = LongestPicksText();
  for (auto _ : state) {
    w.RhTxBx.SetText(text);
    vd::ParsePicks(w, vd::PicksSource::FromLoadedText);
  }
  const vb::FlexGrid& g = w.FlexGrid;
  if (vd::PickPoints(g.TextMatrix(vd::GameRowOf(1), vd::FirstPlayerColumn)) != std::to_string(Games))
    state.SkipWithError("the first game's value was not read");
  if (g.TextMatrix(vd::TieBreakerRow, vd::FirstPlayerColumn) != "45") state.SkipWithError("no guess");
}
BENCHMARK(BM_ParsePicksLongestFile)->Unit(benchmark::kMillisecond);

}  // namespace
