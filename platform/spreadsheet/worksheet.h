#pragma once
// One worksheet as the export code drives it: cells with values and comments, formats laid on ranges in the order
// given (whole columns and rows included), row heights, column widths, page set-up, headings and protection;
// columns inserted and copied, and fitted to the width their texts take in their fonts.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/spreadsheet/cell_format.h"

namespace vb::sheet {

inline constexpr int MaxColumns = 256;
inline constexpr int MaxRows = 65536;

// Cells from (Row1, Col1) to (Row2, Col2), counted from 1.
struct Area {
  int Row1 = 1, Col1 = 1, Row2 = 1, Col2 = 1;
  bool Contains(int row, int col) const { return row >= Row1 && row <= Row2 && col >= Col1 && col <= Col2; }
};

// A value as the sheet keeps it: a text, or a number where a text read as one outside a text-formatted cell.
struct CellValue {
  std::string Text;
  std::optional<double> Number;
  // What the cell shows without its number format.
  std::string Shown() const;
};

struct PageSetup {
  bool PrintGridlines = false;
  bool Landscape = false;
  // Points.
  double LeftMargin = 54, RightMargin = 54, TopMargin = 72, BottomMargin = 72;
};

class Worksheet;

// A handle on an area of one sheet; the calls change every cell of the area unless they say otherwise.
class Range {
public:
  Range(Worksheet& sheet, Area area) : sheet_(&sheet), area_(area) {}
  const Area& Where() const { return area_; }

  void SetValue(const std::string& text);
  // The first cell's value as it shows without its number format.
  std::string Value() const;
  Range& Format(const FormatPatch& patch);
  Range& SetFontName(const std::string& name);
  Range& SetFontSize(double points);
  Range& SetBold(bool bold);
  Range& SetFontColor(SheetColor color);
  Range& SetHorizontalAlignment(int alignment);
  Range& SetNumberFormat(const std::string& format);
  Range& SetBottomBorder(int lineStyle, SheetColor color);
  // The first cell's comment.
  void AddComment(const std::string& text);
  // Every row of the area; 0 hides the row.
  void SetRowHeight(double points);
  // Every column of the area as wide as its widest shown text.
  void Autofit();
  // Empty columns put in where the area's columns stand; those columns and the ones right of them move right.
  void Insert();
  // The area's first column, values, comments and formats, over the first column of `destination`.
  void CopyTo(const Range& destination);

private:
  Worksheet* sheet_;
  Area area_;
};

class Worksheet {
public:
  Worksheet();

  std::string Name = "Sheet1";
  // The name the sheet's code module has in the workbook's macro project.
  std::string CodeName = "Sheet1";
  PageSetup Page;
  bool DisplayHeadings = true;
  // Set by Protect: the sheet is protected with this password.
  std::optional<std::string> ProtectionPassword;
  void Protect(const std::string& password) { ProtectionPassword = password; }

  Range Cells(int row, int col) { return Range(*this, {row, col, row, col}); }
  Range Span(int row1, int col1, int row2, int col2) { return Range(*this, {row1, col1, row2, col2}); }
  Range Columns(int col1, int col2) { return Range(*this, {1, col1, MaxRows, col2}); }
  Range Rows(int row1, int row2) { return Range(*this, {row1, 1, row2, MaxColumns}); }

  // Reading back, for the writer and for whoever checks the sheet.
  const CellValue* ValueAt(int row, int col) const;
  CellFormat FormatAt(int row, int col) const;
  std::string CommentAt(int row, int col) const;
  std::optional<double> RowHeight(int row) const;
  // Characters of the default font, as the file format counts a column's width.
  std::optional<double> ColumnWidth(int col) const;
  // The last row and column that hold a value, a comment or a format of a bounded area.
  int LastRow() const;
  int LastColumn() const;
  // Every cell that holds a value or a comment, in row order.
  std::vector<std::pair<int, int>> FilledCells() const;

  // The width in twips a text takes in a font; Autofit measures with it. The forms host's by default.
  using TextMeasure = int (*)(const std::string& text, const CellFormat& format);
  TextMeasure Measure;

private:
  friend class Range;
  struct CellData {
    std::optional<CellValue> Value;
    std::string Comment;
  };
  // A format laid on an area, or the format of another column taken over by a copy.
  struct FormatStep {
    Area Where;
    FormatPatch Patch;
    std::optional<int> CopiedColumn;
  };
  CellFormat FormatBefore(int row, int col, std::size_t steps) const;
  void PutValue(int row, int col, const std::string& text);
  void FitColumn(int col);
  void InsertColumns(int col, int count);
  void CopyColumn(int from, int to);

  std::map<std::pair<int, int>, CellData> cells_;
  std::vector<FormatStep> steps_;
  std::map<int, double> rowHeights_;
  std::map<int, double> columnWidths_;
};

}  // namespace vb::sheet
