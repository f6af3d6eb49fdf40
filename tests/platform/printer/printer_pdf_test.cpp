// Printed jobs read back from their PDF files: texts in their faces at their places, page sizes by orientation,
// widths as measured, the print dialog's choices and the errors of a job that cannot be printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/forms/constants.h"
#include "platform/printer/print_backend.h"
#include "platform/printer/printer.h"
#include "platform/qt/fonts.h"
#include "platform/text/errors.h"
#include "tests/support/error_of.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/pdf_reading.h"

namespace vb {
namespace {

namespace fs = std::filesystem;
using test::ErrorOf;
using test::ReadPdfPages;

// Twips are a twentieth of a point and the PDF is read back in points, so every twip value is
// divided by this before comparing.
constexpr double TwipsPerPoint = 20;

class PrinterPdf : public test::FormsTest {
protected:
  void SetUp() override {
    // The font file is loaded under the name Varsity before any job, so a FontSpec naming Varsity
    // reaches it; the PDF records the face inside the file, LeagueSpartan-Bold, not this name.
    qt::LoadProgramFont(std::string(VANDRETH_CARRIED_DIR) + "/varsity_1.ttf", "Varsity");
    SetPdfDestination(pdf);
  }
  // Font, then pen, then text, so each text stands where it is asked and not where the last Print
  // left the pen.
  void PrintAt(const std::string& text, const FontSpec& font, float x, float y) {
    printer.SetFont(font);
    printer.SetCurrentX(x);
    printer.SetCurrentY(y);
    printer.Print(text);
  }
  // The folder's files, for seeing that nothing half-written was left.
  std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }
  // Members start in order of declaration, so pdf is built from out and margin turns the backend
  // paper's twip margin into points.
  PrinterObject& printer = Printer();
  fs::path out = folders.Root() / "out";
  std::string pdf = (out / "job.pdf").string();
  PaperFrame paper = printBackend().Paper();
  double margin = paper.Margin / TwipsPerPoint;
};

TEST_F(PrinterPdf, TextsPrintInTheirFacesAtTheirPlaces) {
  fs::create_directories(out);
  printer.SetOrientation(vbPRORLandscape);
  PrintAt("VANDRETH", FontSpec{"Varsity", 28, true, true}, 5000, 0);
  PrintAt("Pool", FontSpec{"Times New Roman", 9, true}, 950, 400);
  PrintAt("Tms", FontSpec{"Arial", 8}, 300, 2410);
  PrintAt("Ravens", FontSpec{"Arial narrow", 8, true}, 7000, 750);
  printer.EndDoc();

  const auto pages = ReadPdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const struct {
    const char* word;
    float x, y;
  } placed[] = {{"VANDRETH", 5000, 0}, {"Pool", 950, 400}, {"Tms", 300, 2410}, {"Ravens", 7000, 750}};
  for (const auto& p : placed) {
    const test::PdfWord* word = pages[0].Find(p.word);
    ASSERT_NE(word, nullptr) << p.word << " in: " << pages[0].Text();
    // A word lands at the margin plus its twips over 20, e.g. Pool at 950, 400 near margin + 47.5
    // and margin + 20 points; y is allowed a point and x half a point.
    EXPECT_NEAR(word->XMin, margin + p.x / TwipsPerPoint, 0.5) << p.word;
    EXPECT_NEAR(word->YMin, margin + p.y / TwipsPerPoint, 1.0) << p.word << ": its top is the pen's y";
  }
  // A subset would carry a prefix: "ABCDEF+LiberationSerif-Bold".
  const auto fonts = test::PdfFontNames(pdf);
  // A face counts as carried when a font is named for it exactly or as a subset, whose name ends
  // in "+" and the face.
  const auto carried = [&fonts](const std::string& face) {
    return std::any_of(fonts.begin(), fonts.end(),
                       [&](const std::string& f) { return f == face || f.ends_with("+" + face); });
  };
  // Each face must be embedded, which pins the faces the requested fonts resolve to on this
  // platform.
  for (const char* face : {"LeagueSpartan-Bold", "LiberationSerif-Bold", "LiberationSans", "LiberationSansNarrow-Bold"})
    EXPECT_TRUE(carried(face)) << face;
}

TEST_F(PrinterPdf, EachPageHasThePaperInItsOwnOrientation) {
  fs::create_directories(out);
  printer.SetOrientation(vbPRORLandscape);
  printer.Print("across");
  printer.NewPage();
  printer.SetOrientation(vbPRORPortrait);
  printer.Print("upright");
  printer.EndDoc();

  const auto pages = ReadPdfPages(pdf);
  ASSERT_EQ(pages.size(), 2u) << "NewPage gives a second page";
  // Landscape swaps the paper's sides, so the first page is paper.Height wide; portrait, set after
  // NewPage, shapes only the second.
  EXPECT_NEAR(pages[0].Width, paper.Height / TwipsPerPoint, 0.5);
  EXPECT_NEAR(pages[0].Height, paper.Width / TwipsPerPoint, 0.5);
  EXPECT_NEAR(pages[1].Width, paper.Width / TwipsPerPoint, 0.5);
  EXPECT_NEAR(pages[1].Height, paper.Height / TwipsPerPoint, 0.5);
  EXPECT_EQ(pages[0].Text(), "across");
  EXPECT_EQ(pages[1].Text(), "upright");
}

TEST_F(PrinterPdf, TextWidthIsTheWidthThePageShows) {
  const struct {
    FontSpec font;
    const char* text;
  } cases[] = {
      {{"Times New Roman", 9, false}, "Commanders"},
      {{"Times New Roman", 9, true}, "Tms:"},
      {{"Arial", 8, true}, "Page"},
      {{"Arial narrow", 7, true}, "Christopher"},
      {{"Varsity", 28, true, true}, "VANDRETH"},
      {{"Times New Roman", 6, false}, "Organiser"},
  };
  fs::create_directories(out);
  std::vector<float> widths;
  float y = 0;
  for (const auto& c : cases) {
    PrintAt(c.text, c.font, 1000, y);
    // TextWidth is taken right after printing, in the font just set, so it measures in the same
    // face the page shows.
    widths.push_back(printer.TextWidth(c.text));
    // 800 twips, 40 points, between texts keeps each on its own line, so Find meets each word
    // once.
    y += 800;
  }
  printer.EndDoc();
  const auto pages = ReadPdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const test::PdfWord* word = pages[0].Find(cases[i].text);
    ASSERT_NE(word, nullptr) << cases[i].text;
    const double shown = word->XMax - word->XMin;
    // Tolerance is 1% of the shown width plus 0.1 point, e.g. 0.5 point for a word 40 points wide.
    EXPECT_NEAR(widths[i] / TwipsPerPoint, shown, 0.01 * shown + 0.1) << cases[i].text;
  }
}

TEST_F(PrinterPdf, TheFileAppearsWholeAtEndDocAndKillDocLeavesNone) {
  fs::create_directories(out);
  printer.Print("dropped");
  // KillDoc drops the job without writing; the same printer then starts a fresh job, written only
  // at EndDoc.
  printer.KillDoc();
  EXPECT_TRUE(FilesIn(out).empty()) << "a killed job writes nothing";

  printer.Print("kept");
  printer.NewPage();
  printer.Print("second");
  EXPECT_FALSE(fs::exists(pdf)) << "nothing is written while the job is drawn";
  printer.EndDoc();
  EXPECT_EQ(FilesIn(out), std::vector<std::string>{"job.pdf"}) << "no scratch file is left beside it";
  EXPECT_EQ(ReadPdfPages(pdf).size(), 2u);
}

TEST_F(PrinterPdf, AFileThatCannotBeWrittenRaises484AndLeavesNothing) {
  // The destination's folder is never made, so the write at EndDoc fails with ErrNoPrinter; the
  // job is dropped and nothing reaches the host's printed list.
  SetPdfDestination((out / "missing folder" / "job.pdf").string());
  fs::create_directories(out);
  printer.Print("lost");
  EXPECT_EQ(ErrorOf([&] { printer.EndDoc(); }), ErrNoPrinter);
  EXPECT_TRUE(FilesIn(out).empty());
  EXPECT_TRUE(printer.Pages().empty()) << "the failed job is gone";
  EXPECT_TRUE(host.Printing().Printed().empty());
}

TEST_F(PrinterPdf, WithoutADestinationThePrintDialogChoosesTheFile) {
  SetPdfDestination("");
  fs::create_directories(out);
  // With an empty destination EndDoc asks the host's file dialog titled Print, which this
  // expectation answers with pdf.
  host.ExpectFileDialog("Print", pdf);
  printer.Print("chosen");
  printer.EndDoc();
  const auto pages = ReadPdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Text(), "chosen");
}

// The name goes with its one job: a job after it, or after a dropped named one, goes unnamed.
TEST_F(PrinterPdf, AJobGoesUnderItsDocumentsNameToTheDialogsPrinterAndThePdf) {
  fs::create_directories(out);
  // Runs once straight to the file and once through the dialog; each time the name reaches the PDF
  // title, the host's printed record and, by the dialog, its document name.
  for (const bool dialog : {false, true}) {
    SCOPED_TRACE(dialog ? "through the print dialog" : "to the PDF destination");
    SetPdfDestination(dialog ? "" : pdf);
    const auto printNamed = [&](const std::string& expected) {
      if (dialog) host.ExpectFileDialog("Print", pdf);
      printer.Print("page");
      printer.EndDoc();
      EXPECT_EQ(test::PdfTitle(pdf), expected);
      EXPECT_EQ(host.Printing().Printed().back().Name, expected);
      if (dialog) {
        EXPECT_EQ(host.Printing().DialogDocNames().back(), expected);
      }
    };
    printer.SetDocName("Week 3 Grid");
    printNamed("Week 3 Grid");
    printNamed("");
    printer.SetDocName("Dropped");
    printer.Print("dropped");
    printer.KillDoc();
    printNamed("");
  }
}

TEST_F(PrinterPdf, CancellingThePrintDialogRaises482AndPrintsNothing) {
  SetPdfDestination("");
  // nullopt answers the dialog as cancelled, which EndDoc turns into ErrPrinter and a dropped job.
  host.ExpectFileDialog("Print", std::nullopt);
  printer.Print("never");
  EXPECT_EQ(ErrorOf([&] { printer.EndDoc(); }), ErrPrinter);
  EXPECT_TRUE(host.Printing().Printed().empty());
  EXPECT_TRUE(printer.Pages().empty());
}

}  // namespace
}  // namespace vb
