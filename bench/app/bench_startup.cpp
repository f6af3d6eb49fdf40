// The start-up on the largest season as the user starts the program: the splash window's checks, the season file
// opened (its key derived), its last week (week 17: 17 games, 100 players, every pick) loaded and shown, up to the
// idle main window on the real Qt host. The designed pauses return at once; a message box would end the run.
// Beside it, from the same run, in CPU time: one key derivation with the season file's settings alone ("key_ms")
// and what the start-up spends beyond one ("work_ms"), so a second derivation would count as work; and the memory
// pages it touched afresh ("page_faults"), which a loaded virtual machine charges dearly.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "app/main_window_wiring.h"
#include "app/settings/file_passwords.h"
#include "app/settings/settings.h"
#include "app/splash_window.h"
#include "app/window/main_window.h"
#include "bench/floor/floor_counters.h"
#include "bench/floor/sqlcipher_floor.h"
#include "bench/support/largest_season.h"
#include "platform/dao/dao.h"
#include "platform/shell/single_instance.h"
#include "store/season_schema.h"

namespace {

using namespace vd;
using vd::bench::LargestSeason;
using vd::bench::MedianCpuSeconds;
using vd::bench::SqlcipherFloor;
using vd::bench::ThreadCpuSeconds;

long MinorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// One key derivation with the season file's settings and password, on a small file of its own.
SqlcipherFloor* keyFloor = nullptr;

// The season file written once, closed, and named as the last season and week, as a user left it.
void LeaveLargestSeason() {
  static LargestSeason* season = [] {
    auto* made = new LargestSeason(bench::SeasonContent::Picks);
    const std::string file = made->W().SeasonDb->Name();
    keyFloor = new SqlcipherFloor(file, file + "-floor", SeasonPassword(), std::string(RegistrationTable));
    made->W().SeasonDb.reset();
    WriteSetting(Setting::Last, "Bench.vdr");
    WriteSetting(Setting::Week, WeekListText(bench::SeasonWeeks));
    setenv("VANDRETH_RESOURCE_DIR", VANDRETH_CARRIED_DIR, 1);
    return made;
  }();
  season->UseHost();
}

void BM_StartUpOnTheLargestWeek(benchmark::State& state) {
  LeaveLargestSeason();
  const double key = MedianCpuSeconds([] { keyFloor->DeriveKey(); }, 5);
  int players = 0;
  double cpu = 0;
  long faults = 0;
  for (auto _ : state) {
    vb::ReleaseSingleInstance();
    {
      const long faultsBefore = MinorPageFaults();
      const double start = ThreadCpuSeconds();
      FrmVandreth w;
      WireMainWindow(w);
      FrmStart splash{w};
      splash.Load();
      cpu += ThreadCpuSeconds() - start;
      faults += MinorPageFaults() - faultsBefore;
      if (!w.Visible()) {
        state.SkipWithError("the start-up ended before the main window showed");
        break;
      }
      players = w.FlexGrid.Cols() - FirstPlayerColumn;
      state.PauseTiming();  // the window's end is not the start-up's
    }
    state.ResumeTiming();
  }
  vb::ReleaseSingleInstance();
  state.counters["players"] = players;
  state.counters["key_ms"] = key * 1e3;
  if (state.iterations() > 0) {
    state.counters["work_ms"] = (cpu / static_cast<double>(state.iterations()) - key) * 1e3;
    state.counters["page_faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
  }
}
BENCHMARK(BM_StartUpOnTheLargestWeek)->Unit(benchmark::kMillisecond);

}  // namespace
