// Both workbook styles of the largest week, 17 games and 100 players, with the macro, written to their file each
// time, with pauses that take no time: the figure is the layout, the macro, the packing and the writing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/window/main_window.h"
#include "bench/support/bench_season.h"
#include "bench/support/largest_week.h"
#include "output/workbook/workbook_commands.h"
#include "output/workbook/workbook_files.h"
#include "platform/forms/constants.h"

namespace {

// Yes to every question, and pauses that return at once, on the real Qt host.
class AgreeingHost : public vd::bench::InstantQtHost {
public:
  int MsgBox(const std::string&, int, const std::string&) override { return vb::vbYes; }
};

void BM_Workbook(benchmark::State& state, int style) {
  vd::bench::BenchSeason season(1);
  vd::FrmVandreth& w = season.W();
  vd::bench::LayLargestWeek(w);
  vd::bench::StoreLargestWeekPlayers(*w.SeasonDb);
  AgreeingHost host;
  vb::SetHost(&host);
  for (auto _ : state) vd::MnuSStyle_Click(w, style);
  const std::optional<std::string> file = vd::ExistingWeekWorkbook(w);
  state.counters["KiB"] = file ? static_cast<double>(std::filesystem::file_size(*file)) / 1024 : -1;
  vb::SetHost(nullptr);
}

void BM_GridStyleWorkbookOf100Players(benchmark::State& state) { BM_Workbook(state, vd::GridStyleItem); }
void BM_PlayerSheetWorkbookOf100Players(benchmark::State& state) { BM_Workbook(state, vd::PlayerSheetStyleItem); }
BENCHMARK(BM_GridStyleWorkbookOf100Players)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerSheetWorkbookOf100Players)->Unit(benchmark::kMillisecond);

}  // namespace
