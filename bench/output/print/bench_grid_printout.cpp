// The grid printout of the largest week, 17 games and 100 players (8 pages), written to a PDF file each time, with
// pauses that take no time: the figure is the drawing, the measuring and the writing. Beside it, from the same run,
// its floor: the same recorded pages painted straight with QPainter into a QPdfWriter ("qt_floor_ms", "x_qt_floor").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/window/main_window.h"
#include "bench/floor/floor_counters.h"
#include "bench/output/print/straight_pdf.h"
#include "bench/support/bench_app.h"
#include "bench/support/largest_week.h"
#include "grid/week/week_grid.h"
#include "output/print/grid_printout.h"
#include "output/print/print_layout.h"
#include "platform/dao/dao.h"
#include "platform/printer/print_backend.h"
#include "platform/qt/printing.h"
#include "store/season_schema.h"
#include "store/season_tables.h"

namespace {

using namespace vb::dao;

constexpr int Players = vd::bench::LargestPlayerCount;

Database MakeSeason(const std::filesystem::path& dir) {
  Database db = DBEngine::CreateDatabase((dir / "Bench.vdr").string(), dbLangGeneral, dbEncrypt);
  vd::CreateWeekTable(db, 1);
  TableDef week = db.TableDefs()[vd::WeekTableName(1)];
  for (int p = 0; p < Players; ++p)
    week.Fields().Append(week.CreateField(vd::bench::BenchPlayerName(p), dbText, vd::StoredTextLength));
  return db;
}

// The largest week with every game decided for its home team, the right picks coloured and every guess in.
void LayWeek(vd::FrmVandreth& w) {
  vd::bench::LayLargestWeek(w, Players);
  vb::FlexGrid& g = w.FlexGrid;
  const vd::CellFit fit{[&w](const std::string& s) { return w.MeasureText(s); }, vd::StandardColumnWidth};
  for (int game = 1; game <= vd::MaxGamesPerWeek; ++game) {
    const int row = vd::GameRowOf(game);
    const std::string home = g.TextMatrix(row, vd::HomeColumn);
    g.SetTextMatrix(row, vd::WinnerColumn, vd::WinnerText(home, vd::ScorePart(24, 10), fit));
    for (int p = 0; p < Players; ++p) {
      const bool right = vd::bench::PickedSide(p, game) == vd::HomeColumn;
      g.SetRow(row);
      g.SetCol(vd::FirstPlayerColumn + p);
      g.SetCellForeColor(right ? vd::CorrectPickColor : vd::DefaultForeColor);
    }
  }
  for (int p = 0; p < Players; ++p)
    g.SetTextMatrix(vd::TieBreakerRow, vd::FirstPlayerColumn + p, std::to_string(20 + p % 30));
}

// The Qt backend that keeps the last job it delivered.
class KeptJobs : public vb::qt::QtPrintBackend {
public:
  void Deliver(const vb::PrintJob& job) override {
    Last = job;
    QtPrintBackend::Deliver(job);
  }
  vb::PrintJob Last;
};

void BM_GridPrintoutOf100Players(benchmark::State& state) {
  vd::bench::EnsureQtApplication();
  vd::bench::InstantQtHost host;
  vb::SetHost(&host);
  KeptJobs printing;
  vb::SetPrintBackend(&printing);
  std::string pattern = (std::filesystem::temp_directory_path() / "bench_print_XXXXXX").string();
  const std::filesystem::path dir = ::mkdtemp(pattern.data());
  vb::SetPdfDestination((dir / "grid.pdf").string());
  {
    vd::FrmVandreth w;
    w.SeasonDb = std::make_unique<Database>(MakeSeason(dir));
    w.CmbWeek.AddItem(vd::WeekListText(1));
    w.CmbWeek.SetListIndex(0);
    w.SetShownSeason("Bench");
    LayWeek(w);
    w.Show();
    vd::PrintWeekGrid(w, vd::GamesAndPlayers);
    const std::string floorFile = (dir / "floor.pdf").string();
    const double floor =
        vd::bench::MedianSeconds([&] { vd::bench::PaintStraightPdf(printing.Last, floorFile); }, 5);
    vd::bench::RunAgainstFloor(state, [&w] { vd::PrintWeekGrid(w, vd::GamesAndPlayers); }, floor, "qt_floor");
    state.counters["floor PDF KiB"] = static_cast<double>(std::filesystem::file_size(floorFile)) / 1024;
    state.counters["pages"] = vd::PageTotal(vd::GamesAndPlayers, vd::FirstPlayerColumn + Players);
    state.counters["PDF KiB"] = static_cast<double>(std::filesystem::file_size(dir / "grid.pdf")) / 1024;
    w.SeasonDb.reset();
  }
  vb::SetPdfDestination("");
  vb::SetPrintBackend(nullptr);
  vb::SetHost(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GridPrintoutOf100Players)->Unit(benchmark::kMillisecond);

}  // namespace
