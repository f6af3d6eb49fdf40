// A printed job's PDF is the same whichever way its operations reach the painter: the job painted whole, its fonts
// made once, against each operation painted alone with fonts, colours and modes made for it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <functional>

#include "platform/forms/constants.h"
#include "platform/printer/print_job.h"
#include "platform/qt/draw_op_painter.h"
#include "platform/qt/printed_pages.h"
#include "platform/qt/printing.h"

namespace vb::qt {
namespace {

// Builds one PDF by handing the whole job to PaintJob and another by painting each DrawOp in its
// own PaintDrawOps call under the same twips-to-dots transform. It then requires the two byte
// arrays to match once their creation stamps and document ids are blanked. Layouts supplies four
// page sets covering font changes, colours, opaque backgrounds, a draw mode, fills, empty texts
// and orientation changes between pages. PdfOf owns the buffer and writer, so each painting
// routine only draws. TwipsPerInch scales job coordinates, which are in twips, to the writer's
// dots.
constexpr double TwipsPerInch = 1440;

// Only the first point is set; the second point and the draw width keep DrawOp's defaults.
DrawOp Text(const std::string& text, float x, float y, const FontSpec& font, Color color = 0) {
  return DrawOp{.kind = DrawOp::Kind::Text, .x1 = x, .y1 = y, .text = text, .color = color, .font = font};
}

// kind picks line, box or filled box, and the font is left empty because a shape draws no text.
DrawOp Shape(DrawOp::Kind kind, float x1, float y1, float x2, float y2, Color color, int width = 1) {
  return DrawOp{.kind = kind, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .text = "", .color = color, .drawWidth = width, .font = {}};
}

// Cell and CellBold differ only in weight, so a switch between them changes the font while keeping
// family and size; Title and Footer also set the later FontSpec flags.
const FontSpec Cell{"Times New Roman", 9, false};
const FontSpec CellBold{"Times New Roman", 9, true};
const FontSpec Title{"Arial", 28, true, true};
const FontSpec Footer{"Times New Roman", 6, false, false, true};

// The bytes of a PDF but those that tell when and as which document it was written.
QByteArray Comparable(QByteArray pdf) {
  // Four alternatives blank what differs from run to run: the creation date entry, the XMP create
  // date up to its closing tag, any UUID-shaped run of hex digits, and the /ID array. Each match
  // becomes '#', so equal drawings made at different moments compare equal.
  static const QRegularExpression stamps(
      "/CreationDate \\([^)]*\\)|<xmp:CreateDate>[^<]*<|[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-"
      "[0-9a-fA-F]{12}|/ID \\[[^]]*\\]");
  // Latin-1 maps each byte to one character and back, so binary stream content passes through
  // QString unchanged.
  return QString::fromLatin1(pdf).replace(stamps, "#").toLatin1();
}

// Returns the length of the common prefix, which is the index of the first differing byte; for
// "abc" and "abd" it is 2, and if one file is a prefix of the other it is the shorter size.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b) {
  qsizetype at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  return at;
}

// The writer lives in an inner scope, so it and everything painted on it is finished before
// buffer.data() is taken.
QByteArray PdfOf(const std::function<void(QPdfWriter&)>& paint) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // Both routes get this same resolution, so the logicalDpi values that PaintOpByOp reads are
    // the ones the writer uses for the whole job.
    writer.setResolution(QtPrintBackend::PdfDotsPerInch);
    paint(writer);
  }
  return Comparable(buffer.data());
}

// Every operation painted on its own, as if no other came before it.
void PaintOpByOp(QPdfWriter& writer, const PrintJob& job) {
  // front() needs at least one page, and every layout has one; the layout is set before the
  // QPainter starts on the writer.
  SetPaperLayout(writer, job.Paper, job.Pages.front().Orientation);
  QPainter painter(&writer);
  QTransform toDots;
  // Translating after scaling makes the translation act in twips before the scale. For example, at
  // a hypothetical 720 dots per inch, a point at x = 100 with a margin of 720 lands at (100 + 720)
  // × 0.5 = 410 dots.
  toDots.scale(writer.logicalDpiX() / TwipsPerInch, writer.logicalDpiY() / TwipsPerInch);
  toDots.translate(job.Paper.Margin, job.Paper.Margin);
  for (std::size_t i = 0; i < job.Pages.size(); ++i) {
    // The first page takes its orientation from SetPaperLayout; each later page sets its
    // orientation before newPage, so the new page opens in that orientation.
    if (i > 0) {
      writer.setPageOrientation(job.Pages[i].Orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
      writer.newPage();
    }
    // {op} is a one-element list, so each op starts from nothing that an earlier op set.
    for (const DrawOp& op : job.Pages[i].Ops) PaintDrawOps(painter, {op}, toDots);
  }
}

// name labels failures, and pages becomes the job's Pages.
struct Layout {
  const char* name;
  std::vector<PrintedPage> pages;
};

// Twenty rows 254 twips apart, starting at y = 400. Row 9 pads 9 % 7 + 2 = 4 blanks. Rows where
// row % 3 is 0 (0, 3, 6 …) switch to vbWindowText, so the colour changes down the column.
std::vector<DrawOp> Column(float left, const FontSpec& font, Color color) {
  std::vector<DrawOp> ops;
  for (int row = 0; row < 20; ++row)
    ops.push_back(Text(" Commanders" + std::string(row % 7 + 2, ' ') + std::to_string(row), left, 400 + 254 * row,
                       font, row % 3 ? color : vbWindowText));
  return ops;
}

std::vector<Layout> Layouts() {
  std::vector<DrawOp> mixed;
  for (int row = 0; row < 12; ++row) {
    mixed.push_back(Text("Tms:", 300, 300 * row, row % 2 ? CellBold : Cell, 128));
    mixed.push_back(Text("Ravens 7", 2000, 300 * row, row % 3 ? Cell : Footer, 64));
    mixed.push_back(Shape(DrawOp::Kind::Line, 900, 300 * row + 204, 9000, 300 * row + 204, vbWindowText, 4));
  }
  // The back colour gives an opaque text, the box takes vbNotXorPen, and the filled box adds a
  // fill colour under a width-2 grey outline.
  DrawOp opaque = Text("Opaque", 500, 500, CellBold, 0xFF);
  opaque.backColor = 0xC0C0C0;
  DrawOp inverted = Shape(DrawOp::Kind::Box, 400, 400, 3000, 900, 0);
  inverted.drawMode = vbNotXorPen;
  DrawOp filled = Shape(DrawOp::Kind::Box, 100, 1200, 2500, 1800, 0x808080, 2);
  filled.fillColor = 0xE0E0E0;
  // The third layout includes an empty text and a multibyte UTF-8 text. The fourth alternates
  // orientations, holds an empty page, and keeps CellBold across its first two pages, so a font
  // held over a page break is covered.
  return {
      {"a column in one font", {{vbPRORLandscape, Column(950, Cell, 0)}}},
      {"fonts and colours changing from text to text", {{vbPRORLandscape, mixed}}},
      {"opaque, inverting and filled shapes among texts",
       {{vbPRORPortrait,
         {Text("VANDRETH", 5000, 0, Title, 64), opaque, inverted, Text("after the box", 500, 1000, CellBold), filled,
          Shape(DrawOp::Kind::FilledBox, 900, 2000, 14900, 2710, 0xE0E0E0), Text("on the bar", 950, 2100, Cell),
          Text("", 950, 2400, Footer), Text("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", 950, 2600, Footer)}}}},
      {"pages of both orientations, the font going on from one to the next",
       {{vbPRORLandscape, Column(950, CellBold, 128)},
        {vbPRORPortrait, Column(2950, CellBold, 0)},
        {vbPRORLandscape, {}},
        {vbPRORLandscape, Column(950, Footer, 0)}}},
  };
}

// Each layout becomes its own job with default paper. The size check stops two empty or failed
// files from passing as equal.
TEST(PrintedPages, AJobPaintedWholeWritesTheSamePdfAsItsOperationsPaintedOneByOne) {
  for (const Layout& layout : Layouts()) {
    PrintJob job;
    job.Pages = layout.pages;
    // ASSERT_TRUE inside the lambda only leaves the lambda, so the comparison below still runs and
    // reports too.
    const QByteArray whole = PdfOf([&job](QPdfWriter& w) { ASSERT_TRUE(PaintJob(w, job)); });
    const QByteArray oneByOne = PdfOf([&job](QPdfWriter& w) { PaintOpByOp(w, job); });
    EXPECT_GT(whole.size(), 1000) << layout.name;
    EXPECT_TRUE(whole == oneByOne) << layout.name << ": the files part at byte " << FirstDifference(whole, oneByOne);
  }
}

}  // namespace
}  // namespace vb::qt
