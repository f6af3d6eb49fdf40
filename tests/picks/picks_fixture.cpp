/*
 * Builds the picks tests' world on top of the players fixture. Three players are stored and the
 * shown week loaded, then a schedule card with three identical weeks and an aliased Teams table is
 * written and the store reads its games. The week starts clean, and CommitEdit is replaced so that
 * each requested commit is recorded instead of run. The helpers find a player's column by its
 * header, put the grid there, and run ParsePicks either on text placed in RhTxBx or on the
 * player's own file. They then read cells back as "team points".
 */
#include "tests/picks/picks_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/window/mailbox_words.h"
#include "grid/week/cell_text.h"
#include "picks/picks_parser.h"
#include "store/schedule_card.h"
#include "store/season_layout.h"
#include "platform/text/strings.h"

namespace vd::test {

namespace fs = std::filesystem;

namespace {

// Each team's aliases in Name1 order; "Chi" as Chicago's second alias is the one the Chiefs rule guards.
const std::vector<ScheduleTeam>& FixtureTeams() {
  // Built once and returned by reference. Each team has five alias slots; only Chicago, Miami and
  // Kansas City fill a second one, and these are what the Chi/Chiefs and Fins parser cases rely
  // on.
  static const std::vector<ScheduleTeam> teams = {
      {"Chicago", {"Bears", "Chi", "", "", ""}},        {"Detroit", {"Lions", "", "", "", ""}},
      {"Buffalo", {"Bills", "", "", "", ""}},           {"Miami", {"Dolphins", "Fins", "", "", ""}},
      {"Kansas City", {"Chiefs", "KC", "", "", ""}},    {"Denver", {"Broncos", "", "", "", ""}},
      {"Dallas", {"Cowboys", "", "", "", ""}},          {"Green Bay", {"Packers", "", "", "", ""}},
      {"Seattle", {"Seahawks", "", "", "", ""}},        {"Oakland", {"Raiders", "", "", "", ""}},
      {"Atlanta", {"Falcons", "", "", "", ""}},         {"Carolina", {"Panthers", "", "", "", ""}},
      {"Arizona", {"Cardinals", "", "", "", ""}},       {"Tennessee", {"Titans", "", "", "", ""}},
      {"Cleveland", {"Browns", "", "", "", ""}},        {"Baltimore", {"Ravens", "", "", "", ""}},
      {"Houston", {"Texans", "", "", "", ""}},          {"Indianapolis", {"Colts", "", "", "", ""}},
      {"Minnesota", {"Vikings", "", "", "", ""}},       {"Washington", {"Redskins", "", "", "", ""}},
      {"Philadelphia", {"Eagles", "", "", "", ""}},     {"Pittsburgh", {"Steelers", "", "", "", ""}},
      {"New Orleans", {"Saints", "", "", "", ""}},      {"Tampa Bay", {"Buccaneers", "", "", "", ""}},
      {"San Diego", {"Chargers", "", "", "", ""}},      {"St. Louis", {"Rams", "", "", "", ""}},
      {"Cincinnati", {"Bengals", "", "", "", ""}},      {"Jacksonville", {"Jaguars", "", "", "", ""}},
  };
  return teams;
}

// The fourteen real games are padded with "X" against "X" placeholder games up to MaxGamesPerWeek.
// Then one more entry is added, so the week holds MaxGamesPerWeek + 1 games.
std::vector<ScheduleGame> FixtureWeek() {
  std::vector<ScheduleGame> week;
  for (const auto& [visitor, home] : FixtureGames()) week.push_back({visitor, home});
  while (week.size() < MaxGamesPerWeek) week.push_back({"X", "X"});
  // The index is FixtureGames().size() - 1 = 13, the last real game (Cincinnati at Jacksonville),
  // not the last placeholder.
  week.push_back(week[FixtureGames().size() - 1]);  // the tie-breaker game: the last one
  return week;
}

}  // namespace

// Game n is entry n - 1: game 1 is Chicago at Detroit, game 2 Buffalo at Miami, game 3 Kansas City
// at Denver, as the parser cases expect.
const std::vector<std::pair<std::string, std::string>>& FixtureGames() {
  static const std::vector<std::pair<std::string, std::string>> games = {
      {"Chicago", "Detroit"},    {"Buffalo", "Miami"},           {"Kansas City", "Denver"},
      {"Dallas", "Green Bay"},   {"Seattle", "Oakland"},         {"Atlanta", "Carolina"},
      {"Arizona", "Tennessee"},  {"Cleveland", "Baltimore"},     {"Houston", "Indianapolis"},
      {"Minnesota", "Washington"}, {"Philadelphia", "Pittsburgh"}, {"New Orleans", "Tampa Bay"},
      {"San Diego", "St. Louis"}, {"Cincinnati", "Jacksonville"}};
  return games;
}

// The players are stored before the week loads, and the card is written before SetWeekGames reads
// it. WeekDirty is reset to 0 and the undo items are hidden afterwards, so a test can see a parse
// set them again.
void PicksTest::SetUp() {
  PlayersTest::SetUp();
  StorePlayers({{"Ann", true}, {"Bob", true}, {"Cid", true}});
  LoadShownWeek();
  const fs::path card = folders.Program() / "Pool" / "Schedule.crd";
  fs::create_directories(card.parent_path());
  WriteScheduleCard(card.string(), {3, {FixtureWeek(), FixtureWeek(), FixtureWeek()}, FixtureTeams()});
  store.SetWeekGames();
  w.SetWeekDirty(0);
  w.SetUndoItemsShown(false);
  // Records the kind and whether HoldRedraw was on at the moment of the request, and blanks the
  // request word. The tests compare editRequests with exact lists.
  w.CommitEdit = [this](CommitKind kind) {
    editRequests.push_back({kind, w.HoldRedraw()});
    SetRequestWord(w, "");
  };
}

// A missing player is a non-fatal test failure. FirstPlayerColumn is returned so the test can run
// on.
int PicksTest::ColumnOf(const std::string& player) const {
  for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c)
    if (w.FlexGrid.TextMatrix(HeaderRow, c) == player) return c;
  ADD_FAILURE() << "no column for " << player;
  return FirstPlayerColumn;
}

void PicksTest::PointAt(const std::string& player) {
  w.EditCol = ColumnOf(player);
  w.EditRow = FirstGameRow;
  MoveQuietly(FirstGameRow, w.EditCol);
}

// Redraw is turned off and HoldRedraw set before the parse, then restored in reverse order.
// ParsedGuess checks that HoldRedraw was true when the standings commit was asked for.
void PicksTest::ParseText(const std::string& player, const std::string& text) {
  PointAt(player);
  w.RhTxBx.SetText(text);
  w.FlexGrid.SetRedraw(false);
  w.SetHoldRedraw(true);
  ParsePicks(w, PicksSource::FromLoadedText);
  w.SetHoldRedraw(false);
  w.FlexGrid.SetRedraw(true);
}

// No redraw is held here; the file tests check that Redraw is on after the parse.
void PicksTest::ParseFile(const std::string& player) {
  PointAt(player);
  ParsePicks(w, PicksSource::FromPlayerFile);
}

std::string PicksTest::Cell(int row, const std::string& player) const {
  return w.FlexGrid.TextMatrix(row, ColumnOf(player));
}

// A cell the parse wrote for Detroit with 5 points reads back as "Detroit 5".
std::string PicksTest::Pick(const std::string& player, int game) const {
  const std::string cell = Cell(GameRowOf(game), player);
  return cell.empty() ? "" : PickTeam(cell) + " " + PickPoints(cell);
}

std::string PicksTest::PicksFolderPath() const { return (folders.Program() / "Player Picks").string(); }

// Binary mode keeps "\r\n" and the byte count exactly as given, which the file size test depends
// on.
void PicksTest::WritePicksFile(const std::string& name, const std::string& text) {
  fs::create_directories(PicksFolderPath());
  std::ofstream(fs::path(PicksFolderPath()) / name, std::ios::binary) << text;
}

}  // namespace vd::test
