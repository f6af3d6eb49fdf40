// The grid's face repaints only the cells a change touched, and what it shows then is what a full repaint shows.
#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/form.h"
#include "platform/qt/flexgrid_view.h"

namespace vb::test {
namespace {

// Gathers the regions the viewport is painted in.
class PaintedRegions : public QObject {
public:
  // Adds each paint event's region to painted and returns false, so the viewport still gets and
  // handles the paint; the union keeps growing across events until a test clears it.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
  QRegion painted;
};

// Builds a grid with text in every cell and one formatted cell at (2,2); that cell is still the
// current cell when a test first shows the face.
class GridRepaintTest : public ::testing::Test {
protected:
  // 30 rows and 12 columns, one fixed row and column, some cells coloured, bold and aligned.
  GridRepaintTest() {
    Grid.SetRows(30);
    Grid.SetCols(12);
    Grid.SetScrollBars(flex::ScrollBars::Both);
    Grid.Move(0, 0, 9000, 4800);
    for (int c = 0; c < Grid.Cols(); ++c) {
      Grid.SetColWidth(c, 1100);
      // Every cell gets its own text, such as "3 x 4", so a cell painted stale or painted in the
      // wrong place shows up as a pixel difference.
      for (int r = 0; r < Grid.Rows(); ++r) Grid.SetTextMatrix(r, c, std::to_string(r) + " x " + std::to_string(c));
    }
    // The cell setters act on the current cell, so Row and Col pick (2,2) before its colour, bold
    // and alignment are set.
    Grid.SetRow(2);
    Grid.SetCol(2);
    Grid.SetCellBackColor(0xE1FFFF);
    Grid.SetCellFontBold(true);
    Grid.SetCellAlignment(flex::AlignCenterCenter);
  }

  void Show() {
    // A new face is built on each call and reset deletes the previous one, so every change in the
    // loop test starts from a freshly painted widget.
    widget.reset(qt::CreateFlexGridView(Grid, nullptr));
    widget->show();
    table = widget->findChild<QTableView*>("FlexGridTable");
    Settle();
    // The filter goes on after Settle, so the first full paint of the new face is not added to
    // painted.
    table->viewport()->installEventFilter(&regions);
  }

  static void Settle() {
    // Three passes give events posted while earlier ones are handled, such as queued updates, a
    // chance to run before pixels or regions are compared.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // The pixels the window's backing store holds: what the partial repaints left, not a fresh rendering.
  QImage Shown() const {
    return QGuiApplication::primaryScreen()->grabWindow(widget->winId()).toImage();
  }

  QImage FullyRepainted() {
    // repaint paints the whole viewport at once, so the grab after it is a full rendering of the
    // current state.
    table->viewport()->repaint();
    return Shown();
  }

  QRect CellRect(int viewRow, int viewCol) const {
    // Takes the table view's row and column, not the grid's, and returns that cell's rectangle in
    // viewport pixels.
    return table->visualRect(table->model()->index(viewRow, viewCol));
  }

  Form Window{"FrmRepaint"};
  FlexGrid Grid{Window, "FlexGrid"};
  std::unique_ptr<QWidget> widget;
  QTableView* table = nullptr;
  PaintedRegions regions;
};

struct GridChange {
  const char* name;
  std::function<void(FlexGrid&)> change;
};

// The loop test applies these in order to the same Grid, so each entry starts from the state the
// entries before it left.
const GridChange GridChanges[] = {
    {"a text", [](FlexGrid& g) { g.SetTextMatrix(3, 4, "another text, longer than its cell is wide"); }},
    {"a text emptied", [](FlexGrid& g) { g.SetTextMatrix(5, 1, ""); }},
    {"a fixed cell's text", [](FlexGrid& g) { g.SetTextMatrix(0, 3, "Head"); }},
    {"the cursor's cell colours",
     [](FlexGrid& g) {
       g.SetRow(4);
       g.SetCol(3);
       g.SetCellForeColor(192);
       g.SetCellBackColor(0x00C0C0);
     }},
    {"a selection coloured by repeat",
     [](FlexGrid& g) {
       g.SetRow(6);
       g.SetCol(1);
       g.SetRowSel(7);
       g.SetColSel(5);
       g.SetFillStyle(flex::FillStyle::Repeat);
       g.SetCellBackColor(0xC0C000);
       g.SetCellFontBold(true);
       g.SetFillStyle(flex::FillStyle::Single);
     }},
    {"a selection left selected",
     [](FlexGrid& g) {
       g.SetRow(8);
       g.SetCol(2);
       g.SetRowSel(10);
       g.SetColSel(6);
     }},
    {"a selection collapsed again",
     [](FlexGrid& g) {
       g.SetRow(8);
       g.SetCol(2);
       g.SetRowSel(10);
       g.SetColSel(6);
       // Letting the selection paint first means the collapse must repaint cells that were already
       // shown as selected.
       QCoreApplication::processEvents();
       g.SetRow(3);
       g.SetCol(3);
     }},
    {"whole rows selected",
     [](FlexGrid& g) {
       g.SetSelectionMode(flex::SelectionMode::ByRow);
       g.SetRow(9);
       g.SetRowSel(11);
     }},
    {"the cursor moved twice before a paint",
     [](FlexGrid& g) {
       g.SetRow(12);
       g.SetCol(7);
       g.SetRow(1);
       g.SetCol(1);
     }},
    {"an alignment",
     [](FlexGrid& g) {
       g.SetRow(5);
       g.SetCol(5);
       g.SetCellAlignment(flex::AlignRightCenter);
     }},
    {"a column's alignment", [](FlexGrid& g) { g.SetColAlignment(4, flex::AlignCenterCenter); }},
    {"cells of a scrolled grid",
     [](FlexGrid& g) {
       // The scroll is painted first; then texts are set in row 0, column 0, a row above TopRow
       // and a cell in view, and a selection reaches above TopRow.
       g.SetTopRow(6);
       g.SetLeftCol(3);
       QCoreApplication::processEvents();
       g.SetTextMatrix(0, 5, "fixed row");
       g.SetTextMatrix(8, 0, "fixed col");
       g.SetTextMatrix(3, 5, "scrolled out");
       g.SetTextMatrix(9, 4, "scrolled in");
       g.SetRow(7);
       g.SetCol(4);
       g.SetRowSel(2);
       g.SetColSel(6);
     }},
    {"a text in a hidden column",
     [](FlexGrid& g) {
       g.SetColWidth(4, 0);
       QCoreApplication::processEvents();
       g.SetTextMatrix(3, 4, "hidden");
       g.SetTextMatrix(3, 5, "beside it");
     }},
    {"changes while the redraw is off",
     [](FlexGrid& g) {
       g.SetRedraw(false);
       g.SetTextMatrix(2, 2, "held");
       g.SetRow(6);
       g.SetCol(6);
       g.SetRedraw(true);
     }},
};

TEST_F(GridRepaintTest, WhatAChangeLeavesShownIsWhatAFullRepaintShows) {
  for (const GridChange& c : GridChanges) {
    SCOPED_TRACE(c.name);
    Show();
    const QImage before = Shown();
    c.change(Grid);
    Settle();
    const QImage shown = Shown();
    // Each change must alter the pixels, so an entry that repaints nothing fails instead of
    // passing vacuously.
    EXPECT_NE(shown, before) << "the change shows";
    EXPECT_EQ(shown, FullyRepainted());
  }
}

TEST_F(GridRepaintTest, ATextChangeRepaintsItsCellAlone) {
  Show();
  regions.painted = {};
  Grid.SetTextMatrix(3, 4, "new");
  Grid.SetTextMatrix(3, 5, "newer");
  Settle();
  // Equality, not containment: repainting any other cell, or the whole viewport, fails the test.
  EXPECT_EQ(regions.painted, QRegion(CellRect(3, 4)) + QRegion(CellRect(3, 5)));
}

TEST_F(GridRepaintTest, ACursorMoveRepaintsTheCellsItLeavesAndEnters) {
  Show();
  regions.painted = {};
  // The cursor starts at (2,2), so only that cell and (5,6) repaint; (5,2), where SetRow leaves it
  // for a moment, gets no paint because none runs between the two setters.
  Grid.SetRow(5);
  Grid.SetCol(6);
  Settle();
  EXPECT_EQ(regions.painted, QRegion(CellRect(2, 2)) + QRegion(CellRect(5, 6)));
}

// A handler that walks the cursor from cell to cell to colour them repaints those cells, not the ones between.
TEST_F(GridRepaintTest, ACursorWalkRepaintsTheCellsItChanged) {
  Show();
  regions.painted = {};
  // The cursor passes (3,2), (3,1), (12,1), (12,6), (2,6) and (2,2), but only the two coloured
  // cells and the final cell are expected in the painted region.
  for (int r : {3, 12}) {
    Grid.SetRow(r);
    Grid.SetCol(r == 3 ? 1 : 6);
    Grid.SetCellForeColor(192);
  }
  Grid.SetRow(2);
  Grid.SetCol(2);
  Settle();
  EXPECT_EQ(regions.painted, QRegion(CellRect(3, 1)) + QRegion(CellRect(12, 6)) + QRegion(CellRect(2, 2)));
}

}  // namespace
}  // namespace vb::test
