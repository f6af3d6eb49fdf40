// The Qt face of the grid offscreen: what it paints, how its sizes follow the model, and how the
// user's mouse, keys, scrolling and drops reach the model.
#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <memory>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/qt/flexgrid_view.h"
#include "platform/qt/twips.h"
#include "tests/support/scripted_host.h"

namespace vb::test {
namespace {

constexpr Color HeaderBack = 0x9098A8;
constexpr Color GridBack = 0xC8D0D8;
constexpr Color Highlight = 0xE1FFFF;

// Reads the low byte as red, the next as green and the third as blue; Rgb(0x808000) gives red
// 0x00, green 0x80, blue 0x80.
QColor Rgb(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// No fixed rows or columns and no scroll bars, so a table row is the grid row minus TopRow and a
// table column is the grid column minus LeftCol.
class FlexGridViewTest : public ::testing::Test {
protected:
  // A week-like grid: 21 rows, 10 columns of 1665 twips, header rows coloured by cell.
  FlexGridViewTest() {
    Grid.SetRows(21);
    Grid.SetCols(10);
    Grid.SetFixedRows(0);
    Grid.SetFixedCols(0);
    Grid.SetScrollBars(flex::ScrollBars::None);
    Grid.Move(0, 0, 12000, 21 * 240);
    Grid.SetBackColor(GridBack);
    for (int c = 0; c < Grid.Cols(); ++c) {
      Grid.SetColWidth(c, 1665);
      // Columns 0 to 2 get the three named headings and the rest read "Player c"; column 4, for
      // example, reads "Player 4".
      Grid.SetTextMatrix(0, c, c < 3 ? std::vector<std::string>{"Visitor", "Home", "Winner"}[c]
                                     : "Player " + std::to_string(c));
      // Cell colours act on the current cell, so the cursor visits each cell of rows 0, 1, 2 and
      // 20; only row 0 is also made bold.
      for (int r : {0, 1, 2, 20}) {
        Grid.SetRow(r);
        Grid.SetCol(c);
        Grid.SetCellBackColor(HeaderBack);
        Grid.SetCellAlignment(flex::AlignCenterCenter);
        if (r == 0) Grid.SetCellFontBold(true);
      }
    }
    Grid.SetTextMatrix(3, 0, "Dallas");
    Grid.SetTextMatrix(3, 1, "Denver");
    Grid.SetTextMatrix(3, 2, "Dallas   21 - 17");
    Grid.SetTextMatrix(3, 3, "Denver          3");
    Grid.SetTextMatrix(5, 3, "Miami           5");
  }

  // Row r in the highlight colour across the grid, as a highlighted game row is.
  void HighlightRow(int r) {
    // Selects row r from column 0 to the last column and colours it in one go with Repeat, then
    // leaves the cursor in column 3 of that row.
    Grid.SetRow(r);
    Grid.SetCol(0);
    Grid.SetRowSel(r);
    Grid.SetColSel(Grid.Cols() - 1);
    Grid.SetFillStyle(flex::FillStyle::Repeat);
    Grid.SetCellBackColor(Highlight);
    Grid.SetFillStyle(flex::FillStyle::Single);
    Grid.SetCol(3);
  }

  QWidget* Show() {
    widget.reset(qt::CreateFlexGridView(Grid, nullptr));
    widget->show();
    // One pass of events lets the shown widget lay out; the table is then found by its object
    // name.
    QCoreApplication::processEvents();
    table = widget->findChild<QTableView*>("FlexGridTable");
    return widget.get();
  }

  // The table's column that shows grid column c (no fixed columns, scrolled by LeftCol).
  int ViewCol(int c) const { return c - Grid.LeftCol(); }
  QPoint CellCentre(int r, int c) const {
    // The row is turned into a table row by subtracting TopRow, so only rows in view give a usable
    // point.
    return table->visualRect(table->model()->index(r - Grid.TopRow(), ViewCol(c))).center();
  }

  Form Window{"FrmTest"};
  FlexGrid Grid{Window, "FlexGrid"};
  std::unique_ptr<QWidget> widget;
  QTableView* table = nullptr;
};

TEST_F(FlexGridViewTest, RendersTheWeekGridWithAMovedAndAHiddenColumn) {
  Grid.SetTextMatrix(1, 9, "moved");
  // After column 9 moves to position 3, the text set at (1,9) reads at (1,3), which the check
  // below confirms.
  Grid.SetColPosition(9, 3);  // the last player to the first player position
  Grid.SetColWidth(5, 0);     // one player column hidden
  Grid.SetColWidth(6, 2000);
  Grid.SetHeight(22 * 240);  // one row's height of background below the last row
  HighlightRow(5);
  Grid.SetRow(3);
  Grid.SetCol(2);
  Grid.SetCellForeColor(192);
  Show();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Grid.TextMatrix(1, 3), "moved");

  // grab renders the widget offscreen; the image is also saved to the folder named by
  // SCREENSHOT_DIR.
  const QImage image = widget->grab().toImage();
  const QString dir = QStringLiteral(SCREENSHOT_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(image.save(dir + "/flexgrid_week.png"));

  for (int c = 0; c < Grid.Cols(); ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    // A column is hidden exactly when its width is 0; each visible width must match its twips
    // converted by TwipsToPixelsX.
    EXPECT_EQ(table->isColumnHidden(ViewCol(c)), Grid.ColWidth(c) == 0);
    if (Grid.ColWidth(c) > 0) {
      EXPECT_EQ(table->columnWidth(ViewCol(c)), qt::TwipsToPixelsX(Grid.ColWidth(c)));
    }
  }
  EXPECT_EQ(table->rowHeight(4), qt::TwipsToPixelsY(Grid.RowHeight(4)));

  struct Probe {
    int row, col;
  };
  for (const Probe p : {Probe{1, 2}, Probe{10, 2}, Probe{5, 6}, Probe{20, 7}}) {
    SCOPED_TRACE(std::to_string(p.row) + "," + std::to_string(p.col));
    const QPoint at = CellCentre(p.row, p.col);
    // Each probe's expected colour is taken from the model's ShownBackColor, so the face must
    // paint what the model says the cell shows.
    EXPECT_EQ(image.pixelColor(at), Rgb(Grid.ShownBackColor(p.row, p.col)));
  }
  // Behind the last row the grid's background colour shows.
  EXPECT_EQ(image.pixelColor(5, image.height() - 2), Rgb(Grid.BackColorBkg()));
}

TEST_F(FlexGridViewTest, FixedCellsArePaintedInTheFixedColours) {
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(1);
  Grid.SetBackColorFixed(0x808000);
  Grid.SetTextMatrix(0, 5, "");
  Show();
  const QImage image = widget->grab().toImage();
  // Row 5 of table column 0 lies in the fixed column and must show BackColorFixed; cell (5,5) is a
  // normal cell and shows the grid's BackColor.
  EXPECT_EQ(image.pixelColor(table->visualRect(table->model()->index(5, 0)).center()), Rgb(0x808000));
  EXPECT_EQ(image.pixelColor(CellCentre(5, 5)), Rgb(GridBack));
}

TEST_F(FlexGridViewTest, PropertyChangesRefreshTheFace) {
  Show();
  // Each setter is checked with no event processing in between, so the face must follow the model
  // at once.
  Grid.SetColWidth(2, 3000);
  EXPECT_EQ(table->columnWidth(2), qt::TwipsToPixelsX(3000));
  Grid.SetColWidth(2, 0);
  EXPECT_TRUE(table->isColumnHidden(2));
  Grid.SetCols(12);
  EXPECT_EQ(table->model()->columnCount(), 12);
  Grid.SetTextMatrix(7, 7, "text");
  EXPECT_EQ(table->model()->index(7, 7).data().toString(), "text");
}

TEST_F(FlexGridViewTest, RedrawOffHoldsTheFacesRepaints) {
  Show();
  Grid.SetRedraw(false);
  // Turning Redraw off disables updates, and the face's column count and widths keep their old
  // values until Redraw is back on, when both catch up.
  EXPECT_FALSE(widget->updatesEnabled());
  Grid.SetCols(11);
  Grid.SetColWidth(0, 3000);
  EXPECT_EQ(table->horizontalHeader()->count(), 10);  // the table has not been told
  EXPECT_EQ(table->columnWidth(0), qt::TwipsToPixelsX(1665));
  Grid.SetRedraw(true);
  EXPECT_TRUE(widget->updatesEnabled());
  EXPECT_EQ(table->horizontalHeader()->count(), 11);
  EXPECT_EQ(table->columnWidth(0), qt::TwipsToPixelsX(3000));
}

TEST_F(FlexGridViewTest, MousePressesReachTheModelAsCellEvents) {
  Show();
  std::vector<std::string> log;
  // Logs the button, the current cell at the time of the press, MouseRow and MouseCol, and whether
  // x is positive.
  Grid.MouseDown = [&](int button, int, float x, float) {
    log.push_back("down " + std::to_string(button) + " at " + std::to_string(Grid.Row()) + "," +
                  std::to_string(Grid.Col()) + " mouse " + std::to_string(Grid.MouseRow()) + "," +
                  std::to_string(Grid.MouseCol()) + (x > 0 ? " x" : ""));
  };
  Grid.Click = [&] { log.push_back("click"); };
  Grid.DblClick = [&] { log.push_back("dblclick"); };
  // The left click moves the cursor to (6,2) and logs a press and a click; the right click at
  // (8,5) reports that cell as the mouse cell while the cursor stays at (6,2), and it raises no
  // Click.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(6, 2));
  QTest::mouseClick(table->viewport(), Qt::RightButton, {}, CellCentre(8, 5));
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, CellCentre(6, 2));
  // The second press of a double click arrives as the double click itself.
  EXPECT_EQ(log, (std::vector<std::string>{"down 1 at 6,2 mouse 6,2 x", "click", "down 2 at 6,2 mouse 8,5 x",
                                           "dblclick"}));
}

// A handler's error that nothing trapped stops at the face: it is shown, and the grid takes the next click.
TEST_F(FlexGridViewTest, AnUntrappedErrorOfACellHandlerIsReportedAndTheGridCarriesOn) {
  // The host answers the message box the test expects, and Verify checks that it was shown.
  ScriptedHost host;
  Show();
  Grid.SetRow(3);
  Grid.SetCol(5);
  // The handler shrinks the grid to 3 columns and then asks for column 8, so the error is raised
  // inside LeaveCell during the user's click.
  Grid.LeaveCell = [this] {
    Grid.SetCols(3);
    Grid.SetCol(8);  // the handler's own mistake
  };
  host.ExpectMsgBox("Invalid Column value (30010)", vbOK, "FrmTest");
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(6, 8));
  host.Verify();
  // After the error the cursor's column lies inside the new column count.
  EXPECT_LT(Grid.Col(), Grid.Cols());
  Grid.LeaveCell = nullptr;
  QCoreApplication::processEvents();
  // A second click at (6,1) must move the cursor there, which shows the grid still takes the
  // user's input.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(6, 1));
  EXPECT_EQ(Grid.Row(), 6);
  EXPECT_EQ(Grid.Col(), 1);
}

TEST_F(FlexGridViewTest, APressOnTheBackgroundBelowTheRowsActsOnNothing) {
  Grid.SetHeight(22 * 240);
  Show();
  Grid.SetRow(3);
  Grid.SetCol(1);
  std::vector<std::string> log;
  Grid.MouseDown = [&](int, int, float, float) { log.push_back("down"); };
  Grid.MouseUp = [&](int, int, float, float) { log.push_back("up"); };
  Grid.Click = [&] { log.push_back("click"); };
  Grid.DblClick = [&] { log.push_back("dblclick"); };
  // Uses the x of column 1 and a y 4 pixels above the viewport's bottom, which lies in the
  // background row left by SetHeight.
  const QPoint below(CellCentre(20, 1).x(), table->viewport()->height() - 4);
  ASSERT_EQ(table->rowAt(below.y()), -1) << "the point lies below the last row";
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, below);
  QTest::mouseClick(table->viewport(), Qt::RightButton, {}, below);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, below);
  // Left, right and double clicks there raise no handler and leave the cursor at (3,1).
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_EQ(Grid.Row(), 3);
  EXPECT_EQ(Grid.Col(), 1);
}

TEST_F(FlexGridViewTest, KeysReachTheModel) {
  Show();
  Grid.SetRow(3);
  Grid.SetCol(1);
  std::string typed;
  Grid.KeyPress = [&](int& ascii) { typed += static_cast<char>(ascii); };
  // Down and Right move the cursor from (3,1) to (4,2); B and Return reach KeyPress as "b" and
  // "\r".
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Right);
  QTest::keyClick(table, Qt::Key_B);
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(Grid.Row(), 4);
  EXPECT_EQ(Grid.Col(), 2);
  EXPECT_EQ(typed, "b\r");
}

TEST_F(FlexGridViewTest, ScrollingStaysInStepBothWays) {
  Grid.SetScrollBars(flex::ScrollBars::Both);
  Show();
  // The first scroll bar found is asserted to be the horizontal one, so the test relies on that
  // order.
  auto* hbar = widget->findChild<QScrollBar*>();
  ASSERT_NE(hbar, nullptr);
  ASSERT_EQ(hbar->orientation(), Qt::Horizontal);
  EXPECT_TRUE(hbar->isVisible());
  // LeftCol and the bar's value follow each other both ways, and table column 0 shows the heading
  // of LeftCol: 2 shows "Winner", 1 shows "Home".
  Grid.SetLeftCol(2);
  EXPECT_EQ(hbar->value(), 2);
  EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Winner");
  hbar->setValue(1);
  EXPECT_EQ(Grid.LeftCol(), 1);
  EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Home");
  // The client area the face reports leaves room for the bar, and so the last row needs scrolling.
  EXPECT_EQ(Grid.ClientHeight(), qt::PixelsToTwipsY(widget->height() - hbar->height()));
  ASSERT_GT(Grid.MaxTopRow(), 0);
  // One downward notch (angle delta -120) is expected to bring TopRow to MaxTopRow, after which
  // table row 0 shows grid row TopRow.
  QWheelEvent wheel(QPointF(50, 50), widget->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(table->viewport(), &wheel);
  EXPECT_EQ(Grid.TopRow(), Grid.MaxTopRow());
  EXPECT_EQ(table->model()->index(0, 0).data().toString(), QString::fromStdString(Grid.TextMatrix(Grid.TopRow(), 1)));
}

TEST_F(FlexGridViewTest, DroppedFilesReachTheModel) {
  Grid.SetOLEDropMode(flex::OLEDropMode::Manual);
  Show();
  std::vector<std::string> files;
  float dropX = 0;
  Grid.OLEDragDrop = [&](flex::DropData& data, int, int, float x, float) {
    files = data.Files;
    dropX = x;
  };
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile("/tmp/Ann.txt"), QUrl::fromLocalFile("/tmp/Bob.eml")});
  // Qt hands a drop only to the widget that accepted the drag's entry.
  QDragEnterEvent enter(QPoint(150, 40), Qt::CopyAction, &mime, Qt::LeftButton, {});
  // The drop below is only delivered because this entry is accepted.
  QCoreApplication::sendEvent(table->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(150, 40), Qt::CopyAction, &mime, Qt::LeftButton, {});
  QCoreApplication::sendEvent(table->viewport(), &drop);
  EXPECT_EQ(files, (std::vector<std::string>{"/tmp/Ann.txt", "/tmp/Bob.eml"}));
  // The drop's x arrives in twips: 150 pixels times TwipsPerPixelX.
  EXPECT_FLOAT_EQ(dropX, 150 * static_cast<float>(qt::TwipsPerPixelX()));
}

TEST_F(FlexGridViewTest, DeletingTheFaceDetachesIt) {
  Show();
  EXPECT_NE(Grid.View(), nullptr);
  widget.reset();
  // Deleting the widget clears Grid.View(), so the setter below finds no face to tell.
  EXPECT_EQ(Grid.View(), nullptr);
  Grid.SetTextMatrix(1, 1, "no face");  // must not reach a deleted face
}

}  // namespace
}  // namespace vb::test
