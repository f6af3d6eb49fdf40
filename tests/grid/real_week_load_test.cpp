// A week switched to on the real week list and loaded into the shown grid: the table shows every cell's text and
// colour as the grid holds them, the fill reaches the table's model as a few resets rather than one change a cell,
// and the window refuses the user while the load runs.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QTableView>
#include <functional>
#include <vector>

#include "grid/week/week_grid_layout.h"
#include "platform/qt/fonts.h"
#include "platform/text/strings.h"
#include "tests/grid/real_grid_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/shown_list_rows.h"

namespace vd::test {
namespace {

using vb::test::ClickWidget;
using vb::test::PressKey;

// What the table's model told its view while it was watched.
struct ModelSignals {
  int resets = 0;
  int changes = 0;
  int shapes = 0;  // rows or columns inserted, removed or moved, and layout changes
};

class RealWeekLoadTest : public RealGridTest {
protected:
  void SetUp() override { StartAfter([](vb::dao::Database&) {}); }

  QTableView* Table() { return qobject_cast<QTableView*>(GridTable()); }

  // The week list's next or previous week, chosen with the arrow keys on the list itself.
  void SwitchWeek(Qt::Key key) {
    const int was = w.CmbWeek.ListIndex();
    PressKey(w.CmbWeek, key);
    ASSERT_NE(w.CmbWeek.ListIndex(), was) << "the key chose another week";
    ASSERT_EQ(vb::Trim(w.CmbWeek.Text()), vb::Trim(w.ShownWeek)) << "the week was loaded";
  }

  ModelSignals Watch(const std::function<void()>& step) {
    ModelSignals seen;
    QAbstractItemModel* model = Table()->model();
    std::vector<QMetaObject::Connection> watching = {
        QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++seen.resets; }),
        QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++seen.changes; }),
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++seen.shapes; }),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&] { ++seen.shapes; }),
        QObject::connect(model, &QAbstractItemModel::columnsInserted, [&] { ++seen.shapes; }),
        QObject::connect(model, &QAbstractItemModel::columnsRemoved, [&] { ++seen.shapes; }),
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [&] { ++seen.shapes; })};
    step();
    for (const auto& c : watching) QObject::disconnect(c);
    return seen;
  }

  // Every cell of the table, as its model gives it to the view, against the grid's text and colours; returns how
  // many players' cells show a text in the right-pick colour.
  int ExpectTableShowsGrid() {
    const vb::FlexGrid& g = w.FlexGrid;
    QAbstractItemModel* model = Table()->model();
    EXPECT_EQ(model->rowCount(), g.Rows() - g.TopRow() + g.FixedRows());
    EXPECT_EQ(model->columnCount(), g.Cols() - g.LeftCol() + g.FixedCols());
    int red = 0;
    for (int v = 0; v < model->rowCount(); ++v)
      for (int u = 0; u < model->columnCount(); ++u) {
        const int r = v < g.FixedRows() ? v : g.TopRow() + v - g.FixedRows();
        const int c = u < g.FixedCols() ? u : g.LeftCol() + u - g.FixedCols();
        SCOPED_TRACE("cell " + std::to_string(r) + ", " + std::to_string(c));
        const QModelIndex at = model->index(v, u);
        EXPECT_EQ(at.data(Qt::DisplayRole).toString().toStdString(), g.TextMatrix(r, c));
        EXPECT_EQ(at.data(Qt::ForegroundRole).value<QColor>(), vb::qt::ToQColor(g.ShownForeColor(r, c)));
        EXPECT_EQ(at.data(Qt::BackgroundRole).value<QColor>(), vb::qt::ToQColor(g.ShownBackColor(r, c)));
        EXPECT_EQ(at.data(Qt::FontRole).value<QFont>().bold(), g.CellFontBoldAt(r, c));
        if (c >= FirstPlayerColumn && !g.TextMatrix(r, c).empty() && g.ShownForeColor(r, c) == CorrectPickColor) ++red;
      }
    return red;
  }

  // The cell's rectangle in the table's viewport, empty when it is scrolled away or out of sight.
  QRect CellRect(const QImage& image, int r, int c) {
    const vb::FlexGrid& g = w.FlexGrid;
    if (r >= g.FixedRows() && r < g.TopRow()) return {};
    if (c >= g.FixedCols() && c < g.LeftCol()) return {};
    const int v = r < g.FixedRows() ? r : r - g.TopRow() + g.FixedRows();
    const int u = c < g.FixedCols() ? c : c - g.LeftCol() + g.FixedCols();
    return Table()->visualRect(Table()->model()->index(v, u)).intersected(image.rect());
  }

  // Whether the painted table shows red ink inside the rectangle.
  static bool PaintedRed(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const QColor ink = image.pixelColor(x, y);
        if (ink.red() > 120 && ink.green() < 100 && ink.blue() < 100) return true;
      }
    return false;
  }
};

// Away to the never-saved week 2 (the players carried, their picks empty) and back to the saved week 1: after each
// load the table holds the grid's cells, the right picks and winners painted red and no other text.
TEST_F(RealWeekLoadTest, TheTableShowsEveryCellAndColourOfTheWeekSwitchedTo) {
  ASSERT_GT(ExpectTableShowsGrid(), 0) << "the saved week shows right picks";
  const ModelSignals away = Watch([&] { SwitchWeek(Qt::Key_Down); });
  EXPECT_EQ(ExpectTableShowsGrid(), 0) << "a week without winners shows no right pick";
  const ModelSignals back = Watch([&] { SwitchWeek(Qt::Key_Up); });
  ASSERT_GT(ExpectTableShowsGrid(), 0);

  // One load fills every cell with the grid's redraw off: the table hears of it in a few resets, not cell by cell.
  for (const ModelSignals& seen : {away, back}) {
    EXPECT_EQ(seen.changes, 0);
    EXPECT_EQ(seen.shapes, 0);
    EXPECT_GE(seen.resets, 1);
    EXPECT_LE(seen.resets, 4);
  }

  const QImage painted = Grab(Table()->viewport());
  const vb::FlexGrid& g = w.FlexGrid;
  int seen = 0;
  for (int r = FirstGameRow; r < TieBreakerRow; ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      const QRect rect = CellRect(painted, r, c);
      if (g.TextMatrix(r, c).empty() || rect.width() < 8 || rect.height() < 4) continue;
      SCOPED_TRACE("painted cell " + std::to_string(r) + ", " + std::to_string(c));
      EXPECT_EQ(PaintedRed(painted, rect), g.ShownForeColor(r, c) == CorrectPickColor);
      ++seen;
    }
  EXPECT_GT(seen, 0) << "game cells were painted";
}

// The load refills the totals list: its real list takes the list's rows over in one reset, with no row inserted or cell
// set one by one, and dropped down by a click it shows them with the list's choice.
TEST_F(RealWeekLoadTest, TheTotalsListShowsTheRowsOfTheWeekSwitchedTo) {
  auto* list = qobject_cast<QComboBox*>(WidgetOf(w.CmbTotals));
  ASSERT_NE(list, nullptr);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
    int inserted = 0, cellChanges = 0, resets = 0;
    QAbstractItemModel* model = list->model();
    std::vector<QMetaObject::Connection> watching = {
        QObject::connect(model, &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; }),
        QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++cellChanges; }),
        QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++resets; })};
    const std::vector<std::string> before = vb::test::ListRows(w.CmbTotals, 3);
    SwitchWeek(key);
    for (const auto& c : watching) QObject::disconnect(c);
    SCOPED_TRACE(vb::Trim(w.ShownWeek));
    ASSERT_NE(vb::test::ListRows(w.CmbTotals, 3), before) << "the week's totals differ";
    EXPECT_EQ(vb::test::ShownRows(*model), vb::test::ListRows(w.CmbTotals, 3));
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(cellChanges, 0);
    EXPECT_EQ(resets, 1);
  }
  ClickWidget(w.CmbTotals);
  ASSERT_TRUE(list->view()->isVisible()) << "the list dropped down";
  EXPECT_EQ(vb::test::ShownRows(*list->view()->model()), vb::test::ListRows(w.CmbTotals, 3));
  EXPECT_EQ(list->currentIndex(), w.CmbTotals.ListIndex());
  list->hidePopup();
}

// The load disables the main window; a click on Click Winners while the load pauses does nothing, and once the load
// ends the same click takes.
TEST_F(RealWeekLoadTest, TheWindowRefusesAClickWhileTheLoadRuns) {
  bool clickedDuringLoad = false;
  const int before = host.Clock().Pauses();
  for (int n = 1; n <= 8; ++n)
    host.Clock().AtPause(before + n, [&] {
      if (clickedDuringLoad || w.Enabled()) return;
      ClickWidget(w.OptSelect(1));
      clickedDuringLoad = true;
    });
  SwitchWeek(Qt::Key_Down);
  ASSERT_TRUE(clickedDuringLoad) << "the load paused with the window disabled";
  EXPECT_FALSE(w.OptSelect(1).Value()) << "the click reached a disabled window";
  EXPECT_TRUE(w.Enabled());
  ClickWidget(w.OptSelect(1));
  EXPECT_TRUE(w.OptSelect(1).Value());
}

}  // namespace
}  // namespace vd::test
