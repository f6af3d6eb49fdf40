// The statistics of a large season as recorded in large_season_stats.expected: every player's and single players'
// StatsBlocks, the Week By Week views and the season statistics with and without the picked teams, cell by cell.
// The season has what the readers must tell apart: players who skip weeks or have none, a week not saved, a saved
// week without players, a week that nobody scored in, names that differ only in case, accents or a hyphen, ties of
// every kind, and picks left empty. How the statistics are gathered is worked on; what they say must not change.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "store/season_schema.h"
#include "tests/totals/stats_fixture.h"
#include "totals/stats_window.h"
#include "totals/totals_list.h"

namespace vd::test {
namespace {

using vb::dao::QuoteName;

const std::string ExpectedFile = std::string(VANDRETH_SOURCE_DIR) + "/tests/totals/large_season_stats.expected";
const std::string ActualFile = std::string(VANDRETH_BINARY_DIR) + "/large_season_stats.actual";

constexpr int Weeks = 17;
constexpr int UnsavedWeek = 9;       // its results stand in WeekTotals but it was never saved
constexpr int EmptyWeek = 13;        // saved without a player
constexpr int ScorelessWeek = 5;     // three played, none scored
constexpr int CurrentWeek = Weeks;   // not saved yet

std::vector<std::string> PlayerNames() {
  std::vector<std::string> names = {"Émile", "emilie", "Zoë", "zack", "O'Brien", "van Dam", "Van Damme",
                                    "Ångström", "ann-marie", "Annmarie"};
  for (int i = 0; names.size() < 100; ++i) names.push_back("Player " + std::to_string(100 + i * 7 % 90));
  return names;
}

std::vector<std::string> TeamNames() {
  std::vector<std::string> teams;
  for (const char* city : {"Arlington", "Boston", "Chicago", "Denver", "El Paso", "Fresno", "Georgetown", "Houston",
                           "Irvine", "Jackson", "Kansas City", "Lincoln", "Memphis", "New York Hawks",
                           "New York Owls", "Omaha", "Portland"})
    for (const char* kind : {"", " North"}) teams.push_back(std::string(city) + kind);
  return teams;
}

bool Plays(int p, int week) {
  if (week == CurrentWeek || week == EmptyWeek) return false;
  if (week == ScorelessWeek) return p % 37 == 3;
  if (p >= 95) return week <= p - 92;  // 3 to 7 weeks: around the averages' minimum
  return (p * 7 + week * 3) % 10 != 0;
}

bool Saved(int week) { return week != UnsavedWeek && week != CurrentWeek; }

struct Result {
  int points, teams;
  double distance;
};

Result ResultOf(int p, int week) {
  if (week == ScorelessWeek) return {0, 0, NoTieBreaker};
  const double distance = (p + week) % 13 == 0 ? NoTieBreaker : (p + week) % 9 + 0.5;
  return {(p * 37 + week * 11) % 61 + 10, (p * 13 + week) % 11 + 3, distance};
}

std::string Cell(const std::optional<std::string>& cell) { return cell ? "[" + *cell + "]" : "-"; }

class LargeSeasonStatsTest : public StatsTest {
protected:
  void MakeLargeSeason() {
    const std::vector<std::string> teams = TeamNames();
    MakeWeeks(Weeks, {teams.rbegin(), teams.rend()});
    vb::dao::Database& db = Season();
    db.BeginTrans();
    const std::vector<std::string> names = PlayerNames();
    for (int p = 0; p < static_cast<int>(names.size()); ++p) AddResults(p, names[p]);
    AddSeasonPlayer("Newcomer");
    for (int week = 1; week < CurrentWeek; ++week) LayWeek(week, names, teams);
    db.CommitTrans();
  }

  void AddResults(int p, const std::string& name) {
    AddSeasonPlayer(name);
    int weeks = 0, points = 0, teams = 0;
    for (int week = 1; week < CurrentWeek; ++week) {
      const bool plays = Plays(p, week);
      const Result r = plays ? ResultOf(p, week) : Result{NotInWeek, NotInWeek, NoTieBreaker};
      Season().Execute("UPDATE WeekTotals SET " + QuoteName(WeekPointsColumn(week)) + " = ?, " +
                           QuoteName(WeekTeamsColumn(week)) + " = ?, " + QuoteName(TieBreakerColumn(week)) +
                           " = ? WHERE Player = ?",
                       {r.points, r.teams, r.distance, name});
      if (!plays || !Saved(week)) continue;
      ++weeks;
      points += r.points;
      teams += r.teams;
    }
    Season().Execute("UPDATE WeekTotals SET Wks = ?, YTDP = ?, YTDT = ? WHERE Player = ?",
                     {weeks, points, teams, name});
  }

  // The week's players as its fields, its games, every pick (some left empty) and the saved marker.
  void LayWeek(int week, const std::vector<std::string>& names, const std::vector<std::string>& teams) {
    vb::dao::Database& db = Season();
    vb::dao::TableDef def = db.TableDefs()[WeekTableName(week)];
    std::vector<vb::dao::Field> fields;
    std::vector<int> players;
    for (int p = 0; p < static_cast<int>(names.size()); ++p)
      if (Plays(p, week)) {
        fields.push_back(def.CreateField(names[p], vb::dao::dbText, StoredTextLength));
        fields.back().SetAllowZeroLength(true);
        players.push_back(p);
      }
    if (!fields.empty()) def.Fields().Append(fields);
    const std::string table = QuoteName(WeekTableName(week));
    const int count = static_cast<int>(teams.size());
    for (int game = 1; game <= MaxGamesPerWeek; ++game) {
      const std::string visitor = teams[(game * 2 + week) % count], home = teams[(game * 2 + 1 + week * 3) % count];
      std::string set = "Visitor = ?, Home = ?";
      std::vector<vb::Variant> values{visitor, home};
      for (int p : players) {
        set += ", " + QuoteName(names[p]) + " = ?";
        const bool empty = (p * game + week) % 17 == 0;
        values.emplace_back(empty ? "" : ((p + game + week) % 3 ? home : visitor) + "|" + std::to_string(game));
      }
      values.emplace_back(GameRowOf(game));
      db.Execute("UPDATE " + table + " SET " + set + " WHERE Row = ?", values);
    }
    if (Saved(week)) db.Execute("UPDATE " + table + " SET Visitor = ? WHERE Row = 1", {std::string(SavedMarker)});
  }

  void Record(const std::string& head) {
    out_ << "== " << head << "\n";
    for (const ListRow& row : Rows()) out_ << Cell(row[0]) << Cell(row[1]) << Cell(row[2]) << "\n";
  }

  void RecordSeasonStats(bool withTeams) {
    w.options().Box(OptionBox::Show).SetValue(withTeams ? vb::vbChecked : vb::vbUnchecked);
    ChooseSeasonStats();
    out_ << "== season stats" << (withTeams ? " with the picked teams" : "") << "\n";
    for (const std::string& line : StatsLines()) out_ << "[" << line << "]\n";
    StatsWindow()->Unload();
  }

  void RecordWeekByWeek(const std::string& player) {
    const std::string caption = player.empty() ? "Week By Week" : "Week By Week: " + player;
    w.LblPlayer(1).SetCaption(caption);
    auto kind = static_cast<TotalsListKindValue>(-7);
    w.totals().FillTotalsList(kind);
    Record(caption);
  }

  std::ostringstream out_;
};

TEST_F(LargeSeasonStatsTest, EveryStatisticReadsAsRecorded) {
  MakeLargeSeason();
  ChooseAllPlayerStats();
  Record("player stats, every player");
  for (const char* player : {"Émile", "Annmarie", "ann-marie", "Player 101", "Player 187", "Newcomer"}) {
    ChoosePlayerStats(player);
    Record(std::string("player stats: ") + player);
  }
  SetWeekByWeekItems(w, {"Ångström", "Player 150", "Newcomer"});
  for (const char* player : {"", "ångström", "Player 150", "Newcomer"}) RecordWeekByWeek(player);
  RecordSeasonStats(true);
  RecordSeasonStats(false);

  std::ifstream in(ExpectedFile, std::ios::binary);
  std::stringstream expected;
  expected << in.rdbuf();
  const std::string actual = out_.str();
  if (actual != expected.str()) std::ofstream(ActualFile, std::ios::binary) << actual;
  ASSERT_EQ(actual, expected.str()) << "written as " << ActualFile;
}

}  // namespace
}  // namespace vd::test
