/*
 * Tests the main window through the forms fixture: its state before set-up, the undo menu items
 * that follow the dirty flag, the three selection options acting as one group, grid formatting
 * after set-up, the week score template, text measuring, where the cursor stands after showing,
 * and what the screen draws. Tests that need the window set up call SetUpAll first, and those that
 * inspect drawing also Show it. The drawing tests then reach the Qt widgets behind the form and
 * compare their model data and screenshot pixels with the grid's own text and colours.
 */
#include "app/window/main_window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QTableView>
#include <string>
#include <vector>

#include "app/window/display_font.h"
#include "grid/week/week_grid.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_face.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/screenshot.h"

namespace vd {
namespace {

class MainWindowTest : public vb::test::FormsTest {
protected:
  // Runs the four set-up steps in one fixed order. Tests of the initial state skip it, so they see
  // the window before any of it.
  void SetUpAll() {
    w.SetUpWindow();
    w.SetUpWeekGrid();
    w.LoadSettings();
    w.MeasureWeekScoreTemplate();
  }
  FrmVandreth w;
};

// Without any set-up the grid already has GridRows rows and MinGridColumns columns, and undo menu
// items 7 and 8 start hidden.
TEST_F(MainWindowTest, StartsWithTheInitialSharedState) {
  EXPECT_EQ(w.ShownWeek, "");
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(w.RunState, Idle);
  EXPECT_FALSE(w.RowHighlightOn());
  EXPECT_EQ(w.SeasonDb, nullptr);
  EXPECT_FALSE(w.MnuFile(7).Visible());
  EXPECT_FALSE(w.MnuFile(8).Visible());
  EXPECT_EQ(w.FlexGrid.Rows(), GridRows);
  EXPECT_EQ(w.FlexGrid.Cols(), MinGridColumns);
}

TEST_F(MainWindowTest, MarkingTheWeekDirtyShowsTheUndoItems) {
  w.SetWeekDirty(1);
  EXPECT_TRUE(w.MnuFile(7).Visible());
  EXPECT_TRUE(w.MnuFile(8).Visible());
  // Setting the flag to 1 shows both items, but clearing it to 0 does not hide them.
  w.SetWeekDirty(0);
  EXPECT_TRUE(w.MnuFile(7).Visible()) << "clearing the flag leaves the items to whoever hides them";
}

TEST_F(MainWindowTest, SelectingTheNeutralOptionEndsEitherMode) {
  // Choosing option 2 must clear whichever of 0 or 1 was chosen, so the three behave as one group.
  for (int mode : {0, 1}) {
    w.OptSelect(mode).SetValue(true);
    w.OptSelect(2).SetValue(true);
    EXPECT_FALSE(w.OptSelect(mode).Value()) << mode;
  }
}

// The window is 12000 wide at the origin, and every column gets the standard width. The four
// header-type rows get the header colour, and only the winner column's game cells get the
// correct-pick fore colour.
TEST_F(MainWindowTest, SetUpFormatsEveryColumnOfTheGrid) {
  SetUpAll();
  const vb::FlexGrid& g = w.FlexGrid;
  EXPECT_EQ(w.Width(), 12000);
  EXPECT_EQ(w.Left(), 0);
  EXPECT_EQ(w.Top(), 0);
  for (int c = 0; c < g.Cols(); ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(g.ColWidth(c), StandardColumnWidth);
    for (int r : {HeaderRow, WeekScoreRow, YtdRow, TieBreakerRow}) EXPECT_EQ(g.CellBackColorAt(r, c), HeaderBackColor);
    EXPECT_TRUE(g.CellFontBoldAt(HeaderRow, c));
    EXPECT_FALSE(g.CellFontBoldAt(WeekScoreRow, c));
    EXPECT_TRUE(g.CellFontBoldAt(TieBreakerRow, c));
    EXPECT_EQ(g.CellAlignmentAt(HeaderRow, c), 4);
    // Columns from FirstPlayerColumn on get alignment 5 in the year-to-date row, and the game
    // columns before them get 2.
    EXPECT_EQ(g.CellAlignmentAt(YtdRow, c), c >= FirstPlayerColumn ? 5 : 2);
    EXPECT_EQ(g.CellBackColorAt(FirstGameRow, c), vb::NoColor);
    EXPECT_EQ(g.CellForeColorAt(FirstGameRow, c), c == WinnerColumn ? CorrectPickColor : vb::NoColor);
  }
  EXPECT_EQ(g.CellAlignmentAt(TieBreakerRow, WinnerColumn), 5);
  EXPECT_EQ(g.BackColor(), GridBackColor);
  EXPECT_EQ(g.TextMatrix(0, 0), "Visitor");
  EXPECT_EQ(g.TextMatrix(0, 1), "Home");
  EXPECT_EQ(g.TextMatrix(0, 2), "Winner");
  EXPECT_EQ(g.TextMatrix(1, 2), "Team               Score");
  EXPECT_EQ(g.TextMatrix(20, 2), " < Tie Breaker >");
  EXPECT_EQ(w.EditCol, 0);
  // Editing starts at column 0, row 2.
  EXPECT_EQ(w.EditRow, 2);
}

TEST_F(MainWindowTest, GridSetUpRunsNoCellHandlerWork) {
  int entered = 0;
  // Counts only cell entries made outside the GridSelfMove state. A count of zero means every cell
  // move during set-up ran under that state, and the state must be back to Idle afterwards.
  w.FlexGrid.EnterCell = [&] {
    if (w.RunState != GridSelfMove) ++entered;
  };
  SetUpAll();
  EXPECT_EQ(entered, 0);
  EXPECT_EQ(w.RunState, Idle);
}

TEST_F(MainWindowTest, TheWeekScoreTemplateFitsACellInTheGridFont) {
  SetUpAll();
  const std::string measured = "  Tms: 2Pts: 2";
  // The template is the measured text "  Tms: 2Pts: 2" followed by between 1 and 31 padding
  // characters.
  ASSERT_GE(w.WeekScoreTemplate.size(), measured.size() + 1);
  EXPECT_LE(w.WeekScoreTemplate.size(), measured.size() + 31);
  EXPECT_EQ(w.WeekScoreTemplate.substr(0, measured.size()), measured);
  EXPECT_EQ(w.Label1(2).Caption(), "");
  // Grown one blank at a time until it reaches the cell less its margin.
  EXPECT_GE(w.MeasureText(w.WeekScoreTemplate), StandardColumnWidth - WeekScoreTemplateMargin);
  // Dropping the last blank falls short of the target, so the template is the shortest padding
  // that reaches it.
  EXPECT_LT(w.MeasureText(w.WeekScoreTemplate.substr(0, w.WeekScoreTemplate.size() - 1)),
            StandardColumnWidth - WeekScoreTemplateMargin);
}

// The width the measuring label takes with the text as its caption, as the cells were measured through it.
int LabelWidthOf(FrmVandreth& w, const std::string& text) {
  w.Label1(2).SetCaption(text);
  const int width = w.Label1(2).Width();
  // The caption is cleared again so the measuring label is left empty, as the template test
  // expects.
  w.Label1(2).SetCaption("");
  return width;
}

TEST_F(MainWindowTest, ATextMeasuresAsWideAsTheMeasuringLabelWithItAsCaption) {
  SetUpAll();
  w.Show();
  // The texts include the empty string, accented letters and long strings. Each is measured in two
  // passes, so a repeated measurement must give the same width as the first.
  const std::vector<std::string> texts = {"", " ", "W", "Home 1|7", "Visitor 17|12", "Home 3|9 ----------",
                                          "  Tms: 12Pts: 140", "(142-37)", "----------------------------",
                                          "Zoë Ångström", "Player 100 with a long name"};
  vb::FontSpec bigger = w.Label1(2).Font();
  // The second font is 4 points larger and bold, so widths are checked for a changed font as well
  // as the label's own.
  bigger.Size += 4;
  bigger.Bold = true;
  for (const vb::FontSpec& font : {w.Label1(2).Font(), bigger}) {
    w.Label1(2).SetFont(font);
    for (int pass = 1; pass <= 2; ++pass)
      for (const std::string& text : texts) {
        SCOPED_TRACE("\"" + text + "\" at " + std::to_string(font.Size) + " pt, pass " + std::to_string(pass));
        EXPECT_EQ(w.MeasureText(text), LabelWidthOf(w, text));
      }
  }
  EXPECT_EQ(w.Label1(2).Caption(), "");
}

TEST_F(MainWindowTest, AfterShowTheCursorStandsOnTheFirstGame) {
  SetUpAll();
  w.Show();
  // The flag is set first to show that SetUpAfterShow clears it.
  w.SetWeekDirty(1);
  w.SetUpAfterShow();
  EXPECT_EQ(w.FlexGrid.Row(), FirstGameRow);
  EXPECT_EQ(w.FlexGrid.Col(), VisitorColumn);
  EXPECT_EQ(w.EditRow, FirstGameRow);
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(w.AutoScrollDir, LeftByOne);
}

// A grid position and the text written into it.
struct ShownCell {
  int Row;
  int Col;
  std::string Text;
};

// The area of a cell in a picture of the whole window, less its borders.
QRect CellArea(QTableView& table, const QModelIndex& index, QWidget& window, qreal pixelRatio) {
  // Shrinks the rectangle by 2 pixels on each side so grid lines and borders are left out.
  const QRect cell = table.visualRect(index).adjusted(2, 2, -2, -2);
  const QRect inWindow(table.viewport()->mapTo(&window, cell.topLeft()), cell.size());
  // Scales by the screenshot's device pixel ratio. At ratio 2, an area of 40 by 20 at (10, 5)
  // becomes 80 by 40 at (20, 10).
  return {(inWindow.topLeft() * pixelRatio), (inWindow.size() * pixelRatio)};
}

// The picture's pixels in the area that differ from the colour.
int PixelsOtherThan(const QImage& picture, const QRect& area, const QColor& colour) {
  int other = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) other += picture.pixelColor(x, y).rgb() != colour.rgb();
  return other;
}

TEST_F(MainWindowTest, ShowsTheWeekGridOnScreen) {
  SetUpAll();
  w.Show();
  w.SetUpAfterShow();
  // A week as a load leaves it: two games, one decided, and a player's pick and guess.
  const std::vector<ShownCell> week = {
      {HeaderRow, FirstPlayerColumn, "Ann"},      {FirstGameRow, VisitorColumn, "Bears"},
      {FirstGameRow, HomeColumn, "Lions"},        {FirstGameRow, WinnerColumn, "Bears"},
      {FirstGameRow + 1, VisitorColumn, "Jets"},  {FirstGameRow + 1, HomeColumn, "Bills"},
      {FirstGameRow, FirstPlayerColumn, "Bears 2"}, {TieBreakerRow, FirstPlayerColumn, "45"}};
  // The cells are written straight into the grid model before the screenshot is taken.
  for (const ShownCell& cell : week) w.FlexGrid.SetTextMatrix(cell.Row, cell.Col, cell.Text);
  QPixmap shot = vb::test::SaveScreenshot(w, "main_window");
  ASSERT_FALSE(shot.isNull());
  EXPECT_GE(shot.width(), 780);

  vb::qt::FormFace& window = vb::qt::FormFace::Of(w);
  auto* table = window.findChild<QTableView*>("FlexGridTable");
  ASSERT_NE(table, nullptr);
  const QRect viewport = table->viewport()->rect();
  // The view's model is offset by the grid's first shown row and column. With LeftCol 3, grid
  // column 5 is model column 2.
  auto indexOf = [&](int row, int col) {
    return table->model()->index(row - w.FlexGrid.TopRow(), col - w.FlexGrid.LeftCol());
  };
  for (const ShownCell& cell : week) {
    SCOPED_TRACE(std::to_string(cell.Row) + "," + std::to_string(cell.Col));
    const QModelIndex index = indexOf(cell.Row, cell.Col);
    EXPECT_TRUE(table->visualRect(index).intersects(viewport)) << "in the picture";
    EXPECT_EQ(index.data().toString().toStdString(), cell.Text);
  }
  int shownCells = 0;
  for (int r = 0; r < w.FlexGrid.Rows(); ++r)
    for (int c = 0; c < w.FlexGrid.Cols(); ++c) {
      const QModelIndex index = indexOf(r, c);
      // Skips cells the model does not hold and cells scrolled out of the viewport.
      if (!index.isValid() || !table->visualRect(index).intersects(viewport)) continue;
      ++shownCells;
      EXPECT_EQ(index.data().toString().toStdString(), w.FlexGrid.TextMatrix(r, c)) << r << "," << c;
    }
  EXPECT_GE(shownCells, 4 * GridRows) << "the game columns and a player's, every row";

  // Where the grid stands the picture shows the cells: an empty one in its colour alone, one with a text in more.
  const QImage picture = shot.toImage();
  // No text was written at the third game row's home column, while the first game's home cell
  // holds "Lions".
  const QModelIndex empty = indexOf(FirstGameRow + 2, HomeColumn);
  const QModelIndex named = indexOf(FirstGameRow, HomeColumn);
  const QRect emptyArea = CellArea(*table, empty, window, shot.devicePixelRatio());
  const QRect namedArea = CellArea(*table, named, window, shot.devicePixelRatio());
  ASSERT_TRUE(picture.rect().contains(emptyArea) && picture.rect().contains(namedArea));
  EXPECT_EQ(PixelsOtherThan(picture, emptyArea, empty.data(Qt::BackgroundRole).value<QColor>()), 0);
  // More than 20 pixels differing from the background shows that text was drawn, not just a fill.
  EXPECT_GT(PixelsOtherThan(picture, namedArea, named.data(Qt::BackgroundRole).value<QColor>()), 20)
      << "the team's name is drawn";
}

// The program loads its carried face for itself at start (main), and the title asks for it by its design name.
TEST_F(MainWindowTest, TheTitleShowsTheCarriedDisplayFace) {
  // Loads the face from the carried folder, as the program does at start. The family name it
  // returns is what the title must resolve to.
  const QString face =
      vb::qt::LoadProgramFont(std::string(VANDRETH_CARRIED_DIR) + "/" + DisplayFontFile, DisplayFontFamily);
  ASSERT_FALSE(face.isEmpty()) << "the carried font loads";
  SetUpAll();
  w.Show();
  vb::qt::FormFace* window = vb::qt::FormFace::Find(w);
  ASSERT_NE(window, nullptr);
  QLabel* title = nullptr;
  // If several labels carry the title text, the last one found is used.
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->text() == "VANDRETH") title = label;
  ASSERT_NE(title, nullptr);
  // QFontInfo reports the family actually used, so a fallback face would fail this check.
  EXPECT_EQ(QFontInfo(title->font()).family(), face);
  EXPECT_FALSE(vb::test::SaveScreenshot(w, "main_window_title").isNull());
}

}  // namespace
}  // namespace vd
