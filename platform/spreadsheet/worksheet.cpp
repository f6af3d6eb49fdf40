/*
 * Keeps a sheet as sparse cells keyed by (row, column), a list of format steps in order, and maps
 * of row heights and column widths; Range methods forward to the sheet. A cell's format is not
 * stored: FormatAt replays every step covering the cell, and a copied-column step replays the
 * source column's earlier steps. A value keeps its text and gains a number only when the cell's
 * format at the time of writing is not text. Inserting or copying columns rewrites cells, steps
 * and widths so lookups follow the moved data.
 */
#include "platform/spreadsheet/worksheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/c_numbers.h"
#include "platform/forms/host.h"
#include "platform/text/numbers.h"

namespace vb::sheet {

namespace {

// A plain decimal number with blanks around it, as the spreadsheet takes a typed text for a number.
std::optional<double> PlainNumber(const std::string& text) {
  // Only spaces are trimmed. An optional sign must be the first non-blank, with one point at most
  // and at least one digit: " -1.5 " passes, while "1e3" and "1,000" do not.
  std::size_t i = text.find_first_not_of(' ');
  const std::size_t end = text.find_last_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  std::size_t digits = 0;
  bool point = false;
  for (std::size_t k = i; k <= end; ++k) {
    const char c = text[k];
    if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    else if (c == '.' && !point) point = true;
    else if ((c == '-' || c == '+') && k == i) continue;
    else return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return ReadCDouble(text.c_str() + i);
}

int HostMeasure(const std::string& text, const CellFormat& format) {
  FontSpec font;
  font.Name = format.FontName;
  font.Size = format.FontSize;
  font.Bold = format.Bold;
  return host().TextWidth(text, font);
}

// The file format counts widths in characters of its default font, seven pixels each after five of padding.
double WidthInCharacters(int twips) {
  // Rounds up to whole pixels at 15 twips each and adds 7, then removes the 5-pixel padding and
  // divides by 7, kept to 1/256 of a character. For 100 twips: ceil(6.67) = 7, plus 7 is 14, and
  // (14 - 5) / 7 * 256 rounds to 329, so 329/256 ≈ 1.285.
  const double pixels = std::ceil(twips / 15.0) + 7;
  return std::round((pixels - 5) / 7.0 * 256) / 256;
}

// A patch that changes one property.
template <typename T>
FormatPatch PatchOf(std::optional<T> FormatPatch::*property, T value) {
  FormatPatch patch;
  patch.*property = std::move(value);
  return patch;
}

}  // namespace

std::string CellValue::Shown() const {
  if (!Number) return Text;
  // Whole numbers below 1e15 in magnitude go through WriteCDouble with 15 digits; fractions and
  // larger values go through CStr.
  if (*Number == std::floor(*Number) && std::fabs(*Number) < 1e15) return WriteCDouble(*Number, 15);
  return CStr(*Number);
}

// --- Range.

void Range::SetValue(const std::string& text) {
  // Each cell gets the same text, and each is read as a number against its own format.
  for (int r = area_.Row1; r <= area_.Row2; ++r)
    for (int c = area_.Col1; c <= area_.Col2; ++c) sheet_->PutValue(r, c, text);
}

std::string Range::Value() const {
  // Only the top-left cell is read, and an empty cell gives an empty string.
  const CellValue* value = sheet_->ValueAt(area_.Row1, area_.Col1);
  return value ? value->Shown() : "";
}

Range& Range::Format(const FormatPatch& patch) {
  // The change is appended as a step rather than applied, and it takes effect when FormatBefore
  // replays the steps in order.
  sheet_->steps_.push_back({area_, patch, std::nullopt});
  return *this;
}

Range& Range::SetFontName(const std::string& name) { return Format(PatchOf(&FormatPatch::FontName, name)); }
Range& Range::SetFontSize(double points) { return Format(PatchOf(&FormatPatch::FontSize, points)); }
Range& Range::SetBold(bool bold) { return Format(PatchOf(&FormatPatch::Bold, bold)); }
Range& Range::SetFontColor(SheetColor color) { return Format(PatchOf(&FormatPatch::FontColor, color)); }
Range& Range::SetHorizontalAlignment(int alignment) { return Format(PatchOf(&FormatPatch::Alignment, alignment)); }
Range& Range::SetNumberFormat(const std::string& format) {
  return Format(PatchOf(&FormatPatch::NumberFormat, format));
}
Range& Range::SetBottomBorder(int lineStyle, SheetColor color) {
  // Line style and colour share one patch, so they form a single step.
  FormatPatch patch = PatchOf(&FormatPatch::BottomLine, lineStyle);
  patch.BottomColor = color;
  return Format(patch);
}

// The comment attaches to the top-left cell only, creating the cell if needed.
void Range::AddComment(const std::string& text) { sheet_->cells_[{area_.Row1, area_.Col1}].Comment = text; }

void Range::SetRowHeight(double points) {
  // An area reaching the last row, such as a whole column, sets no heights.
  if (area_.Row2 >= MaxRows) return;
  for (int r = area_.Row1; r <= area_.Row2; ++r) sheet_->rowHeights_[r] = points;
}

void Range::Autofit() {
  for (int c = area_.Col1; c <= std::min(area_.Col2, MaxColumns); ++c) sheet_->FitColumn(c);
}

// Inserts as many columns as the range spans, at its first column; its rows play no part.
void Range::Insert() { sheet_->InsertColumns(area_.Col1, area_.Col2 - area_.Col1 + 1); }

// Only each range's first column is used.
void Range::CopyTo(const Range& destination) { sheet_->CopyColumn(area_.Col1, destination.area_.Col1); }

// --- Worksheet.

Worksheet::Worksheet() : Measure(HostMeasure) {}

const CellValue* Worksheet::ValueAt(int row, int col) const {
  auto it = cells_.find({row, col});
  // A cell holding only a comment, or a cleared value, gives null.
  return it != cells_.end() && it->second.Value ? &*it->second.Value : nullptr;
}

CellFormat Worksheet::FormatAt(int row, int col) const { return FormatBefore(row, col, steps_.size()); }

// Replays the first `steps` steps. A patch step applies to the cell, and a copy step replaces the
// format so far with the source column's format before that step, so the recursion only looks
// back. With steps [bold on B, copy B to C], C5 skips step 0 and gets FormatBefore(5, B, 1), which
// is bold.
CellFormat Worksheet::FormatBefore(int row, int col, std::size_t steps) const {
  CellFormat format;
  for (std::size_t i = 0; i < steps; ++i) {
    const FormatStep& step = steps_[i];
    if (!step.Where.Contains(row, col)) continue;
    if (step.CopiedColumn) format = FormatBefore(row, *step.CopiedColumn, i);
    else step.Patch.ApplyTo(format);
  }
  return format;
}

std::string Worksheet::CommentAt(int row, int col) const {
  auto it = cells_.find({row, col});
  return it != cells_.end() ? it->second.Comment : "";
}

std::optional<double> Worksheet::RowHeight(int row) const {
  auto it = rowHeights_.find(row);
  if (it == rowHeights_.end()) return std::nullopt;
  return it->second;
}

std::optional<double> Worksheet::ColumnWidth(int col) const {
  auto it = columnWidths_.find(col);
  if (it == columnWidths_.end()) return std::nullopt;
  return it->second;
}

int Worksheet::LastRow() const {
  // Steps reaching the last row or column are skipped, so whole-column or whole-row formats do not
  // stretch the result; without cells or bounded steps the result is 0.
  int last = 0;
  for (const auto& [at, cell] : cells_) last = std::max(last, at.first);
  for (const FormatStep& step : steps_)
    if (step.Where.Row2 < MaxRows) last = std::max(last, step.Where.Row2);
  return last;
}

int Worksheet::LastColumn() const {
  int last = 0;
  for (const auto& [at, cell] : cells_) last = std::max(last, at.second);
  for (const FormatStep& step : steps_)
    if (step.Where.Col2 < MaxColumns) last = std::max(last, step.Where.Col2);
  return last;
}

std::vector<std::pair<int, int>> Worksheet::FilledCells() const {
  std::vector<std::pair<int, int>> filled;
  // Cells with only a comment count; a cleared cell without a comment stays in the map but is left
  // out here.
  for (const auto& [at, cell] : cells_)
    if (cell.Value || !cell.Comment.empty()) filled.push_back(at);
  return filled;
}

void Worksheet::PutValue(int row, int col, const std::string& text) {
  CellData& cell = cells_[{row, col}];
  // Empty text clears the value but keeps the cell and its comment.
  if (text.empty()) {
    cell.Value.reset();
    return;
  }
  CellValue value{text, std::nullopt};
  // The format is read at the moment of writing, so a text format set later does not change a
  // number already stored.
  if (FormatAt(row, col).NumberFormat != TextFormat) value.Number = PlainNumber(text);
  cell.Value = value;
}

void Worksheet::FitColumn(int col) {
  // -1 means nothing was measured, and the width is then left unchanged. Rows with height 0 and
  // cells with the hidden-value format are skipped.
  int widest = -1;
  for (const auto& [at, cell] : cells_) {
    if (at.second != col || !cell.Value) continue;
    const std::optional<double> height = RowHeight(at.first);
    if (height && *height == 0) continue;
    const CellFormat format = FormatAt(at.first, col);
    if (format.NumberFormat == HiddenValueFormat) continue;
    widest = std::max(widest, Measure(cell.Value->Shown(), format));
  }
  if (widest >= 0) columnWidths_[col] = WidthInCharacters(widest);
}

void Worksheet::InsertColumns(int col, int count) {
  // Cells at or right of `col` shift by count, and those pushed past MaxColumns are dropped; the
  // map is rebuilt because keys cannot change in place.
  std::map<std::pair<int, int>, CellData> moved;
  for (auto& [at, cell] : cells_) {
    const int c = at.second >= col ? at.second + count : at.second;
    if (c <= MaxColumns) moved[{at.first, c}] = std::move(cell);
  }
  cells_ = std::move(moved);
  for (FormatStep& step : steps_) {
    Area& a = step.Where;
    // Steps spanning every column are left alone. Others shift each end at or right of `col`,
    // capping the end at MaxColumns: inserting 2 at C turns B:D into B:F and D:E into F:G.
    if (a.Col1 == 1 && a.Col2 == MaxColumns) continue;
    if (a.Col1 >= col) a.Col1 += count;
    if (a.Col2 >= col) a.Col2 = std::min(a.Col2 + count, MaxColumns);
    if (step.CopiedColumn && *step.CopiedColumn >= col) *step.CopiedColumn += count;
  }
  std::map<int, double> widths;
  // Widths shift the same way.
  for (const auto& [c, width] : columnWidths_) widths[c >= col ? c + count : c] = width;
  columnWidths_ = std::move(widths);
}

void Worksheet::CopyColumn(int from, int to) {
  if (from == to) return;
  // Clears the target column first, so no old cells remain beside the copies.
  for (auto it = cells_.begin(); it != cells_.end();) it = it->first.second == to ? cells_.erase(it) : std::next(it);
  std::vector<std::pair<int, CellData>> copied;
  for (const auto& [at, cell] : cells_)
    if (at.second == from) copied.emplace_back(at.first, cell);
  for (auto& [row, cell] : copied) cells_[{row, to}] = std::move(cell);
  // Formats are copied by reference: column `to` replays column `from`'s steps up to this point,
  // so later steps on `from` do not reach it.
  steps_.push_back({{1, to, MaxRows, to}, {}, from});
  // The width is copied only when `from` has one; otherwise `to` keeps its own.
  if (auto width = ColumnWidth(from)) columnWidths_[to] = *width;
}

}  // namespace vb::sheet
