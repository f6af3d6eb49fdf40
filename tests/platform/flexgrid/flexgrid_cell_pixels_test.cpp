// The grid's face copies cells it painted before from kept pixels: what it shows must be, pixel for pixel, what
// drawing every cell afresh shows, for every kind of cell and after changes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QString>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/form.h"
#include "platform/qt/flexgrid_view.h"
#include "platform/qt/grid_alignment.h"
#include "platform/qt/grid_cell_pixmaps.h"

namespace vb::test {
namespace {

void Settle() {
  // Events are processed three times, so that posted paints and layout work have run before a
  // screen grab.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void Select(FlexGrid& g, int row, int col, int rowSel, int colSel) {
  // The current cell is set first, then RowSel and ColSel as the far corner of the selection; with
  // FillStyle Repeat, the cell properties colour that whole range.
  g.SetRow(row);
  g.SetCol(col);
  g.SetRowSel(rowSel);
  g.SetColSel(colSel);
}

// 14 rows and 8 columns, one fixed row and column, a text in every cell.
void Lay(FlexGrid& g) {
  g.SetRows(14);
  g.SetCols(8);
  // Scroll bars are off and the widget is sized to eight columns of 1200 by fourteen rows of 240,
  // in the units these setters take.
  g.SetScrollBars(flex::ScrollBars::None);
  g.Move(0, 0, 8 * 1200, 14 * 240);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetColWidth(c, 1200);
    for (int r = 0; r < g.Rows(); ++r) g.SetTextMatrix(r, c, "r" + std::to_string(r) + " c" + std::to_string(c));
  }
  // The current cell starts at 1,1, the first cell past the fixed row and column.
  g.SetRow(1);
  g.SetCol(1);
}

// A look to give the grid before it is first shown, and an optional change to make after the first
// paints, which the kept pixels must then follow.
struct CellKind {
  const char* name;
  std::function<void(FlexGrid&)> look;
  std::function<void(FlexGrid&)> afterFirstPaint;  // may be empty
};

// Each kind changes the grid in a way that must show on screen; the first, plain texts, is also
// the baseline that every other kind must differ from.
const CellKind CellKinds[] = {
    {"plain texts", [](FlexGrid&) {}, {}},
    {"cell colours",
     [](FlexGrid& g) {
       Select(g, 2, 2, 4, 5);
       // Repeat colours the whole range from 2,2 to 4,5. Single then limits the next cell colours
       // to the current cell, 6,3.
       g.SetFillStyle(flex::FillStyle::Repeat);
       g.SetCellForeColor(0x0000C0);
       g.SetCellBackColor(0xC0FFC0);
       g.SetFillStyle(flex::FillStyle::Single);
       g.SetRow(6);
       g.SetCol(3);
       g.SetCellBackColor(0x202020);
       g.SetCellForeColor(0xFFFFFF);
       g.SetForeColor(0x804000);
       g.SetBackColor(0xE0E8F0);
     },
     {}},
    {"fixed colours and a grid colour",
     [](FlexGrid& g) {
       g.SetBackColorFixed(0x808000);
       g.SetForeColorFixed(0x00FFFF);
       g.SetGridColor(0x0000FF);
     },
     {}},
    {"no grid lines", [](FlexGrid& g) { g.SetGridLines(false); }, {}},
    {"two fixed rows and columns",
     [](FlexGrid& g) {
       g.SetFixedRows(2);
       g.SetFixedCols(2);
     },
     {}},
    {"bold cells",
     [](FlexGrid& g) {
       Select(g, 3, 1, 5, 6);
       g.SetFillStyle(flex::FillStyle::Repeat);
       g.SetCellFontBold(true);
       g.SetFillStyle(flex::FillStyle::Single);
     },
     {}},
    {"another font",
     [](FlexGrid& g) { g.SetFont(FontSpec{"Liberation Serif", 11.0, false, true, true}); },
     {}},
    {"a bold grid font with plain cells",
     [](FlexGrid& g) {
       // A bold grid font with one cell set to not bold, so the cell's own setting must override
       // the font.
       g.SetFont(FontSpec{"DejaVu Sans", 9.0, true, false, false});
       g.SetRow(4);
       g.SetCol(4);
       g.SetCellFontBold(false);
     },
     {}},
    {"every alignment",
     [](FlexGrid& g) {
       // Row 5 is made taller so the vertical alignments differ. Alignments 0 to 9 run across
       // columns 1 to 7 of row 5 and then onto row 6; for example, a = 8 gives row 5 + 8/7 = 6 and
       // column 1 + 8%7 = 2.
       g.SetRowHeight(5, 600);
       for (int a = 0; a <= 9; ++a) {
         g.SetRow(5 + a / 7);
         g.SetCol(1 + a % 7);
         g.SetCellAlignment(a);
       }
     },
     {}},
    {"general alignment of numbers and names",
     [](FlexGrid& g) {
       // Row 7 gets texts that do and do not read as numbers, plus an empty one, so the general
       // alignment picks both sides.
       const char* texts[] = {"17", " -3.5 ", "1e3", "inf", "Dallas 21", "12 - 7", "", ".5"};
       for (int c = 0; c < 8; ++c) g.SetTextMatrix(7, c, texts[c]);
     },
     {}},
    {"clipped long texts",
     [](FlexGrid& g) {
       // Texts wider than their cells, one aligned right and one in a fixed column, so clipping
       // shows at both edges of a cell.
       g.SetTextMatrix(2, 3, "a text much longer than its narrow cell is wide");
       g.SetTextMatrix(3, 3, "MMMMMMMMMMMMMMMMMMMMMMMMMMMM");
       g.SetRow(3);
       g.SetCol(3);
       g.SetCellAlignment(flex::AlignRightCenter);
       g.SetTextMatrix(4, 0, "a long text in a fixed column");
     },
     {}},
    {"empty cells",
     [](FlexGrid& g) {
       // Row 8 is emptied from end to end, its fixed cell included, along with one heading in the
       // fixed row.
       for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(8, c, "");
       g.SetTextMatrix(0, 4, "");
     },
     {}},
    {"texts beyond Latin", [](FlexGrid& g) { g.SetTextMatrix(9, 2, "Zürich – Ørsted ½ “q”"); }, {}},
    {"a selection in the selection colours",
     [](FlexGrid& g) {
       // Always shows the selection in the selection colours even when the grid does not have the
       // focus.
       g.SetHighLight(flex::HighLight::Always);
       g.SetBackColorSel(0x800000);
       g.SetForeColorSel(0xFFFFFF);
       Select(g, 2, 2, 5, 4);
     },
     {}},
    {"a heavy focus rectangle", [](FlexGrid& g) { g.SetFocusRect(flex::FocusRect::Heavy); }, {}},
    {"no focus rectangle", [](FlexGrid& g) { g.SetFocusRect(flex::FocusRect::None); }, {}},
    {"a narrow, a wide and a short cell",
     [](FlexGrid& g) {
       g.SetColWidth(2, 200);
       g.SetColWidth(3, 3000);
       g.SetRowHeight(4, 100);
     },
     {}},
    {"one text in cells of every look",
     [](FlexGrid& g) {
       // Every cell holds the same text, so pixels kept for one cell and reused for another by
       // text alone would be wrong for the five cells below that each get a look of their own.
       for (int r = 0; r < g.Rows(); ++r)
         for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "same");
       g.SetColWidth(6, 900);
       g.SetRowHeight(9, 400);
       const std::function<void()> looks[] = {
           [&] { g.SetCellBackColor(0x00C0C0); }, [&] { g.SetCellForeColor(0x0000C0); },
           [&] { g.SetCellFontBold(true); },      [&] { g.SetCellAlignment(flex::AlignRightCenter); },
           [&] { g.SetCellAlignment(flex::AlignCenterTop); }};
       for (int k = 0; k < 5; ++k) {
         // The five cells lie on the diagonal from 3,2 to 7,6, one look each.
         g.SetRow(3 + k);
         g.SetCol(2 + k);
         looks[k]();
       }
     },
     {}},
    {"a background alone changed after the first paint", [](FlexGrid&) {},
     [](FlexGrid& g) {
       g.SetRow(5);
       g.SetCol(5);
       g.SetCellBackColor(0x00C0C0);
     }},
    {"a fore colour alone changed after the first paint", [](FlexGrid&) {},
     [](FlexGrid& g) {
       g.SetRow(5);
       g.SetCol(5);
       g.SetCellForeColor(0x00C0C0);
     }},
    {"the grid colour changed after the first paint", [](FlexGrid&) {}, [](FlexGrid& g) { g.SetGridColor(0xFF00FF); }},
    {"black grid lines taken off after the first paint", [](FlexGrid& g) { g.SetGridColor(0); },
     [](FlexGrid& g) { g.SetGridLines(false); }},
    {"a text changed after the first paint", [](FlexGrid&) {},
     [](FlexGrid& g) {
       g.SetTextMatrix(3, 3, "changed");
       g.SetTextMatrix(4, 4, "");
     }},
    {"a text put back as it was, beside a changed one", [](FlexGrid&) {},
     [](FlexGrid& g) {
       g.SetTextMatrix(3, 3, "changed");
       // Settle lets the changed text paint before it is put back, so this cell returns to a look
       // already kept while the cell beside it gets a new text.
       Settle();
       g.SetTextMatrix(3, 3, "r3 c3");
       g.SetTextMatrix(3, 4, "new");
     }},
    {"colours and bold changed after the first paint", [](FlexGrid&) {},
     [](FlexGrid& g) {
       g.SetRow(5);
       g.SetCol(5);
       g.SetCellBackColor(0x00C0C0);
       g.SetCellFontBold(true);
     }},
    {"an alignment changed after the first paint", [](FlexGrid&) {},
     [](FlexGrid& g) { g.SetColAlignment(2, flex::AlignRightBottom); }},
    {"the grid font changed after the first paint", [](FlexGrid&) {},
     [](FlexGrid& g) { g.SetFont(FontSpec{"DejaVu Sans Mono", 10.0, false, false, false}); }},
    {"a column widened after the first paint", [](FlexGrid&) {}, [](FlexGrid& g) { g.SetColWidth(1, 2400); }},
    {"the selection moved after the first paint",
     [](FlexGrid& g) {
       g.SetHighLight(flex::HighLight::Always);
       Select(g, 2, 2, 4, 4);
     },
     [](FlexGrid& g) { Select(g, 6, 3, 9, 6); }},
    {"texts changed while the redraw is off", [](FlexGrid&) {},
     [](FlexGrid& g) {
       // Every change made while redraw is off, the move of the current cell included, must show
       // once redraw is turned back on.
       g.SetRedraw(false);
       g.SetTextMatrix(2, 2, "held");
       g.SetTextMatrix(6, 6, "");
       g.SetRow(6);
       g.SetCol(6);
       g.SetRedraw(true);
     }},
};

struct Shots {
  std::vector<QImage> images;
  bool operator==(const Shots&) const = default;
};

// Grabs what the screen holds in the window's area, so it shows what was really painted; the
// widget's own grab renders it afresh.
QImage OnScreen(QWidget& w) { return QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage(); }

// The grid of a kind, shown and repainted: what the screen holds after each paint, and a grab of the widget.
Shots Paint(const CellKind& kind, bool keptPixels) {
  // Turns kept pixels on or off for this run; they are switched back on before returning.
  qt::UseGridCellPixmaps(keptPixels);
  Form window{"FrmCells"};
  FlexGrid grid{window, "FlexGrid"};
  Lay(grid);
  kind.look(grid);
  std::unique_ptr<QWidget> widget(qt::CreateFlexGridView(grid, nullptr));
  widget->show();
  Settle();
  // The table's viewport is found by its object name; repainting it redraws the cells.
  QWidget* viewport = widget->findChild<QTableView*>("FlexGridTable")->viewport();
  Shots shots;
  shots.images.push_back(OnScreen(*widget));
  viewport->repaint();  // the second paint of every cell, from kept pixels where they are kept
  shots.images.push_back(OnScreen(*widget));
  // For kinds with a later change, two more shots are taken: one after the change has painted, and
  // one after a forced repaint, which paints from kept pixels again.
  if (kind.afterFirstPaint) {
    kind.afterFirstPaint(grid);
    Settle();
    shots.images.push_back(OnScreen(*widget));
    viewport->repaint();
    shots.images.push_back(OnScreen(*widget));
  }
  // The last shot renders the widget directly rather than reading the screen.
  shots.images.push_back(widget->grab().toImage());
  qt::UseGridCellPixmaps(true);
  return shots;
}

TEST(GridCellPixels, KeptPixelsShowWhatDrawingAfreshShows) {
  // The baseline is plain texts drawn afresh; each kind's final grab must differ from it.
  const Shots plain = Paint(CellKinds[0], false);
  for (const CellKind& kind : CellKinds) {
    SCOPED_TRACE(kind.name);
    const Shots straight = Paint(kind, false);
    const Shots kept = Paint(kind, true);
    // Both runs take the same steps, so their shot counts match; ASSERT stops before indexing past
    // the shorter list.
    ASSERT_EQ(kept.images.size(), straight.images.size());
    for (size_t i = 0; i < kept.images.size(); ++i) {
      SCOPED_TRACE("shot " + std::to_string(i));
      EXPECT_FALSE(straight.images[i].isNull());
      // QImage equality compares size, format and every pixel.
      EXPECT_EQ(kept.images[i], straight.images[i]);
    }
    // The plain kind is the baseline itself, so it is not compared against itself.
    if (&kind != &CellKinds[0]) {
      // A kind that showed nothing different would leave the pixel comparison proving nothing
      // about it.
      EXPECT_NE(straight.images.back(), plain.images.back()) << "the kind shows";
    }
  }
}

// The quick refusal of texts that cannot be numbers agrees with the full conversion.
TEST(GridCellPixels, GeneralAlignmentTellsNumbersAsTheFullConversionDoes) {
  // The texts cover blanks, signs, exponents, hex, infinities and NaN in several spellings,
  // thousands separators, mixed words and numbers, several byte sequences beyond ASCII, and an
  // embedded NUL.
  const std::string texts[] = {"",      " ",        "\t\n",      "17",        " 17 ",      "-3",     "+4.5",
                               ".5",    "5.",       "1e3",       "1E-3",      "0x10",      "inf",    "-inf",
                               "INF",   "nan",      "NaN",       "Infinity",  "infinite",  "n",      "i",
                               "1,000", "1 000",    "12 - 7",    "Dallas",    "Dallas 21", "e5",     "E5",
                               "--1",   "+",        "-",         ".",         "\xC2\xA0" "5", "\xE2\x88\x92" "5",
                               "\x1C" "5", "5\x1C", "\xEF\xBC\x95", "3 pts", std::string("7\0", 2), "ninety"};
  for (const std::string& text : texts) {
    SCOPED_TRACE("[" + text + "]");
    bool number = false;
    QString::fromStdString(text).trimmed().toDouble(&number);
    EXPECT_EQ(qt::ReadsAsNumber(text), number);
    const Qt::Alignment general = qt::ToQtAlignment(flex::AlignGeneral, text);
    // General alignment always centres vertically, aligning right for numbers and left for
    // everything else.
    EXPECT_EQ(general, Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
  }
}

}  // namespace
}  // namespace vb::test
