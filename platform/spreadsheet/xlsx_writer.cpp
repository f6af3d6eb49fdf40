/*
 * Turns the workbook's active sheet into an Office Open XML package through libxlsxwriter.
 * WriteXlsx drives the steps in order: cells with their formats and comments, row heights and
 * column widths, page set-up, protection, then the macro project. Formats hands out one shared
 * package format per distinct CellFormat. Any failed library call raises error 75 through Check;
 * WriteXlsx catches it so the package is always closed, and a failed package is deleted before the
 * error is raised again.
 */
#include "platform/spreadsheet/xlsx_writer.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <map>

#include "platform/files/work_file.h"
#include "platform/spreadsheet/package_write_error.h"
#include "platform/spreadsheet/sheet_view_patch.h"
#include "platform/spreadsheet/vba_project.h"
#include "platform/spreadsheet/workbook.h"
#include "platform/text/errors.h"

namespace vb::sheet {

namespace {

constexpr double PointsPerInch = 72;

// SheetColor holds its bytes as blue, green, red from high to low; libxlsxwriter wants red in the
// high byte, so the outer bytes swap. For example 0x0000FF becomes 0xFF0000.
lxw_color_t Rgb(SheetColor bgr) {
  const auto v = static_cast<std::uint32_t>(bgr);
  return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

// Only dash-dot and none have their own styles; any other line style is written as a thin line.
std::uint8_t Border(int lineStyle) {
  switch (lineStyle) {
    case LineDashDot: return LXW_BORDER_DASH_DOT;
    case LineNone: return LXW_BORDER_NONE;
  }
  return LXW_BORDER_THIN;
}

// One format object of the package per distinct look.
class Formats {
public:
  explicit Formats(lxw_workbook* book) : book_(book) {}
  // Looks up the map first, so two cells with equal formats share one lxw_format. The font name
  // and size are always set; the other properties are set only when they differ from the plain
  // look.
  lxw_format* For(const CellFormat& f) {
    auto it = made_.find(f);
    if (it != made_.end()) return it->second;
    lxw_format* format = workbook_add_format(book_);
    format_set_font_name(format, f.FontName.c_str());
    format_set_font_size(format, f.FontSize);
    if (f.Bold) format_set_bold(format);
    // A colour of 0 sets no font colour, which leaves the package's default colour.
    if (f.FontColor != 0) format_set_font_color(format, Rgb(f.FontColor));
    if (f.Alignment == AlignCentre) format_set_align(format, LXW_ALIGN_CENTER);
    if (f.NumberFormat != GeneralFormat) format_set_num_format(format, f.NumberFormat.c_str());
    if (f.BottomLine != LineNone) {
      format_set_bottom(format, Border(f.BottomLine));
      format_set_bottom_color(format, Rgb(f.BottomColor));
    }
    made_.emplace(f, format);
    return format;
  }

private:
  lxw_workbook* book_;
  std::map<CellFormat, lxw_format*> made_;
};

// Raise throws, so a failed call leaves the writing at once with error 75.
void Check(lxw_error error) {
  if (error != LXW_NO_ERROR) Raise(ErrPathFileAccess);
}

void WriteCells(lxw_worksheet* ws, const Worksheet& sheet, Formats& formats) {
  const CellFormat plain;
  const int lastRow = sheet.LastRow(), lastCol = sheet.LastColumn();
  for (int r = 1; r <= lastRow; ++r) {
    for (int c = 1; c <= lastCol; ++c) {
      const CellFormat f = sheet.FormatAt(r, c);
      const CellValue* value = sheet.ValueAt(r, c);
      const auto row = static_cast<lxw_row_t>(r - 1);
      const auto col = static_cast<lxw_col_t>(c - 1);
      // A cell with neither a value nor any format other than the plain one gets no format and is
      // not written at all. A formatted cell with no value is written blank, so its format still
      // shows.
      lxw_format* format = f == plain && !value ? nullptr : formats.For(f);
      // A text that was read as a number is written as a number, not as its text.
      if (value && value->Number) Check(worksheet_write_number(ws, row, col, *value->Number, format));
      else if (value) Check(worksheet_write_string(ws, row, col, value->Text.c_str(), format));
      else if (format) Check(worksheet_write_blank(ws, row, col, format));
      // The comment is written whether or not the cell holds a value.
      const std::string comment = sheet.CommentAt(r, c);
      if (!comment.empty()) Check(worksheet_write_comment(ws, row, col, comment.c_str()));
    }
  }
}

void WriteRowsAndColumns(lxw_worksheet* ws, const Worksheet& sheet) {
  for (int r = 1; r <= sheet.LastRow(); ++r) {
    const std::optional<double> height = sheet.RowHeight(r);
    if (!height) continue;
    lxw_row_col_options hidden{};
    // A height of 0 hides the row. The row keeps the default height, so it has a normal size when
    // it is shown again.
    hidden.hidden = *height == 0;
    Check(worksheet_set_row_opt(ws, static_cast<lxw_row_t>(r - 1), *height == 0 ? LXW_DEF_ROW_HEIGHT : *height,
                                nullptr, &hidden));
  }
  // Only columns up to LastColumn that have a width of their own are written; the others keep the
  // package default.
  for (int c = 1; c <= sheet.LastColumn(); ++c)
    if (const std::optional<double> width = sheet.ColumnWidth(c))
      Check(worksheet_set_column(ws, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1), *width, nullptr));
}

void WritePageSetup(lxw_worksheet* ws, const Worksheet& sheet) {
  const PageSetup& p = sheet.Page;
  if (p.Landscape) worksheet_set_landscape(ws);
  if (p.PrintGridlines) worksheet_gridlines(ws, LXW_SHOW_PRINT_GRIDLINES);
  // Margins are kept in points and the library takes inches: the default 54 points is 0.75 inch,
  // and 72 points is 1 inch.
  worksheet_set_margins(ws, p.LeftMargin / PointsPerInch, p.RightMargin / PointsPerInch,
                        p.TopMargin / PointsPerInch, p.BottomMargin / PointsPerInch);
}

// The macro project goes in from a work file of its own beside the package, never put in place: it goes once the
// package is written.
class ProjectFile {
public:
  ProjectFile(const Workbook& book, const std::string& packagePath) : file_(packagePath + ".vba") {
    const Worksheet& sheet = book.ActiveSheet();
    // The project carries the book's project name, the workbook module, and the active sheet's
    // code name with its code.
    const std::vector<std::uint8_t> bytes = VbaProjectBytes({book.ProjectName, WorkbookModuleName, sheet.CodeName,
                                                             book.SheetCode});
    file_.Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
  const std::string& Path() const { return file_.Name(); }

private:
  WorkFile file_;
};

}  // namespace

void WriteXlsx(const Workbook& book, const std::string& path) {
  const Worksheet& sheet = book.ActiveSheet();
  // The project file is made before the package and is destroyed only when this function ends. It
  // therefore still exists when workbook_close reads it.
  std::optional<ProjectFile> project;
  if (book.HasMacro()) project.emplace(book, path);
  lxw_workbook* wb = workbook_new(path.c_str());
  if (!wb) Raise(ErrPathFileAccess);
  lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.Name.c_str());
  // The workbook is closed before raising, so its memory is released.
  if (!ws) {
    workbook_close(wb);
    Raise(ErrPathFileAccess);
  }
  lxw_error failed = LXW_NO_ERROR;
  // Every writing step runs inside the try, so workbook_close below runs even when a step throws.
  try {
    Formats formats(wb);
    WriteCells(ws, sheet, formats);
    WriteRowsAndColumns(ws, sheet);
    WritePageSetup(ws, sheet);
    if (sheet.ProtectionPassword) worksheet_protect(ws, sheet.ProtectionPassword->c_str(), nullptr);
    if (project) {
      Check(workbook_add_vba_project(wb, project->Path().c_str()));
      Check(workbook_set_vba_name(wb, WorkbookModuleName));
      Check(worksheet_set_vba_name(ws, sheet.CodeName.c_str()));
    }
  } catch (...) {
    // Any value other than LXW_NO_ERROR marks the failure; only the fact that a step failed is
    // used below.
    failed = LXW_ERROR_MEMORY_MALLOC_FAILED;
  }
  // Clearing errno means closeErr holds only what the close itself set, or 0.
  errno = 0;
  const lxw_error closed = workbook_close(wb);
  const int closeErr = errno;
  // A failed step takes precedence over a failed close; in both cases the half-written package is
  // removed first.
  if (failed != LXW_NO_ERROR) {
    std::remove(path.c_str());
    Raise(ErrPathFileAccess);
  }
  if (closed != LXW_NO_ERROR) {
    std::remove(path.c_str());
    RaisePackageWriteError(closeErr);
  }
  // Hiding the headings works on the finished file, so it runs only after a successful close.
  if (!sheet.DisplayHeadings) HideSheetHeadings(path);
}

}  // namespace vb::sheet
