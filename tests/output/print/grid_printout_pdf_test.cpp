// The printed grid as the paper shows it: a 17-game week of 15 players written to a PDF, read back with
// pdftotext, and its first page turned into a picture under screenshots/ (beside the PDF) for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <QImage>

#include "app/window/column_fit.h"
#include "grid/cell_geometry.h"
#include "grid/week/week_grid.h"
#include "tests/output/print/support/grid_printout_fixture.h"
#include "tests/support/pdf_reading.h"

namespace vd::test {
namespace {

constexpr double TwipsPerPoint = 20;

class PrintedGridPdf : public GridPrintoutTest {
protected:
  // A week as the organiser leaves it: results in, the tie-breaker decided, the right picks coloured.
  void FillWeek() {
    LayGames(17);
    AddPlayers(15);
    const CellFit winner = ColumnFit(w, WinnerColumn);
    SetCell(GameRowOf(1), WinnerColumn, WinnerText("Bears", ScorePart(27, 20), winner));
    SetCell(GameRowOf(2), WinnerColumn, TieWinnerText(ScorePart(17, 17), winner));
    SetCell(GameRowOf(3), WinnerColumn, "Saints");
    SetCell(TieBreakerRow, WinnerColumn, TieBreakerScoreText(24, 21));
    for (int n = 1; n <= 15; ++n) {
      SetPick(PlayerColumn(n), 1, n % 2 ? "Bears" : "Lions", 17 - n % 5, n % 2 == 1);
      SetCell(TieBreakerRow, PlayerColumn(n), std::to_string(30 + n));
    }
    SetCellColor(TieBreakerRow, PlayerColumn(15), CorrectPickColor);
  }
};

TEST_F(PrintedGridPdf, TheSeventeenGameWeekReadsBackFromPaper) {
  FillWeek();
  Print(GamesAndPlayers);
  const auto pages = vb::test::ReadPdfPages(pdf);
  ASSERT_EQ(pages.size(), 2u);
  const vb::test::PdfPage& first = pages[0];
  EXPECT_GT(first.Width, first.Height) << "landscape";
  const double margin = Job().Paper.Margin / TwipsPerPoint;
  for (const char* word : {"VANDRETH", "Pool", "Visitor", "Home", "Winner", "TIE", "Commanders"})
    EXPECT_NE(first.Find(word), nullptr) << word << " in: " << first.Text();
  EXPECT_NE(first.Text().find("Week 1 | Players: 15 | Page 1 / 2"), std::string::npos) << first.Text();
  EXPECT_NE(pages[1].Text().find("Page 2 / 2"), std::string::npos);
  // The first game's visitor at the block's left edge, one blank in, on the fourth row.
  const vb::test::PdfWord* bears = first.Find("Bears");
  ASSERT_NE(bears, nullptr);
  EXPECT_NEAR(bears->XMin, margin + 950 / TwipsPerPoint, 3);
  EXPECT_NEAR(bears->YMin, margin + (300 + 3 * 254) / TwipsPerPoint, 2);

  QDir().mkpath(VANDRETH_SCREENSHOT_DIR);
  const std::filesystem::path base = std::filesystem::path(VANDRETH_SCREENSHOT_DIR) / "print_grid_17_games";
  const std::string png = vb::test::PdfPageToPng(pdf, 1, 60, base.string());
  std::filesystem::copy_file(pdf, base.string() + ".pdf", std::filesystem::copy_options::overwrite_existing);
  const QImage picture(QString::fromStdString(png));
  ASSERT_FALSE(picture.isNull());
  EXPECT_GT(picture.width(), picture.height());
}

}  // namespace
}  // namespace vd::test
