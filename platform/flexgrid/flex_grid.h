#pragma once
// The flex grid control: a table of text cells with a cursor, a selection, per-cell formats,
// column moves, scrolling, cell geometry in twips and the events the window's handlers hang on.

#include <functional>
#include <optional>
#include <string>

#include "platform/flexgrid/flex_grid_types.h"
#include "platform/flexgrid/grid_store.h"
#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class FlexGrid : public Control, public StandardEvents {
public:
  FlexGrid(Form& owner, std::string name, int index = -1);

  const char* Kind() const override { return "FlexGrid"; }
  bool CanFocus() const override { return true; }

  // --- Shape. Resizing keeps the texts and formats that still fit; the cursor is clamped silently.
  int Rows() const { return store_.Rows(); }
  void SetRows(int n);
  int Cols() const { return store_.Cols(); }
  void SetCols(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);

  // --- Texts. Out-of-range cells raise VbError 30009 (row) or 30010 (column).
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string text);
  const std::string& Text() const { return TextMatrix(row_, col_); }
  void SetText(const std::string& text);  // current cell, or the selection with FillStyle Repeat

  // --- Cursor and selection. Setting Row or Col to another cell raises LeaveCell (the old cell
  // still current), EnterCell (the new one current), RowColChange, then SelChange; the selection
  // collapses onto the new cell. Setting the same value raises none of the cell events.
  int Row() const { return row_; }
  void SetRow(int r);
  int Col() const { return col_; }
  void SetCol(int c);
  int RowSel() const { return rowSel_; }
  void SetRowSel(int r);
  int ColSel() const { return colSel_; }
  void SetColSel(int c);
  flex::CellRange Selection() const;  // normalised, widened by SelectionMode

  // --- Scrolling: the first scrollable column and row shown after the fixed ones. Clamped so that
  // no empty space is scrolled into view; a change raises Scroll.
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int c);
  int TopRow() const { return topRow_; }
  void SetTopRow(int r);
  // The furthest LeftCol/TopRow the client area (or a client area of the size given) allows;
  // the fixed count when everything fits.
  int MaxLeftCol() const { return MaxLeftCol(ClientWidth()); }
  int MaxTopRow() const { return MaxTopRow(ClientHeight()); }
  int MaxLeftCol(int clientWidth) const;
  int MaxTopRow(int clientHeight) const;

  // --- Columns and rows, in twips. Width 0 hides a column; -1 restores the default width.
  int ColWidth(int c) const;
  void SetColWidth(int c, int twips);
  int RowHeight(int r) const;
  void SetRowHeight(int r, int twips);
  int ColAlignment(int c) const;
  void SetColAlignment(int c, int alignment);
  // Moves column c, with its texts, formats, width and alignment, to position `position`.
  void SetColPosition(int c, int position);

  // --- Visible area (flex_grid_layout.cpp). The face reports the client area it really has; without one the control's
  // Width and Height are the client area, so the geometry below works without a window.
  void SetClientArea(int widthTwips, int heightTwips);
  int ClientWidth() const { return clientWidth_ >= 0 ? clientWidth_ : Width(); }
  int ClientHeight() const { return clientHeight_ >= 0 ? clientHeight_ : Height(); }
  // Left/top edge of a column/row in the client area, after the fixed part and the scrolling.
  int ColPos(int c) const;
  int RowPos(int r) const;
  // A column/row counts as visible when any part of it shows (a cut-off last column is visible).
  bool ColIsVisible(int c) const;
  bool RowIsVisible(int r) const;
  // The cell under a client-area point, or -1 when the point is past the last column/row.
  int ColAt(int xTwips) const;
  int RowAt(int yTwips) const;

  // --- The current cell's geometry in twips, relative to the client area.
  int CellLeft() const { return ColPos(col_); }
  int CellTop() const { return RowPos(row_); }
  int CellWidth() const { return ColWidth(col_); }
  int CellHeight() const { return RowHeight(row_); }

  // --- Format of the current cell. The colour getters give the cell's own colour, NoColor when it
  // has none (the grid's colours show then); bold and alignment give what is in effect.
  // The setters act on the current cell, or on the whole selection with FillStyle Repeat;
  // setting NoColor (or alignment -1) clears the cell's own value.
  Color CellForeColor() const { return store_.At(row_, col_).Fore; }
  void SetCellForeColor(Color c);
  Color CellBackColor() const { return store_.At(row_, col_).Back; }
  void SetCellBackColor(Color c);
  bool CellFontBold() const { return CellFontBoldAt(row_, col_); }
  void SetCellFontBold(bool on);
  int CellAlignment() const { return CellAlignmentAt(row_, col_); }
  void SetCellAlignment(int alignment);
  flex::FillStyle FillStyle() const { return fillStyle_; }
  void SetFillStyle(flex::FillStyle s) { fillStyle_ = s; }

  // --- Reading any cell without moving the cursor.
  Color CellForeColorAt(int r, int c) const;
  Color CellBackColorAt(int r, int c) const;
  bool CellFontBoldAt(int r, int c) const;
  int CellAlignmentAt(int r, int c) const;
  bool IsFixedCell(int r, int c) const { return r < fixedRows_ || c < fixedCols_; }
  // The colours a cell is painted in: its own, else the fixed or the grid's colours.
  Color ShownForeColor(int r, int c) const;
  Color ShownBackColor(int r, int c) const;

  // --- Grid-wide look.
  Color BackColorFixed() const { return backColorFixed_; }
  void SetBackColorFixed(Color c);
  Color ForeColorFixed() const { return foreColorFixed_; }
  void SetForeColorFixed(Color c);
  Color BackColorSel() const { return backColorSel_; }
  void SetBackColorSel(Color c);
  Color ForeColorSel() const { return foreColorSel_; }
  void SetForeColorSel(Color c);
  Color BackColorBkg() const { return backColorBkg_; }  // behind the last row and column
  void SetBackColorBkg(Color c);
  Color GridColor() const { return gridColor_; }
  void SetGridColor(Color c);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool on);
  flex::FocusRect FocusRect() const { return focusRect_; }
  void SetFocusRect(flex::FocusRect f);
  flex::HighLight HighLight() const { return highLight_; }
  void SetHighLight(flex::HighLight h);
  flex::SelectionMode SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(flex::SelectionMode m);
  flex::ScrollBars ScrollBars() const { return scrollBars_; }
  void SetScrollBars(flex::ScrollBars s);
  flex::AllowUserResizing AllowUserResizing() const { return allowUserResizing_; }
  void SetAllowUserResizing(flex::AllowUserResizing a) { allowUserResizing_ = a; }
  flex::OLEDropMode OLEDropMode() const { return oleDropMode_; }
  void SetOLEDropMode(flex::OLEDropMode m) { oleDropMode_ = m; }
  bool MergeCells() const { return false; }  // cells are never merged

  // While Redraw is false the face is told nothing; switching it on refreshes the face once.
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);
  // While a Cells change is told to the view: the cells it touched; nothing when any cell may have changed.
  const std::optional<flex::CellRange>& ChangedCells() const { return changedCells_; }

  // --- The cell under the pointer, as the face set it before the last mouse event.
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  void SetMouseCell(int row, int col);

  // --- Events besides the standard mouse and key ones (Click, DblClick, MouseDown/Up/Move,
  // KeyDown/Press/Up).
  std::function<void()> EnterCell;
  std::function<void()> LeaveCell;
  std::function<void()> RowColChange;
  std::function<void()> SelChange;
  std::function<void()> Scroll;
  std::function<void(flex::DropData& Data, int Button, int Shift, float X, float Y)> OLEDragDrop;
  std::function<void(float X, float Y)> OLEDragOver;

  // --- What the user does (flex_grid_input.cpp), as the face (or a test) reports it. Ignored while the grid is
  // disabled or its window is. row/col name the cell under the pointer (-1 outside the cells);
  // X, Y are twips in the client area.
  void UserMouseDown(int row, int col, int button, int shift, float x = 0, float y = 0);
  void UserMouseUp(int row, int col, int button, int shift, float x = 0, float y = 0);
  void UserMouseMove(int row, int col, int button, int shift, float x = 0, float y = 0);
  void UserDblClick(int row, int col);
  void UserClick(int row, int col, int shift = 0);  // left button down and up on a cell
  // A key: KeyDown, then the grid's own moves for arrows, Home, End, PageUp and PageDown, unless
  // the handler set KeyCode to 0.
  void UserKeyDown(int keyCode, int shift);
  // The key whose press is being handled right now (0 when none): it is held down at this moment.
  int KeyHeldDown() const { return keyDown_; }
  void UserKeyPress(int keyAscii);
  void UserKeyUp(int keyCode, int shift);
  void UserDragOver(float x, float y);
  void UserDrop(flex::DropData& data, int button, int shift, float x, float y);
  // The user moved a scroll bar.
  void UserScrollTo(int leftCol, int topRow);

private:
  // Raises a cell event; handlers that re-enter the grid without end fail with error 28 at a bounded depth.
  void Raise(const std::function<void()>& f);
  void Notify(Property property);
  void NotifyCells(const flex::CellRange& cells);
  bool AcceptsInput() const;
  void CheckRow(int r) const;
  void CheckCol(int c) const;
  // Moves the cursor to (r, c) with the cell events; with `collapse` the selection follows. False when a LeaveCell
  // handler took the cell away (the cursor stays where the handler left it).
  bool MoveCursor(int r, int c, bool collapse);
  void SetSelectionEnd(int r, int c);
  // Calls f(cell) for the current cell, or every selected cell with FillStyle Repeat.
  template <class F> void ForTargetCells(F f);
  void ClampScroll();
  void ClampCursor();
  int keyDown_ = 0;
  int eventDepth_ = 0;
  void ScrollIntoView(int r, int c);
  bool MoveByKey(int keyCode, int shift);
  int NextShownCol(int from, int step) const;
  int NextShownRow(int from, int step) const;
  int PageRows() const;

  flex::GridStore store_;
  std::optional<flex::CellRange> changedCells_;
  int fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int leftCol_ = 1, topRow_ = 1;
  int clientWidth_ = -1, clientHeight_ = -1;
  int mouseRow_ = 0, mouseCol_ = 0;
  bool mouseDownLeft_ = false;
  flex::FillStyle fillStyle_ = flex::FillStyle::Single;
  Color backColorFixed_ = 0xC8D0D4;
  Color foreColorFixed_ = 0x000000;
  Color backColorSel_ = 0x6A240A;
  Color foreColorSel_ = 0xFFFFFF;
  Color backColorBkg_ = 0x808080;
  Color gridColor_ = 0xC0C0C0;
  bool gridLines_ = true;
  flex::FocusRect focusRect_ = flex::FocusRect::Light;
  flex::HighLight highLight_ = flex::HighLight::Always;
  flex::SelectionMode selectionMode_ = flex::SelectionMode::Free;
  flex::ScrollBars scrollBars_ = flex::ScrollBars::Both;
  flex::AllowUserResizing allowUserResizing_ = flex::AllowUserResizing::None;
  flex::OLEDropMode oleDropMode_ = flex::OLEDropMode::None;
  bool redraw_ = true;
};

}  // namespace vb
