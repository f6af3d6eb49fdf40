// A batch of 100 picks files dropped on the grid of the largest week (17 games, 100 players): each file read into
// its player's column, then every player's totals and the tie-breaker standings recomputed once; pauses take no
// time. The files are plain text, or e-mails as mail programs save them (8 KB of header lines, the picks as a
// quoted-printable text part beside an HTML part). The week is a one-week season's, or the last of the largest
// season with its 16 other weeks finished.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "bench/support/bench_season.h"
#include "bench/support/largest_season.h"
#include "bench/support/largest_week.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid.h"
#include "picks/batch_picks.h"
#include "picks/picks_import.h"
#include "platform/dao/dao.h"
#include "tests/support/mail/saved_mails.h"

namespace {

namespace fs = std::filesystem;

constexpr int Games = vd::MaxGamesPerWeek;

// Player i picks every game's visitor with 18 less the game's number as its value, and guesses 40 + i.
std::string PicksText(int player, int week) {
  std::string text = "Hi, my picks:\r\n";
  for (int game = 1; game <= Games; ++game)
    text += vd::bench::BenchTeamName(week, game, false) + "  " + std::to_string(Games + 1 - game) + "\r\n";
  return text + "Tie breaker: [" + std::to_string(40 + player) + "]\r\n";
}

std::string SavedMailOf(const std::string& text) {
  using vb::test::MailEncoding;
  return vb::test::MailBytes({.Bodies = {{.Text = text, .Encoding = MailEncoding::QuotedPrintable},
                                         {.Subtype = "html", .Text = "<p>" + text + "</p>", .Encoding = MailEncoding::Base64}},
                              .HeaderBytes = 8192});
}

// One file for each of the players `first` on, named as the player.
std::vector<std::string> WritePicksFiles(const fs::path& folder, bool asMails, int first, int week) {
  fs::create_directories(folder);
  std::vector<std::string> paths;
  for (int i = first; i < first + vd::bench::LargestPlayerCount; ++i) {
    const fs::path path = folder / (vd::bench::BenchPlayerName(i) + (asMails ? ".eml" : ".txt"));
    const std::string text = PicksText(i, week);
    std::ofstream(path, std::ios::binary) << (asMails ? SavedMailOf(text) : text);
    paths.push_back(path.string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void RunBatch(benchmark::State& state, vd::FrmVandreth& w, int first, int week) {
  const fs::path folder = fs::temp_directory_path() / ("vandreth-bench-batch-" + std::to_string(::getpid()));
  const std::vector<std::string> paths = WritePicksFiles(folder, state.range(0) == 1, first, week);
  for (auto _ : state) {
    w.picks().DroppedFileList = paths;
    vd::GetPicksForPlayers(w, vd::BatchSource::FromDroppedFiles);
  }
  const vb::FlexGrid& g = w.FlexGrid;
  const int last = g.Cols() - 1;
  if (vd::PickPoints(g.TextMatrix(vd::GameRowOf(1), last)) != std::to_string(Games))
    state.SkipWithError("the last column's first game was not read");
  fs::remove_all(folder);
}

void BM_BatchOfHundredFiles(benchmark::State& state) {
  vd::bench::BenchSeason season(1);
  vd::FrmVandreth& w = season.W();
  vd::bench::StoreLargestWeekPlayers(*w.SeasonDb);
  w.SeasonDb->Execute("CREATE TABLE Teams (Team TEXT(50), Name1 TEXT(50), Name2 TEXT(50), Name3 TEXT(50), "
                      "Name4 TEXT(50), Name5 TEXT(50));");
  vd::bench::LayLargestWeek(w);
  RunBatch(state, w, 0, 1);
}
BENCHMARK(BM_BatchOfHundredFiles)->ArgName("mails")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BatchOfHundredFilesFullSeason(benchmark::State& state) {
  vd::bench::LargestSeason season(vd::bench::SeasonContent::FullWeeks);
  RunBatch(state, season.W(), vd::bench::FirstSeasonPlayer, vd::bench::SeasonWeeks);
}
BENCHMARK(BM_BatchOfHundredFilesFullSeason)->ArgName("mails")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
