#include "output/print/grid_print_cells.h"

#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

constexpr float WinnerPrintWidth = 1800;
constexpr float PickPrintWidth = 1600;
// Offsets from a column's left edge.
constexpr float CellCentre = 1000;
constexpr float HeaderTotalsCentre = 900;
constexpr float WeekTextLeft = 1630;
// Characters cut from a winner's team part (" 21") and from a pick's end (its points).
constexpr long WinnerScoreCut = 3;
constexpr long WinnerScoreLength = 7;
constexpr long PickPointsLength = 2;

PrintedCell AtLeft(std::string text, float left, bool bold, vb::Color color) {
  return PrintedCell{std::move(text), left, std::nullopt, bold, color};
}

PrintedCell Centred(std::string text, float centre, bool bold, vb::Color color) {
  return PrintedCell{std::move(text), 0, centre, bold, color};
}

// A winner text as it prints: without a score one blank and the text, with one the team and the score padded to
// their width. A text too short for the cuts prints as it stands.
std::string WinnerPrintText(const std::string& text, PrintPadding& padding) {
  const long dash = vb::InStr(text, "-");
  if (dash == 0) return " " + text;
  const std::string head = vb::Left(text, dash - 1);
  if (vb::Len(head) < WinnerScoreCut) return vb::Trim(text);
  const std::string team = vb::Trim(vb::Left(head, vb::Len(head) - WinnerScoreCut));
  return padding.Padded(team, vb::Trim(vb::Right(text, WinnerScoreLength)), WinnerPrintWidth);
}

// A pick as it prints: its team and points padded to their width; an empty cell stays empty.
std::string PickPrintText(const std::string& text, PrintPadding& padding) {
  if (text.empty()) return "";
  if (vb::Len(text) < PickPointsLength) return vb::Trim(text);
  const std::string team = vb::Trim(vb::Left(text, vb::Len(text) - PickPointsLength));
  return padding.Padded(team, vb::Trim(vb::Right(text, PickPointsLength)), PickPrintWidth);
}

PrintedCell GameRowCell(const std::string& text, int col, float x, vb::Color playerColor, PrintPadding& padding) {
  if (col <= HomeColumn) return AtLeft(" " + text, x, false, PrintBlack);
  if (col == WinnerColumn) return AtLeft(WinnerPrintText(text, padding), x, false, PrintMaroon);
  return AtLeft(PickPrintText(text, padding), x, false, playerColor);
}

}  // namespace

PrintedCell CellToPrint(const vb::FlexGrid& grid, const std::string& weekText, int row, int col, float columnLeft,
                        PrintPadding& padding) {
  const bool inGrid = col < grid.Cols();
  const std::string text = inGrid ? grid.TextMatrix(row, col) : std::string();
  const bool rightPick = inGrid && grid.CellForeColorAt(row, col) == CorrectPickColor;
  const vb::Color playerColor = rightPick ? PrintMaroon : vb::vbWindowText;
  const vb::Color headerColor = col >= FirstPlayerColumn ? playerColor : PrintBlack;
  const std::string captionText = col == WinnerColumn ? " " + text : text;
  if (row == HeaderRow) return Centred(captionText, columnLeft + CellCentre, true, headerColor);
  if (row == WeekScoreRow && col == VisitorColumn) return AtLeft(weekText, WeekTextLeft, true, PrintBlack);
  if (row == WeekScoreRow || row == YtdRow)
    return Centred(captionText, columnLeft + HeaderTotalsCentre, true, headerColor);
  if (row == TieBreakerRow) {
    if (col <= HomeColumn) return AtLeft(" " + text, columnLeft, true, PrintBlack);
    return Centred(text, columnLeft + CellCentre, true, headerColor);
  }
  return GameRowCell(text, col, columnLeft, playerColor, padding);
}

}  // namespace vd
