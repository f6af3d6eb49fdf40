#pragma once
// The grid's cells, column and row sizes and formats, stored column by column so that a column
// moves with everything it holds. No cursor and no events: the FlexGrid control adds those.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace vb::flex {

inline constexpr int DefaultColWidth = 960;   // twips
inline constexpr int DefaultRowHeight = 240;  // twips

// One cell's own text and format; -1 / NoColor mean "not set, use the grid's or the column's".
struct Cell {
  std::string Text;
  Color Fore = NoColor;
  Color Back = NoColor;
  std::int8_t Align = -1;
  std::int8_t Bold = -1;
};

class GridStore {
public:
  GridStore(int rows, int cols);

  int Rows() const { return rows_; }
  int Cols() const { return static_cast<int>(cols_.size()); }
  void Resize(int rows, int cols);  // keeps what fits

  bool Valid(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < Cols(); }
  Cell& At(int r, int c) { return cols_[c].Cells[r]; }
  const Cell& At(int r, int c) const { return cols_[c].Cells[r]; }

  // Width as set: -1 is the default width.
  int RawColWidth(int c) const { return cols_[c].Width; }
  int ColWidth(int c) const { return cols_[c].Width < 0 ? DefaultColWidth : cols_[c].Width; }
  void SetColWidth(int c, int twips) { cols_[c].Width = twips < 0 ? -1 : twips; }
  int RowHeight(int r) const { return rowHeights_[r] < 0 ? DefaultRowHeight : rowHeights_[r]; }
  void SetRowHeight(int r, int twips) { rowHeights_[r] = twips < 0 ? -1 : twips; }
  int ColAlignment(int c) const { return cols_[c].Align; }
  void SetColAlignment(int c, int a) { cols_[c].Align = a; }

  // Column `from` goes to position `to`; the columns between shift by one towards `from`.
  void MoveCol(int from, int to);

private:
  struct Column {
    int Width = -1;
    int Align = 9;  // general
    std::vector<Cell> Cells;
  };
  int rows_;
  std::vector<Column> cols_;
  std::vector<int> rowHeights_;
};

}  // namespace vb::flex
