// The grid printout of the largest week, 17 games and 100 players (8 pages), written to a PDF file each time, with
// pauses that take no time: the figure is the drawing, the measuring and the writing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "app/display_font.h"
#include "app/main_window.h"
#include "grid/week_grid.h"
#include "output/grid_printout.h"
#include "output/print_layout.h"
#include "platform/dao/dao.h"
#include "platform/printer/print_backend.h"
#include "platform/qt/fonts.h"
#include "platform/qt/printing.h"
#include "platform/qt/qt_host.h"
#include "store/season_schema.h"
#include "store/season_tables.h"

namespace {

using namespace vb::dao;

// One column per player: the grid gets FirstPlayerColumn + 100 columns, and the page count below
// is worked out from the same total.
constexpr int Players = 100;

// Pause returns at once.
class ZeroTimeHost : public vb::qt::QtHost {
public:
  // Pause only counts the call and returns, so no wait during the printout adds to the measured
  // time.
  void Pause(double) override { ++Pauses; }
  int Pauses = 0;
};

// The application and the display font for the whole run; never destroyed, since Qt's own statics may go first.
QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_grid_printout";
  static char* argv[] = {name, nullptr};
  // Set before the QApplication is made, so Qt runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The lambda runs once, on the first call; the font is loaded only after the application exists,
  // since Qt's font database needs one.
  static QApplication* app = [] {
    auto* made = new QApplication(argc, argv);
    vb::qt::LoadProgramFont((std::filesystem::path(VANDRETH_CARRIED_DIR) / vd::DisplayFontFile).string(),
                            vd::DisplayFontFamily);
    return made;
  }();
  return *app;
}

std::string PlayerName(int i) { return "Player " + std::to_string(i); }

Database MakeSeason(const std::filesystem::path& dir) {
  // The season file lives in the benchmark's own temporary folder, which is removed at the end.
  Database db = DBEngine::CreateDatabase((dir / "Bench.vdr").string(), dbLangGeneral, dbEncrypt);
  vd::CreateWeekTable(db, 1);
  TableDef week = db.TableDefs()[vd::WeekTableName(1)];
  // One text field per player, named exactly as the grid's header cells will be.
  for (int p = 1; p <= Players; ++p) week.Fields().Append(week.CreateField(PlayerName(p), dbText, 30));
  return db;
}

// Every game decided, every player picking every game with points 1 to 17, the right ones coloured.
void LayWeek(vd::FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetCols(vd::FirstPlayerColumn + Players);
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.MeasureWeekScoreTemplate();
  // Texts are measured with the window's own font against the standard column width, as the
  // program fits cells.
  const vd::CellFit fit{[&w](const std::string& s) { return w.MeasureText(s); }, vd::StandardColumnWidth};
  for (int game = 1; game <= vd::MaxGamesPerWeek; ++game) {
    const int row = vd::GameRowOf(game);
    g.SetTextMatrix(row, vd::VisitorColumn, "Visitor " + std::to_string(game));
    const std::string home = "Home " + std::to_string(game);
    g.SetTextMatrix(row, vd::HomeColumn, home);
    // Every game goes to its home team, 24 to 10.
    g.SetTextMatrix(row, vd::WinnerColumn, vd::WinnerText(home, vd::ScorePart(24, 10), fit));
  }
  for (int p = 1; p <= Players; ++p) {
    const int col = vd::FirstPlayerColumn + p - 1;
    g.SetTextMatrix(vd::HeaderRow, col, PlayerName(p));
    // Guesses run from 20 to 49: player 1 gives 21, player 30 gives 20, player 100 gives 30.
    g.SetTextMatrix(vd::TieBreakerRow, col, std::to_string(20 + p % 30));
    for (int game = 1; game <= vd::MaxGamesPerWeek; ++game) {
      const int row = vd::GameRowOf(game);
      // Player 1 takes the visitor in game 1 (1 + 1 even) and the home team in game 2, so about
      // half the picks are home picks, and only those are coloured as correct.
      const int side = (p + game) % 2 == 0 ? vd::VisitorColumn : vd::HomeColumn;
      g.SetTextMatrix(row, col, vd::PickText(g.TextMatrix(row, side), std::to_string(game), fit));
      // The fore colour goes to the current cell, so row and column are chosen first.
      g.SetRow(row);
      g.SetCol(col);
      g.SetCellForeColor(side == vd::HomeColumn ? vd::CorrectPickColor : vd::DefaultForeColor);
    }
  }
}

void BM_GridPrintoutOf100Players(benchmark::State& state) {
  App();
  ZeroTimeHost host;
  vb::SetHost(&host);
  vb::qt::QtPrintBackend printing;
  vb::SetPrintBackend(&printing);
  // mkdtemp replaces the XXXXXX in the buffer itself, so the string must stay writable.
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
    // Each round prints the whole grid again, overwriting the same grid.pdf.
    for (auto _ : state) vd::PrintWeekGrid(w, vd::GamesAndPlayers);
    state.counters["pages"] = vd::PageTotal(vd::GamesAndPlayers, vd::FirstPlayerColumn + Players);
    state.counters["PDF KiB"] = static_cast<double>(std::filesystem::file_size(dir / "grid.pdf")) / 1024;
    // The database is closed while the window still exists, before the folder holding its file is
    // removed.
    w.SeasonDb.reset();
  }
  // The host and backend are locals of this function, so the global pointers are cleared before it
  // returns.
  vb::SetPdfDestination("");
  vb::SetPrintBackend(nullptr);
  vb::SetHost(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GridPrintoutOf100Players)->Unit(benchmark::kMillisecond);

}  // namespace
