/*
 * Picks and rearranges the grid's player columns: it finds free columns among the reusable ones
 * and locates a column by its header. ColumnChanges snapshots the header rows and the week's
 * player list when it is built, then records each Append or Move so that PutBack can undo them and
 * restore the snapshot.
 */
#include "players/player_columns.h"

#include <algorithm>

#include "app/window/column_format.h"
#include "grid/row_highlight.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/text/search.h"

namespace vd {

namespace {

// The header rows run from HeaderRow through YtdRow, so this is the loop's exclusive bound.
constexpr int HeaderRowsCount = YtdRow + 1;

// For example, with 10 columns the last reusable column is 9; with 20 columns it is 14.
int LastReusable(const vb::FlexGrid& g) { return std::min(FirstUnreusedColumn, g.Cols()) - 1; }

}  // namespace

int FirstReusableColumn(const WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  for (int c = FirstPlayerColumn; c <= LastReusable(g); ++c)
    if (g.TextMatrix(HeaderRow, c).empty()) return c;
  return -1;
}

int ReusableColumnCount(const WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  int count = 0;
  for (int c = FirstPlayerColumn; c <= LastReusable(g); ++c) count += g.TextMatrix(HeaderRow, c).empty() ? 1 : 0;
  return count;
}

int PlayerColumnNamed(const WeekGridRole& w, const std::string& name, int except) {
  const vb::FlexGrid& g = w.FlexGrid;
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c)
    if (c != except && vb::SameText(g.TextMatrix(HeaderRow, c), name)) return c;
  return -1;
}

bool ColumnWhollyShown(const WeekGridRole& w, int col) {
  const vb::FlexGrid& g = w.FlexGrid;
  // The column must be visible and its right edge must fall within the grid's width.
  return g.ColIsVisible(col) && g.ColPos(col) + g.ColWidth(col) <= g.Width();
}

void CarryRowHighlight(WeekGridRole& w) {
  if (!w.RowHighlightOn()) return;
  const int row = HighlightedRow(w);
  // A negative row means no row is highlighted, so nothing is carried.
  if (row < 0) return;
  vb::FlexGrid& g = w.FlexGrid;
  w.EditRow = row;
  g.SetRow(row);
  g.SetCellBackColor(HighlightBackColor);
}

ColumnChanges::ColumnChanges(WindowRoles<WeekGridRole, MailboxRole> w) : w_(w) {
  const vb::FlexGrid& g = w.FlexGrid;
  for (int c = 0; c < g.Cols(); ++c) {
    headers_.emplace_back();
    for (int r = HeaderRow; r < HeaderRowsCount; ++r) headers_.back().push_back(g.TextMatrix(r, c));
  }
  for (int i = 0; i < w.WeekPlayerList().ListCount(); ++i) players_.push_back(w.WeekPlayerList().List(i));
}

int ColumnChanges::Append() {
  vb::FlexGrid& g = w_.FlexGrid;
  const int col = g.Cols();
  g.SetCols(col + 1);
  FormatGridColumn(w_, col);
  g.SetCol(col);
  // A `to` of -1 marks the step as an append.
  steps_.push_back({col, -1});
  return col;
}

int ColumnChanges::Move(int from, int to) {
  vb::FlexGrid& g = w_.FlexGrid;
  g.SetColPosition(from, to);
  g.SetCol(to);
  steps_.push_back({from, to});
  return to;
}

void ColumnChanges::PutBack() {
  vb::FlexGrid& g = w_.FlexGrid;
  // The steps are undone newest first, so each runs on the layout it produced. For example, Append
  // 20 then Move(20, 3) is undone by moving 3 back to 20, then dropping that last column.
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    if (step->to < 0) g.SetCols(g.Cols() - 1);
    else g.SetColPosition(step->to, step->from);
  }
  steps_.clear();
  // The headers are restored by position, only for columns that still exist, and the list is
  // rebuilt from the snapshot.
  for (int c = 0; c < static_cast<int>(headers_.size()) && c < g.Cols(); ++c)
    for (int r = HeaderRow; r < HeaderRowsCount; ++r) g.SetTextMatrix(r, c, headers_[c][r]);
  w_.WeekPlayerList().Clear();
  for (const std::string& name : players_) w_.WeekPlayerList().AddItem(name);
}

}  // namespace vd
