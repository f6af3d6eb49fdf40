// Print of the Stats window: the statistics list on one portrait page under its title and emblems, with the
// product notice once under the last line; without a printer only the message.
#include <QImage>
#include <gtest/gtest.h>

#include "app/window/footer_text.h"
#include "output/print/stats_printout.h"
#include "platform/printer/print_backend.h"
#include "platform/forms/services.h"
#include "platform/printer/printer.h"
#include "platform/text/strings.h"
#include "tests/output/print/pick_sheet_fixture.h"
#include "tests/support/pdf_reading.h"
#include "totals/stats_window.h"

namespace vd::test {
namespace {

// SetUp builds the Stats window over the fixture's window, and TearDown destroys it before the
// base teardown runs.
class StatsPrintout : public PickSheetTest {
protected:
  void SetUp() override {
    PickSheetTest::SetUp();
    stats = std::make_unique<FrmStats>(w);
    // The list's own footer line: the notice with 8 blanks before and 9 after.
    std::string footerLine = vb::Space(8);
    footerLine += FooterText;
    footerLine += vb::Space(9);
    // Six list items: an empty line, two statistics with a line of 85 blanks between them, the
    // padded footer line, and a trailing empty line. The no-printer test checks that the count of
    // 6 is unchanged.
    for (const std::string& line : {std::string(), std::string("Most Wins:  Player 1  (3)"), vb::Space(85),
                                    std::string("Most Points:  Player 2  (140)"), footerLine, std::string()})
      stats->List1.AddItem(line);
  }
  void TearDown() override {
    stats.reset();
    PickSheetTest::TearDown();
  }
  void PrintStats() { stats->MnuPrint.RaiseClick(); }
  std::unique_ptr<FrmStats> stats;
};

TEST_F(StatsPrintout, TheListPrintsUnderTheTitleWithTheNoticeOnce) {
  PrintStats();
  const vb::PrintedPage& page = Page(1);
  EXPECT_EQ(Job().Pages.size(), 1u);
  EXPECT_EQ(page.Orientation, vb::vbPRORPortrait);
  const auto texts = Texts(page);
  // Seven texts: the title, five body lines and the notice. The list's padded footer line is not
  // printed as body, and the 85 blanks print as an empty string.
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[0]->text, "VANDRETH STATS");
  EXPECT_EQ(texts[0]->y1, 200);
  EXPECT_TRUE(texts[0]->font.Bold && texts[0]->font.Underline);
  EXPECT_EQ(texts[0]->font.Size, 28);
  const std::vector<std::string> body{"", "", "Most Wins:  Player 1  (3)", "", "Most Points:  Player 2  (140)"};
  for (std::size_t i = 0; i < body.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i + 1]->text, body[i]) << "the first statistic is the third line; the separator is empty";
    EXPECT_EQ(texts[i + 1]->x1, 200);
    EXPECT_EQ(texts[i + 1]->font.Name, "Times New Roman");
    EXPECT_TRUE(texts[i + 1]->font.Underline);
    EXPECT_FALSE(texts[i + 1]->font.Bold);
  }
  // The step between the second empty body line and the Wins line gives the line height used to
  // place the notice.
  const float lineHeight = texts[3]->y1 - texts[2]->y1;
  const vb::DrawOp& footer = *texts[6];
  EXPECT_EQ(footer.text, std::string(FooterText));
  EXPECT_FALSE(footer.font.Underline);
  // The notice sits one line below the Points line plus 500. With Points at y 2000 and a line
  // height of 250, it lands at 2750.
  EXPECT_FLOAT_EQ(footer.y1, texts[5]->y1 + lineHeight + 500);
  // Centre measures the notice in its own font, so its middle must lie within 1 unit of half the
  // page width.
  EXPECT_NEAR(Centre(footer), vb::Printer().ScaleWidth() / 2, 1);
  int emblems = 0;
  for (const vb::DrawOp& op : page.Ops) {
    if (op.kind != vb::DrawOp::Kind::Picture) continue;
    EXPECT_EQ(op.text, GridEmblem);
    EXPECT_EQ(op.y1, 250);
    EXPECT_EQ(op.x2 - op.x1, 700);
    EXPECT_EQ(op.y2 - op.y1, 650);
    // Exactly two emblems, each 700 by 650 at y 250: one at the left (x 1600) and one at the right
    // (x 9300).
    EXPECT_TRUE(op.x1 == 1600 || op.x1 == 9300) << op.x1;
    ++emblems;
  }
  EXPECT_EQ(emblems, 2);
  // Printing measures text with LblPrint, and its font must be back to size 9 afterwards.
  EXPECT_EQ(w.LblPrint.Font().Size, 9) << "the measuring label back at its size";
}

// On paper the separator is an empty line: nothing is drawn between the two halves, though the body is underlined.
TEST_F(StatsPrintout, TheSeparatorLeavesAnEmptyLineOnThePaper) {
  PrintStats();
  for (const vb::DrawOp* text : Texts(Page(1))) {
    // An underlined text must not end in a blank, so no underline is drawn under trailing spaces.
    const bool blankEnd = !text->text.empty() && text->text.back() == ' ';
    EXPECT_FALSE(text->font.Underline && blankEnd) << "an underline under blanks: \"" << text->text << "\"";
  }

  const auto pages = vb::test::ReadPdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const vb::test::PdfWord* wins = pages[0].Find("Wins:");
  const vb::test::PdfWord* points = pages[0].Find("Points:");
  ASSERT_TRUE(wins && points) << pages[0].Text();
  constexpr int Dpi = 100;
  const QImage paper(QString::fromStdString(vb::test::PdfPageToPng(pdf, 1, Dpi, (folders.Root() / "stats").string())));
  ASSERT_FALSE(paper.isNull());
  // PDF coordinates are points, at 72 per inch. At 100 dpi, 144 points is 200 pixels.
  const auto px = [](double points) { return static_cast<int>(points * Dpi / 72); };
  const auto dark = [&paper](int x, int y) { return qGray(paper.pixel(x, y)) < 128; };
  // The two statistics stand two lines apart, the separator's line between them.
  const double line = (points->YMin - wins->YMin) / 2;

  // Each printed statistic has its rule: a row inked all along its words.
  bool ruled = false;
  // Scans from the top of "Wins:" down one line, looking for a row that is dark across the whole
  // word. The +1 skips the word's edge pixel.
  for (int y = px(wins->YMin); y <= px(wins->YMin + line) && !ruled; ++y) {
    ruled = true;
    for (int x = px(wins->XMin) + 1; x < px(wins->XMax) && ruled; ++x) ruled = dark(x, y);
  }
  EXPECT_TRUE(ruled) << "the statistics are underlined";

  int inked = 0;
  // The checked band runs from 1.25 lines below the Wins top to 0.1 line above the Points top.
  // With a line of 20 points and Wins at 100, the top is px(125), which is 173.
  const int top = px(wins->YMin + line * 1.25), bottom = px(points->YMin - line * 0.1);
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < paper.width(); ++x) inked += dark(x, y);
  EXPECT_EQ(inked, 0) << "dark pixels between the halves, rows " << top << " to " << bottom;
}

TEST_F(StatsPrintout, PrintingTwiceGivesTheSamePage) {
  PrintStats();
  PrintStats();
  ASSERT_EQ(Printed().size(), 2u);
  ASSERT_EQ(Printed()[0].Pages.size(), 1u);
  ASSERT_EQ(Printed()[1].Pages.size(), 1u);
  const auto first = Texts(Printed()[0].Pages[0]), second = Texts(Printed()[1].Pages[0]);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->text, second[i]->text);
}

TEST_F(StatsPrintout, WithoutAPrinterOnlyTheMessageShows) {
  // A null backend stands for no printer. The host's backend is put back right after the click,
  // before any check runs.
  vb::SetPrintBackend(nullptr);
  host.ExpectMsgBox("Printer Error!\n\nTry printing again.\nIf problem persists restart Vandreth.", vb::vbOK,
                    "Microsoft Windows");
  PrintStats();
  vb::SetPrintBackend(&host.Printing());
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(host.MsgBoxPrompts().back(),
            "Printer Error!\n\nTry printing again.\nIf problem persists restart Vandreth.");
  // The list is untouched, and the pointer returns to default after the failed print.
  EXPECT_EQ(stats->List1.ListCount(), 6);
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

}  // namespace
}  // namespace vd::test
