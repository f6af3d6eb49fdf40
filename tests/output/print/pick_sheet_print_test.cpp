// The pick sheet on paper: All Pages and This Page from the window, written to a PDF and read back with pdftotext,
// page 1 turned into a picture under screenshots/ for a person to look at; a job that fails says so.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <filesystem>

#include "app/window/column_fit.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid.h"
#include "platform/forms/services.h"
#include "platform/printer/printer.h"
#include "tests/output/print/pick_sheet_fixture.h"
#include "tests/support/pdf_reading.h"

namespace vd::test {
namespace {

// Print tests over the pick sheet fixture, reading the job both as recorded pages and as the PDF
// it wrote.
class PickSheetPrint : public PickSheetTest {
protected:
  // 15 players over 4 games, game 1 won by its visitor; the week results of players 1 and 14 filled in.
  void FillWeek(bool winner) {
    LayGames(4);
    AddPlayers(15);
    // Week texts are built to the length of the window's template, as the grid fills them.
    const int length = static_cast<int>(w.WeekScoreTemplate.size());
    SetCell(WeekScoreRow, PlayerColumn(1), WeekScoreText(3, 21, length));
    SetCell(WeekScoreRow, PlayerColumn(14), WeekScoreText(4, 33, length));
    // Passing false leaves every game without a winner, which the label test relies on.
    if (winner) SetCell(GameRowOf(1), WinnerColumn, WinnerText("Bears", ScorePart(27, 20), ColumnFit(w, WinnerColumn)));
  }
  // The PDF the job wrote, read back with pdftotext.
  std::vector<vb::test::PdfPage> PdfPages() { return vb::test::ReadPdfPages(pdf); }
  static bool Has(const vb::test::PdfPage& page, const std::string& text) {
    return page.Text().find(text) != std::string::npos;
  }
};

TEST_F(PickSheetPrint, AllPagesFromPageTwoPrintsEveryPageWithItsOwnResults) {
  FillWeek(true);
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  // Turning to page 2 before printing shows that All Pages still starts at page 1 and leaves the
  // window where it was.
  Click(SheetNextButton);
  Click(SheetPrintButton);
  Click(SheetAllPagesButton);
  EXPECT_TRUE(sheet->Enabled());
  EXPECT_EQ(sheet->PageNo, 2) << "the window stays on its page";
  ASSERT_EQ(Job().Pages.size(), 2u);
  EXPECT_EQ(Page(1).Orientation, vb::vbPRORLandscape);
  const auto pages = PdfPages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_GT(pages[0].Width, pages[0].Height);
  // Thirteen players fit on a page, so 15 split 13 and 2: player 14's result, 4 | 33, is only on
  // page 2.
  EXPECT_TRUE(Has(pages[0], "Page 1 / 2")) << pages[0].Text();
  EXPECT_TRUE(Has(pages[0], "Players: 15")) << pages[0].Text();
  EXPECT_TRUE(Has(pages[0], "Week Tms | Pts")) << pages[0].Text();
  EXPECT_TRUE(Has(pages[0], "3 | 21")) << pages[0].Text();
  EXPECT_FALSE(Has(pages[0], "4 | 33"));
  EXPECT_TRUE(Has(pages[0], "Player 13"));
  EXPECT_FALSE(Has(pages[0], "Player 14"));
  EXPECT_TRUE(Has(pages[1], "Page 2 / 2")) << pages[1].Text();
  EXPECT_TRUE(Has(pages[1], "4 | 33")) << pages[1].Text();
  EXPECT_TRUE(Has(pages[1], "Player 15"));
  EXPECT_TRUE(Has(pages[1], "Tie Breaker"));
  // One fill on page 1, for game 1, won by its visitor.
  EXPECT_EQ(WinnerFills(Page(1)), std::vector<float>{1050 + 20});

  QDir().mkpath(VANDRETH_SCREENSHOT_DIR);
  const std::filesystem::path base = std::filesystem::path(VANDRETH_SCREENSHOT_DIR) / "print_pick_sheet";
  // Page 1 of the PDF becomes a PNG under the screenshots folder; it must load and be landscape.
  const std::string png = vb::test::PdfPageToPng(pdf, 1, 60, base.string());
  const QImage picture(QString::fromStdString(png));
  ASSERT_FALSE(picture.isNull());
  EXPECT_GT(picture.width(), picture.height());
}

TEST_F(PickSheetPrint, WithoutAWinnerTheLabelStandsAlone) {
  FillWeek(false);
  ASSERT_NE(OpenSheet(), nullptr);
  Click(SheetPrintButton);
  Click(SheetAllPagesButton);
  const auto pages = PdfPages();
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    EXPECT_TRUE(Has(page, "Week Tms | Pts")) << page.Text();
    // The week scores sit in the cells, yet with no game won no result numbers print, not even 0 |
    // 0.
    EXPECT_FALSE(Has(page, " | 21") || Has(page, " | 33") || Has(page, "0 | 0")) << page.Text();
  }
  EXPECT_TRUE(WinnerFills(Page(1)).empty());
}

TEST_F(PickSheetPrint, ThisPagePrintsThePageShownWithItsNumber) {
  FillWeek(true);
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  Click(SheetNextButton);
  Click(SheetPrintButton);
  // This Page prints only page 2, the one shown when the button is clicked, with its own number.
  Click(SheetThisPageButton);
  const auto pages = PdfPages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Has(pages[0], "Page 2 / 2")) << pages[0].Text();
  EXPECT_TRUE(Has(pages[0], "Player 14"));
  EXPECT_FALSE(Has(pages[0], "Player 13"));
}

TEST_F(PickSheetPrint, AFailedJobSaysSoAndTheWindowStaysOpen) {
  FillWeek(true);
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  // A PDF path inside a folder that does not exist makes the job fail.
  vb::SetPdfDestination((folders.Root() / "no folder" / "sheet.pdf").string());
  host.ExpectMsgBox("\n\nTry printing again.\nIf problem persists restart Vandreth", vb::vbOK, "Microsoft Windows");
  Click(SheetPrintButton);
  Click(SheetAllPagesButton);
  EXPECT_TRUE(Printed().empty());
  ASSERT_FALSE(host.MsgBoxPrompts().empty());
  const std::string prompt = host.MsgBoxPrompts().back();
  // The prompt starts with 484 and a space ahead of the message; the check on its end holds that
  // no full stop follows.
  EXPECT_TRUE(prompt.starts_with("484 ")) << prompt;
  EXPECT_TRUE(prompt.ends_with("restart Vandreth")) << "no full stop: " << prompt;
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbExclamation);
  EXPECT_TRUE(sheet->Loaded());
  EXPECT_TRUE(sheet->Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  // Nothing was printed and the printer holds no pages, so the failed job left nothing behind.
  EXPECT_TRUE(vb::Printer().Pages().empty()) << "the job was dropped";
}

}  // namespace
}  // namespace vd::test
