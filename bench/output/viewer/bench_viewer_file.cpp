// The viewer file of the largest season's week 17 (17 games, 100 players with picks, the season's WeekTotals, 16
// finished weeks beside it), made as Tools > Viewer makes it from a clean week with SavePosition on: the fields put
// in the grid's order, the new encrypted file, both tables copied, the indexes, properties and records, the
// compaction, and both copies; beside one key derivation with the same settings, measured in the same run ("x_key"
// is the ratio).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/window/main_window.h"
#include "app/window/options_window.h"
#include "app/settings/file_passwords.h"
#include "bench/floor/floor_counters.h"
#include "bench/floor/sqlcipher_floor.h"
#include "bench/support/largest_season.h"
#include "output/viewer/viewer_file.h"
#include "platform/dao/dao.h"
#include "platform/files/known_folders.h"
#include "platform/forms/constants.h"
#include "store/week_store.h"

namespace {

namespace fs = std::filesystem;

// Both sibling programs installed, so the copies are part of the figure.
void InstallSiblingPrograms() {
  for (const char* program : {"Vandreth Viewer/Vandreth Viewer.exe", "Vandreth Player Sheet/Vandreth Player Sheet.exe"}) {
    const fs::path path = fs::path(vb::HomeFolder()) / program;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "";
  }
}

void BM_ViewerFileOfTheLargestWeek(benchmark::State& state) {
  vd::bench::LargestSeason season(vd::bench::SeasonContent::FullWeeks);
  vd::FrmVandreth& w = season.W();
  w.options().Box(vd::OptionBox::SavePosition).SetValue(vb::vbChecked);
  w.store().SaveLoadWeek(vd::SaveLoadMode::LoadShownWeek);
  InstallSiblingPrograms();
  const std::string seasonFile = w.SeasonDb->Name();
  const vd::bench::SqlcipherFloor floor(seasonFile, seasonFile + "-floor", vd::ViewerPassword(), "WeekTotals");
  const double key = vd::bench::MedianSeconds([&floor] { floor.DeriveKey(); }, 5);
  vd::bench::RunAgainstFloor(state, [&w] { vd::CreateViewerFile(w); }, key, "key");
  const std::string file = vd::ViewerFilePath(w);
  if (!fs::exists(file)) return state.SkipWithError("no viewer file");
  if (fs::exists(fs::path(vb::ProgramFolder()) / vd::ViewerScratchFileName)) return state.SkipWithError("not compacted");
  vb::dao::Database viewer = vb::dao::DBEngine::OpenDatabase(file, false, true, ";pwd=" + vd::ViewerPassword());
  if (viewer.TableDefs()["Week17"].Fields().Count() != 4 + vd::bench::SeasonPlayers)
    return state.SkipWithError("not every player copied");
  state.counters["KiB"] = static_cast<double>(fs::file_size(file)) / 1024;
}
BENCHMARK(BM_ViewerFileOfTheLargestWeek)->Unit(benchmark::kMillisecond);

}  // namespace
