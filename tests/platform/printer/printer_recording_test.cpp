// The printer's pages as it records them: texts with their fonts, colours and places, the pen after Print, lines,
// boxes and pictures, pages and orientations, and the job's end; the same drawing on a picture box.
#include <gtest/gtest.h>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/printer/print_backend.h"
#include "platform/printer/printer.h"
#include "platform/text/errors.h"
#include "tests/support/error_of.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

using test::ErrorOf;

class PrinterRecording : public test::FormsTest {
protected:
  // Jobs are pointed at a PDF file under the fixture's folder, so EndDoc has a destination.
  void SetUp() override { SetPdfDestination((folders.Root() / "job.pdf").string()); }
  PrinterObject& printer = Printer();
  // The page is looked up by at(), so a page never recorded fails the test instead of reading past
  // the end.
  const std::vector<DrawOp>& Ops(std::size_t page = 0) { return printer.Pages().at(page).Ops; }
};

TEST_F(PrinterRecording, PrintRecordsTheTextAtThePenInTheFontAndColourThenEndsTheLine) {
  printer.SetFontName("Times New Roman");
  printer.SetFontSize(9);
  printer.SetFontBold(true);
  printer.SetForeColor(vbWindowText);
  printer.SetCurrentX(950);
  printer.SetCurrentY(400);
  printer.Print("Pool");
  // TextHeight is the line height in twips: 9-point type is 9 × 20 = 180 twips, and the line with
  // its leading falls between 180 and 240.
  const float line = printer.TextHeight("Pool");
  EXPECT_GT(line, 180) << "a 9-point line is taller than its 180-twip type";
  EXPECT_LT(line, 240);
  // Print ends the line: the pen goes back to x 0 and down one line height.
  EXPECT_FLOAT_EQ(printer.CurrentX(), 0);
  EXPECT_FLOAT_EQ(printer.CurrentY(), 400 + line);

  ASSERT_EQ(Ops().size(), 1u);
  const DrawOp& text = Ops()[0];
  EXPECT_EQ(text.kind, DrawOp::Kind::Text);
  EXPECT_EQ(text.text, "Pool");
  EXPECT_FLOAT_EQ(text.x1, 950);
  EXPECT_FLOAT_EQ(text.y1, 400);
  EXPECT_EQ(text.color, vbWindowText);
  EXPECT_EQ(text.font, (FontSpec{"Times New Roman", 9, true, false, false}));
  EXPECT_EQ(text.backColor, NoColor) << "text is transparent unless asked";
}

TEST_F(PrinterRecording, ALineFeedInsideTheTextStartsANewLineAtTheLeftEdge) {
  printer.SetFontName("Times New Roman");
  printer.SetFontSize(12);
  printer.SetCurrentX(200);
  printer.SetCurrentY(1000);
  const float line = printer.TextHeight("x");
  // Each \n or \r\n starts a line, so a leading line feed makes an empty first line and three
  // lines in all.
  EXPECT_FLOAT_EQ(printer.TextHeight("\nx\r\ny"), 3 * line);
  EXPECT_FLOAT_EQ(printer.TextWidth("a\nwider line"), printer.TextWidth("wider line")) << "the widest line counts";
  printer.Print("\nWins\r\nTeams");
  ASSERT_EQ(Ops().size(), 3u);
  // The empty first line is recorded at the pen's x of 200; each later line starts at the left
  // edge, one line lower.
  const float xs[] = {200, 0, 0};
  const char* texts[] = {"", "Wins", "Teams"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Ops()[i].text, texts[i]);
    EXPECT_FLOAT_EQ(Ops()[i].x1, xs[i]);
    EXPECT_FLOAT_EQ(Ops()[i].y1, 1000 + i * line);
  }
  EXPECT_FLOAT_EQ(printer.CurrentY(), 1000 + 3 * line);
}

TEST_F(PrinterRecording, AnOpaqueFontPrintsOnThePapersWhite) {
  printer.SetFontTransparent(false);
  printer.Print("x");
  // An opaque font paints its text on 0xFFFFFF, the paper's white, where a transparent one gives
  // NoColor.
  EXPECT_EQ(Ops()[0].backColor, 0xFFFFFF);
}

TEST_F(PrinterRecording, LinesBoxesAndPicturesKeepTheirColoursPenAndFill) {
  printer.SetDrawWidth(4);
  printer.Line(900, 620, 15000, 620, vbWindowText);
  // With both flags the box is filled in the line's own colour; with only the box flag, as below,
  // the fill follows FillStyle and FillColor, and a transparent style leaves NoColor.
  printer.Line(900, 300, 14900, 1010, 0x9098A8, true, true);
  printer.SetFillStyle(vbFSSolid);
  printer.SetFillColor(0xE1FFFF);
  printer.Line(250, 1050, 15050, 1300, vbWindowText, true);
  printer.SetFillStyle(vbFSTransparent);
  printer.Line(250, 1300, 15050, 1550, vbWindowText, true);
  // Width and height become the far corner: 1600 + 700 = 2300 and 250 + 650 = 900.
  printer.PaintPicture("emblem", 1600, 250, 700, 650);

  const auto& ops = Ops();
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::Line);
  EXPECT_EQ(ops[0].drawWidth, 4);
  EXPECT_EQ(ops[1].kind, DrawOp::Kind::FilledBox);
  EXPECT_EQ(ops[1].color, 0x9098A8) << "a filled box takes the line's colour";
  EXPECT_EQ(ops[2].kind, DrawOp::Kind::Box);
  EXPECT_EQ(ops[2].fillColor, 0xE1FFFF);
  EXPECT_EQ(ops[2].color, vbWindowText);
  EXPECT_EQ(ops[3].fillColor, NoColor);
  EXPECT_EQ(ops[4].kind, DrawOp::Kind::Picture);
  EXPECT_EQ(ops[4].text, "emblem");
  EXPECT_FLOAT_EQ(ops[4].x2, 2300);
  EXPECT_FLOAT_EQ(ops[4].y2, 900);
  EXPECT_FLOAT_EQ(printer.CurrentX(), 15050) << "the pen ends at the last line's end";
}

TEST_F(PrinterRecording, TheScaleIsThePrintableAreaOfThePaperInEachOrientation) {
  const PaperFrame paper = printBackend().Paper();
  EXPECT_EQ(printer.Orientation(), vbPRORPortrait);
  // The scale is the paper less a margin on each side, in twips; landscape swaps the two sides.
  EXPECT_FLOAT_EQ(printer.ScaleWidth(), paper.Width - 2 * paper.Margin);
  EXPECT_FLOAT_EQ(printer.ScaleHeight(), paper.Height - 2 * paper.Margin);
  printer.SetOrientation(vbPRORLandscape);
  EXPECT_FLOAT_EQ(printer.ScaleWidth(), paper.Height - 2 * paper.Margin);
  EXPECT_FLOAT_EQ(printer.ScaleHeight(), paper.Width - 2 * paper.Margin);
  EXPECT_GE(printer.ScaleWidth(), 15000) << "the grid printout needs 15,000 twips in landscape";
}

TEST_F(PrinterRecording, NewPageStartsTheNextPageWithThePenAtTheTopAndTheOrientationThenSet) {
  printer.SetOrientation(vbPRORLandscape);
  printer.SetCurrentY(5000);
  printer.Print("one");
  EXPECT_EQ(printer.Page(), 1);
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  // NewPage puts the pen back at y 0, and the orientation set after it belongs to the new page
  // only.
  EXPECT_FLOAT_EQ(printer.CurrentY(), 0);
  printer.SetOrientation(vbPRORPortrait);
  printer.Print("two");
  ASSERT_EQ(printer.Pages().size(), 2u);
  EXPECT_EQ(printer.Pages()[0].Orientation, vbPRORLandscape);
  EXPECT_EQ(printer.Pages()[1].Orientation, vbPRORPortrait);
  EXPECT_EQ(Ops(1).at(0).text, "two");
  EXPECT_FLOAT_EQ(Ops(1).at(0).y1, 0);
}

TEST_F(PrinterRecording, EndDocAndKillDocLeaveTheNextJobAfresh) {
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill);
    printer.SetOrientation(vbPRORLandscape);
    printer.SetFontBold(true);
    printer.SetCurrentX(700);
    printer.Print("page");
    // Both endings reset orientation, bold, pen and pages; only EndDoc hands a job to the host.
    kill ? printer.KillDoc() : printer.EndDoc();
    EXPECT_TRUE(printer.Pages().empty());
    EXPECT_EQ(printer.Orientation(), vbPRORPortrait);
    EXPECT_FALSE(printer.FontBold());
    EXPECT_FLOAT_EQ(printer.CurrentX(), 0);
  }
  EXPECT_EQ(host.Printing().Printed().size(), 1u) << "only the ended job was printed";
}

TEST_F(PrinterRecording, AJobWithoutDrawingsPrintsNothing) {
  // An orientation change records no drawing, so EndDoc has nothing to hand over.
  printer.SetOrientation(vbPRORLandscape);
  printer.EndDoc();
  EXPECT_TRUE(host.Printing().Printed().empty());
}

TEST_F(PrinterRecording, WithoutAPrinterEveryUseRaises484) {
  // Without a backend even settings and measuring raise ErrNoPrinter; the host's backend is put
  // back afterwards, for an EXPECT does not stop the test.
  SetPrintBackend(nullptr);
  EXPECT_EQ(ErrorOf([&] { printer.SetOrientation(vbPRORLandscape); }), ErrNoPrinter);
  EXPECT_EQ(ErrorOf([&] { printer.TextWidth("x"); }), ErrNoPrinter);
  EXPECT_EQ(ErrorOf([&] { printer.Print("x"); }), ErrNoPrinter);
  EXPECT_TRUE(printer.Pages().empty());
  SetPrintBackend(&host.Printing());
}

// One drawing routine serves the screen and paper alike.
void DrawBanner(DrawingSurface& surface) {
  surface.SetFontName("Arial");
  surface.SetFontSize(8);
  surface.SetForeColor(192);
  surface.SetCurrentX(120);
  surface.SetCurrentY(810);
  surface.Print("Week Tms | Pts:");
  surface.SetFillStyle(vbFSSolid);
  surface.SetFillColor(0x9098A8);
  surface.Line(60, 750, 11800, 800, vbWindowText, true);
}

class Sheet : public Form {
public:
  Sheet() : Form("Sheet") {}
  // The form's one picture box, the screen surface for the comparison.
  PictureBox Pic{*this, "Pic"};
};

TEST_F(PrinterRecording, APictureBoxAndThePrinterRecordTheSameDrawing) {
  Sheet sheet;
  DrawBanner(sheet.Pic);
  DrawBanner(printer);
  const auto& screen = sheet.Pic.Drawing();
  // Kinds, texts, colours, fills, fonts and first corners must match; the picture box also keeps
  // the lines printed on it.
  ASSERT_EQ(screen.size(), Ops().size());
  for (std::size_t i = 0; i < screen.size(); ++i) {
    EXPECT_EQ(screen[i].kind, Ops()[i].kind);
    EXPECT_EQ(screen[i].text, Ops()[i].text);
    EXPECT_EQ(screen[i].color, Ops()[i].color);
    EXPECT_EQ(screen[i].fillColor, Ops()[i].fillColor);
    EXPECT_EQ(screen[i].font, Ops()[i].font);
    EXPECT_FLOAT_EQ(screen[i].x1, Ops()[i].x1);
    EXPECT_FLOAT_EQ(screen[i].y1, Ops()[i].y1);
  }
  EXPECT_EQ(sheet.Pic.PrintedLines(), std::vector<std::string>{"Week Tms | Pts:"});
}

}  // namespace
}  // namespace vb
