#include "output/print/grid_print_cells.h"

#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

constexpr int FewestPadBlanks = 2;
constexpr int MostPadBlanks = 26;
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
std::string WinnerPrintText(const std::string& text, const PrintMeasure& measure) {
  const long dash = vb::InStr(text, "-");
  if (dash == 0) return " " + text;
  const std::string head = vb::Left(text, dash - 1);
  if (vb::Len(head) < WinnerScoreCut) return vb::Trim(text);
  const std::string team = vb::Trim(vb::Left(head, vb::Len(head) - WinnerScoreCut));
  return PadToPrintWidth(team, vb::Trim(vb::Right(text, WinnerScoreLength)), WinnerPrintWidth, measure);
}

// A pick as it prints: its team and points padded to their width; an empty cell stays empty.
std::string PickPrintText(const std::string& text, const PrintMeasure& measure) {
  if (text.empty()) return "";
  if (vb::Len(text) < PickPointsLength) return vb::Trim(text);
  const std::string team = vb::Trim(vb::Left(text, vb::Len(text) - PickPointsLength));
  return PadToPrintWidth(team, vb::Trim(vb::Right(text, PickPointsLength)), PickPrintWidth, measure);
}

PrintedCell GameRowCell(const std::string& text, int col, float x, vb::Color playerColor, const PrintMeasure& measure) {
  if (col <= HomeColumn) return AtLeft(" " + text, x, false, PrintBlack);
  if (col == WinnerColumn) return AtLeft(WinnerPrintText(text, measure), x, false, PrintMaroon);
  return AtLeft(PickPrintText(text, measure), x, false, playerColor);
}

}  // namespace

// Each blank more widens the text, so the fewest blanks that reach the width are found by halving the range.
std::string PadToPrintWidth(const std::string& team, const std::string& value, float width,
                            const PrintMeasure& measure) {
  const auto padded = [&](int blanks) { return " " + team + vb::Space(blanks) + value; };
  int fewest = FewestPadBlanks;
  int most = MostPadBlanks;  // also the answer when no count reaches the width
  while (fewest < most) {
    const int middle = (fewest + most) / 2;
    if (measure(padded(middle)) >= width) most = middle;
    else fewest = middle + 1;
  }
  return padded(fewest);
}

PrintedCell CellToPrint(const vb::FlexGrid& grid, const std::string& weekText, int row, int col, float columnLeft,
                        const PrintMeasure& measure) {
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
  return GameRowCell(text, col, columnLeft, playerColor, measure);
}

}  // namespace vd
