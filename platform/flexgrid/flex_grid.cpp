/*
 * Carries out the grid control's state changes on top of a GridStore that holds cells, sizes and
 * alignments. Each setter checks its arguments with CheckRow or CheckCol and changes the store or
 * a field. It then clamps the positions that depend on it and calls Notify, which reaches the face
 * through Changed only while redraw_ is on. Cursor moves go through MoveCursor, which raises
 * LeaveCell, EnterCell, RowColChange and SelChange through Raise, rechecking after each handler.
 * Cell-format setters go through ForTargetCells, which picks the current cell or the selection by
 * FillStyle and reports the range it touched through NotifyCells.
 */
#include "platform/flexgrid/flex_grid.h"

#include <algorithm>
#include <utility>

#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

FlexGrid::FlexGrid(Form& owner, std::string name, int index)
    : Control(owner, std::move(name), index, WindowBackColor), store_(2, 2) {}

namespace {
// Far deeper than any handler needs, and far from the end of the stack.
constexpr int MaxEventDepth = 200;
}  // namespace

void FlexGrid::Raise(const std::function<void()>& f) {
  if (!f) return;
  // The depth is checked before the increment, so at most MaxEventDepth handlers can be nested;
  // one more raises ErrOutOfStackSpace.
  if (eventDepth_ >= MaxEventDepth) vb::Raise(ErrOutOfStackSpace);
  // The guard's destructor restores the depth even when a handler throws, so an error does not
  // leave the count raised.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(eventDepth_);
  f();
}

void FlexGrid::Notify(Property property) {
  if (redraw_) Changed(property);
}

void FlexGrid::NotifyCells(const flex::CellRange& cells) {
  // changedCells_ holds the range only while Notify runs, for the view to read through
  // ChangedCells. The guard clears it afterwards even if Notify throws.
  changedCells_ = cells;
  struct Reset {
    std::optional<flex::CellRange>& cells;
    ~Reset() { cells.reset(); }
  } reset{changedCells_};
  Notify(Property::Cells);
}

void FlexGrid::CheckRow(int r) const {
  if (r < 0 || r >= Rows()) vb::Raise(ErrInvalidRowValue);
}

void FlexGrid::CheckCol(int c) const {
  if (c < 0 || c >= Cols()) vb::Raise(ErrInvalidColumnValue);
}

// --- Shape ---------------------------------------------------------------------------------

void FlexGrid::SetRows(int n) {
  // A grid keeps at least one row and never fewer rows than fixed ones. Setting the current count
  // sends no notice.
  if (n < 1 || n < fixedRows_) vb::Raise(ErrInvalidRowValue);
  if (n == Rows()) return;
  // The cursor, the selection end and the mouse cell may now lie past the last row, so they are
  // clamped before the face hears.
  store_.Resize(n, Cols());
  ClampCursor();
  Notify(Property::Rows);
}

void FlexGrid::SetCols(int n) {
  if (n < 1 || n < fixedCols_) vb::Raise(ErrInvalidColumnValue);
  if (n == Cols()) return;
  store_.Resize(Rows(), n);
  ClampCursor();
  Notify(Property::Cols);
}

void FlexGrid::SetFixedRows(int n) {
  // n >= Rows() is refused so that a scrollable row remains: with 5 rows, FixedRows may be 0 to 4.
  if (n < 0 || n >= Rows()) vb::Raise(ErrInvalidRowValue);
  fixedRows_ = n;
  ClampCursor();
  Notify(Property::FixedRows);
}

void FlexGrid::SetFixedCols(int n) {
  if (n < 0 || n >= Cols()) vb::Raise(ErrInvalidColumnValue);
  fixedCols_ = n;
  ClampCursor();
  Notify(Property::FixedCols);
}

void FlexGrid::ClampCursor() {
  // std::clamp needs lo <= hi; the max makes an empty range clamp to lo.
  auto clamp = [](int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); };
  row_ = clamp(row_, 0, Rows() - 1);
  col_ = clamp(col_, 0, Cols() - 1);
  // The cursor leaves the fixed area whenever a scrollable row exists: with FixedRows 2 and Row 0,
  // Row becomes 2. The selection end and the mouse cell may stay in the fixed part.
  if (row_ < fixedRows_ && fixedRows_ < Rows()) row_ = fixedRows_;
  if (col_ < fixedCols_ && fixedCols_ < Cols()) col_ = fixedCols_;
  rowSel_ = clamp(rowSel_, 0, Rows() - 1);
  colSel_ = clamp(colSel_, 0, Cols() - 1);
  mouseRow_ = clamp(mouseRow_, 0, Rows() - 1);
  mouseCol_ = clamp(mouseCol_, 0, Cols() - 1);
  // Counts or sizes have changed, so the scroll position is clamped too.
  ClampScroll();
}

// --- Texts ---------------------------------------------------------------------------------

const std::string& FlexGrid::TextMatrix(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  return store_.At(row, col).Text;
}

void FlexGrid::SetTextMatrix(int row, int col, std::string text) {
  CheckRow(row);
  CheckCol(col);
  std::string& cell = store_.At(row, col).Text;
  // Writing the text a cell already holds sends no notice.
  if (cell == text) return;
  cell = std::move(text);
  NotifyCells({row, col, row, col});
}

void FlexGrid::SetText(const std::string& text) {
  ForTargetCells([&](flex::Cell& cell) { cell.Text = text; });
}

// --- Cursor and selection ------------------------------------------------------------------

void FlexGrid::SetRow(int r) {
  CheckRow(r);
  // MoveCursor fails only when a LeaveCell handler made (r, c) invalid, for instance by cutting
  // Rows. The second check then raises the row error against the new shape.
  if (!MoveCursor(r, col_, true)) CheckRow(r);
}

void FlexGrid::SetCol(int c) {
  CheckCol(c);
  if (!MoveCursor(row_, c, true)) CheckCol(c);
}

bool FlexGrid::MoveCursor(int r, int c, bool collapse) {
  // Staying on the same cell raises no cell event, but the selection may still collapse.
  if (r != row_ || c != col_) {
    Raise(LeaveCell);
    // The cell is checked after LeaveCell, because that handler can change the grid's shape.
    if (!store_.Valid(r, c)) return false;
    row_ = r;
    col_ = c;
    Notify(Property::Cursor);
    Raise(EnterCell);
    // A handler may have moved the cursor on; what follows belongs to where it is now.
    if (row_ != r || col_ != c) return true;
    Raise(RowColChange);
    if (row_ != r || col_ != c) return true;
  }
  // Collapsing moves the selection end onto the cursor, which raises SelChange only when the end
  // actually moves.
  if (collapse) SetSelectionEnd(row_, col_);
  return true;
}

void FlexGrid::SetSelectionEnd(int r, int c) {
  if (r == rowSel_ && c == colSel_) return;
  rowSel_ = r;
  colSel_ = c;
  Notify(Property::Selection);
  // Notify comes before the event, so the face has the new selection before a handler runs.
  Raise(SelChange);
}

void FlexGrid::SetRowSel(int r) {
  CheckRow(r);
  SetSelectionEnd(r, colSel_);
}

void FlexGrid::SetColSel(int c) {
  CheckCol(c);
  SetSelectionEnd(rowSel_, c);
}

flex::CellRange FlexGrid::Selection() const {
  // The cursor and the selection end are corners in either order: cursor (3, 1) with end (1, 4)
  // gives rows 1 to 3 and columns 1 to 4.
  flex::CellRange s{std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                    std::max(col_, colSel_)};
  // ByRow widens the range to every scrollable column, and ByColumn to every scrollable row,
  // starting after the fixed ones.
  if (selectionMode_ == flex::SelectionMode::ByRow) {
    s.Col1 = fixedCols_;
    s.Col2 = Cols() - 1;
  } else if (selectionMode_ == flex::SelectionMode::ByColumn) {
    s.Row1 = fixedRows_;
    s.Row2 = Rows() - 1;
  }
  return s;
}

// --- Columns and rows ----------------------------------------------------------------------

int FlexGrid::ColWidth(int c) const {
  CheckCol(c);
  return store_.ColWidth(c);
}

void FlexGrid::SetColWidth(int c, int twips) {
  CheckCol(c);
  // Any negative width compares as -1, so setting -5 on a column already at -1 sends no notice.
  if (store_.RawColWidth(c) == (twips < 0 ? -1 : twips)) return;
  store_.SetColWidth(c, twips);
  // Widths move the scroll limits, so the scroll position is clamped before the face hears.
  ClampScroll();
  Notify(Property::ColWidth);
}

int FlexGrid::RowHeight(int r) const {
  CheckRow(r);
  return store_.RowHeight(r);
}

void FlexGrid::SetRowHeight(int r, int twips) {
  CheckRow(r);
  // Here, unlike in SetColWidth, an unchanged height still notifies.
  store_.SetRowHeight(r, twips);
  ClampScroll();
  Notify(Property::RowHeight);
}

int FlexGrid::ColAlignment(int c) const {
  CheckCol(c);
  return store_.ColAlignment(c);
}

void FlexGrid::SetColAlignment(int c, int alignment) {
  CheckCol(c);
  // Alignments are clamped to 0..9, so 12 stores 9 and -1 stores 0.
  store_.SetColAlignment(c, std::clamp(alignment, 0, 9));
  Notify(Property::Cells);
}

void FlexGrid::SetColPosition(int c, int position) {
  CheckCol(c);
  // position must also name an existing column; a move onto itself changes nothing.
  CheckCol(position);
  if (c == position) return;
  store_.MoveCol(c, position);
  Notify(Property::ColPosition);
}

// --- Cell formats --------------------------------------------------------------------------

template <class F>
void FlexGrid::ForTargetCells(F f) {
  // With FillStyle Repeat the whole selection, widened by SelectionMode, is changed; otherwise
  // only the cursor cell is.
  const flex::CellRange s =
      fillStyle_ == flex::FillStyle::Repeat ? Selection() : flex::CellRange{row_, col_, row_, col_};
  for (int c = s.Col1; c <= s.Col2; ++c)
    for (int r = s.Row1; r <= s.Row2; ++r) f(store_.At(r, c));
  // The range reported is exactly the range changed, so the face can repaint just those cells.
  NotifyCells(s);
}

void FlexGrid::SetCellForeColor(Color c) {
  // Any negative colour becomes NoColor, which clears the cell's own colour.
  ForTargetCells([c](flex::Cell& cell) { cell.Fore = c < 0 ? NoColor : c; });
}

void FlexGrid::SetCellBackColor(Color c) {
  ForTargetCells([c](flex::Cell& cell) { cell.Back = c < 0 ? NoColor : c; });
}

void FlexGrid::SetCellFontBold(bool on) {
  // Bold is stored as 1 or 0. A negative stored value, which this setter never writes, makes
  // CellFontBoldAt follow the font.
  ForTargetCells([on](flex::Cell& cell) { cell.Bold = on ? 1 : 0; });
}

void FlexGrid::SetCellAlignment(int alignment) {
  // A negative alignment becomes -1, clearing the cell's own, and anything above 9 becomes 9, so
  // the value fits in an int8_t.
  const auto a = static_cast<std::int8_t>(alignment < 0 ? -1 : std::min(alignment, 9));
  ForTargetCells([a](flex::Cell& cell) { cell.Align = a; });
}

Color FlexGrid::CellForeColorAt(int r, int c) const {
  CheckRow(r);
  CheckCol(c);
  return store_.At(r, c).Fore;
}

Color FlexGrid::CellBackColorAt(int r, int c) const {
  CheckRow(r);
  CheckCol(c);
  return store_.At(r, c).Back;
}

bool FlexGrid::CellFontBoldAt(int r, int c) const {
  CheckRow(r);
  CheckCol(c);
  const int b = store_.At(r, c).Bold;
  // A negative stored bold means the cell has none of its own, so the control font's Bold applies.
  return b < 0 ? Font().Bold : b != 0;
}

int FlexGrid::CellAlignmentAt(int r, int c) const {
  CheckRow(r);
  CheckCol(c);
  const int a = store_.At(r, c).Align;
  // A cell without its own alignment takes its column's alignment.
  return a < 0 ? store_.ColAlignment(c) : a;
}

Color FlexGrid::ShownForeColor(int r, int c) const {
  const Color own = CellForeColorAt(r, c);
  if (own != NoColor) return own;
  // Without its own colour, a fixed cell takes the fixed colour and any other cell takes the
  // control's ForeColor.
  return IsFixedCell(r, c) ? foreColorFixed_ : ForeColor();
}

Color FlexGrid::ShownBackColor(int r, int c) const {
  const Color own = CellBackColorAt(r, c);
  if (own != NoColor) return own;
  return IsFixedCell(r, c) ? backColorFixed_ : BackColor();
}

// --- Grid-wide look ------------------------------------------------------------------------

namespace {
template <class T>
bool Assign(T& field, T value) {
  // Returns whether the value changed, so the setters below notify only on a real change.
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void FlexGrid::SetBackColorFixed(Color c) {
  if (Assign(backColorFixed_, c)) Notify(Property::BackColorFixed);
}
void FlexGrid::SetForeColorFixed(Color c) {
  if (Assign(foreColorFixed_, c)) Notify(Property::ForeColorFixed);
}
void FlexGrid::SetBackColorSel(Color c) {
  if (Assign(backColorSel_, c)) Notify(Property::BackColorSel);
}
void FlexGrid::SetForeColorSel(Color c) {
  if (Assign(foreColorSel_, c)) Notify(Property::ForeColorSel);
}
void FlexGrid::SetBackColorBkg(Color c) {
  if (Assign(backColorBkg_, c)) Notify(Property::BackColorBkg);
}
void FlexGrid::SetGridColor(Color c) {
  if (Assign(gridColor_, c)) Notify(Property::GridColor);
}
void FlexGrid::SetGridLines(bool on) {
  if (Assign(gridLines_, on)) Notify(Property::GridLines);
}
void FlexGrid::SetFocusRect(flex::FocusRect f) {
  if (Assign(focusRect_, f)) Notify(Property::FocusRect);
}
void FlexGrid::SetHighLight(flex::HighLight h) {
  if (Assign(highLight_, h)) Notify(Property::HighLight);
}
void FlexGrid::SetSelectionMode(flex::SelectionMode m) {
  if (Assign(selectionMode_, m)) Notify(Property::Selection);
}
void FlexGrid::SetScrollBars(flex::ScrollBars s) {
  if (Assign(scrollBars_, s)) Notify(Property::ScrollBars);
}

void FlexGrid::SetRedraw(bool on) {
  // The switch calls Changed directly because Notify is silent while redraw_ is off.
  if (redraw_ == on) return;
  redraw_ = on;
  // The face hears of the switch both ways: it holds its repaints while the switch is off.
  Changed(Property::Redraw);
}

void FlexGrid::SetMouseCell(int row, int col) {
  // An out-of-range coordinate, such as -1 from outside the cells, lands on the last row or
  // column. No notice or event follows.
  mouseRow_ = row < 0 || row >= Rows() ? Rows() - 1 : row;
  mouseCol_ = col < 0 || col >= Cols() ? Cols() - 1 : col;
}

}  // namespace vb
