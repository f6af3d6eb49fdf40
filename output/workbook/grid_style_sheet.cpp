/*
 * Lays the week grid out as a spreadsheet, one column at a time: grid column c lands in sheet
 * column c+1 and grid row r in sheet row r+1. The players' week-score and year-to-date rows are
 * the exception; they come from stored totals in sheet rows 2 and 3. Set-up step 5 runs Formats,
 * which fixes L_, the width that later spans, Finish and Macro use. LayoutColumn hands the winner
 * column to WinnerCells and colours correct picks and the best guess. Finish adds the footer and
 * hides the base row.
 */
#include "output/workbook/grid_style_sheet.h"

#include "app/window/footer_text.h"
#include "grid/week/week_grid_layout.h"
#include "output/workbook/sheet_macro.h"
#include "output/workbook/sheet_markers.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

using vb::sheet::Worksheet;

// Fixed sheet rows: the week score and year-to-date lines, the last game row that gets the
// separator, the tie breaker, the hidden year-to-date base and the footer.
constexpr int ScoreSheetRow = 2, YtdSheetRow = 3, LastGameSheetRow = 20, TieBreakerSheetRow = 21;
constexpr int YtdBaseSheetRow = 22, FooterSheetRow = 23;
constexpr int WinnerSheetColumn = 3;
constexpr const char* InstructionsComment =
    "Click on a team in the Visitor or Home columns to update the points and teams for the players.";

// Picks and winners are compared on their first TeamKeyLength characters, trimmed, so text a cell
// carries after the team does not stop a match.
std::string TeamKey(const std::string& text) { return vb::Trim(vb::Left(text, TeamKeyLength)); }

// Named grid columns: the players and the three game columns; free ones stand behind them.
int NamedColumns(const vb::FlexGrid& g) {
  int named = 0;
  for (int c = 0; c < g.Cols(); ++c)
    if (!g.TextMatrix(HeaderRow, c).empty()) ++named;
  return std::min(named, vb::sheet::MaxColumns);
}

}  // namespace

std::string GridStyleSheet::QuestionTail() const {
  return "clicking on a team in the Visitor or Home columns of the spreadsheet.";
}
std::string GridStyleSheet::TitleLead() const { return "Grid Style Spreadsheet - "; }

// Step 5 must run before any LayoutColumn call, because Formats sets L_, the width that every
// later span, Finish and Macro use.
void GridStyleSheet::SetUpStep(WorkbookJob& job, int step) {
  Worksheet& sheet = job.Sheet();
  switch (step) {
    case 2: SetUpPrinting(sheet); break;
    case 3: sheet.Page.LeftMargin = 28.8; break;
    case 4: sheet.Page.RightMargin = 14.4; break;
    case 5:
      sheet.DisplayHeadings = false;
      Formats(job);
      break;
  }
}

void GridStyleSheet::Formats(WorkbookJob& job) {
  Worksheet& sheet = job.Sheet();
  L_ = NamedColumns(job.w.FlexGrid);
  sheet.Columns(1, L_).SetFontName("Arial Narrow").SetFontSize(8);
  sheet.Rows(1, 1).SetFontName("Arial").SetBold(true);
  sheet.Rows(1, 3).SetHorizontalAlignment(vb::sheet::AlignCentre);
  sheet.Rows(ScoreSheetRow, YtdSheetRow).SetFontColor(ScoreRowColor);
  sheet.Rows(TieBreakerSheetRow, TieBreakerSheetRow).SetHorizontalAlignment(vb::sheet::AlignCentre);
  // The winner cells of sheet rows 4 to 20 take the hidden-value format, so the winners
  // WinnerCells writes there are kept but not shown.
  sheet.Span(4, WinnerSheetColumn, LastGameSheetRow, WinnerSheetColumn).SetNumberFormat(vb::sheet::HiddenValueFormat);
  sheet.Span(YtdSheetRow, 1, YtdSheetRow, L_).SetBottomBorder(vb::sheet::LineDashDot, SeparatorColor);
}

void GridStyleSheet::WinnerCells(WorkbookJob& job) {
  Worksheet& sheet = job.Sheet();
  const vb::FlexGrid& g = job.w.FlexGrid;
  sheet.Cells(1, WinnerSheetColumn).SetValue(job.WeekName);
  sheet.Cells(ScoreSheetRow, WinnerSheetColumn).SetValue(vb::Trim(vb::Right(job.w.PlayerCountLabel(), 12)));
  sheet.Cells(ScoreSheetRow, 2).SetValue(job.Today);
  sheet.Cells(ScoreSheetRow, 1).SetValue(std::string(MakerMarker));
  sheet.Cells(ScoreSheetRow, 1).AddComment(std::string(FooterText));
  sheet.Cells(YtdSheetRow, 1).SetValue(std::string(ProductMarker));
  sheet.Cells(YtdSheetRow, 1).AddComment(std::string(FooterText));
  if (job.Macro) {
    sheet.Cells(YtdSheetRow, WinnerSheetColumn).SetValue(InstructionsText);
    sheet.Cells(YtdSheetRow, WinnerSheetColumn).AddComment(InstructionsComment);
  }
  for (int r = FirstGameRow; r <= LastGameRow; ++r)
    sheet.Cells(r + 1, WinnerSheetColumn).SetValue(g.TextMatrix(r, WinnerColumn));
  // The winner column is counted as a whole, one progress step per grid row.
  job.Advance(g.Rows());
}

void GridStyleSheet::LayoutColumn(WorkbookJob& job, int c) {
  const vb::FlexGrid& g = job.w.FlexGrid;
  if (vb::SameText(g.TextMatrix(HeaderRow, c), WinnerCaption)) return WinnerCells(job);
  Worksheet& sheet = job.Sheet();
  const int col = c + 1;
  const std::string player = g.TextMatrix(HeaderRow, c);
  const StoredTotals* stored = c >= FirstPlayerColumn ? job.Stored(player) : nullptr;
  for (int r = HeaderRow; r <= TieBreakerRow; ++r) {
    std::string text = g.TextMatrix(r, c);
    if (vb::SameText(text, SavedMarker)) text.clear();
    // A player with stored totals of 5 teams and 42 points gets "Tms: 5      Pts: 42". With no
    // stored totals, both rows stay blank.
    if (c >= FirstPlayerColumn && (r == WeekScoreRow || r == YtdRow)) {
      if (stored && r == WeekScoreRow)
        sheet.Cells(ScoreSheetRow, col)
            .SetValue("Tms: " + std::to_string(stored->Teams) + "      Pts: " + std::to_string(stored->Points));
      if (stored && r == YtdRow)
        sheet.Cells(YtdSheetRow, col)
            .SetValue(std::to_string(stored->YtdTeams) + " --- YTD --- " + std::to_string(stored->YtdPoints));
    } else {
      // Game picks, and the tie-breaker cells left of the winner column, get a leading blank:
      // "Bears" is written " Bears".
      const bool padded = IsGameRow(r) || (r == TieBreakerRow && c < WinnerColumn);
      sheet.Cells(r + 1, col).SetValue(padded ? " " + text : text);
    }
    // Only the home column's pass writes the tie-breaker result and the separator under the last
    // game, so each happens once per sheet.
    if (c == HomeColumn && r == TieBreakerRow) {
      const std::string result = g.TextMatrix(TieBreakerRow, WinnerColumn);
      sheet.Cells(TieBreakerSheetRow, WinnerSheetColumn)
          .SetValue(result == TieBreakerPlaceholder ? "Tie Breaker" : result);
      sheet.Span(LastGameSheetRow, 1, LastGameSheetRow, L_).SetBottomBorder(vb::sheet::LineDashDot, SeparatorColor);
    }
    // The guess is coloured only when it is not blank and the player's stored distance equals
    // job.Best. A negative Best colours no guess.
    if (c >= FirstPlayerColumn && r == TieBreakerRow && !vb::Trim(text).empty() && job.Best >= 0 && stored &&
        stored->Distance == job.Best)
      sheet.Cells(TieBreakerSheetRow, col).SetFontColor(CorrectPickColor);
    if (IsGameRow(r) && !text.empty()) {
      const std::string winner = g.TextMatrix(r, WinnerColumn);
      if (!winner.empty() && vb::SameText(TeamKey(text), TeamKey(winner)))
        sheet.Cells(r + 1, col).SetFontColor(CorrectPickColor);
    }
    job.Advance(1);
  }
  if (job.Macro && stored && c >= FirstPlayerColumn) sheet.Cells(YtdBaseSheetRow, col).SetValue(YtdBaseValue(*stored));
}

bool GridStyleSheet::Finish(WorkbookJob& job) {
  Worksheet& sheet = job.Sheet();
  sheet.Columns(1, L_).Autofit();
  sheet.Rows(FooterSheetRow, FooterSheetRow).SetBold(true);
  const int cols = job.w.FlexGrid.Cols();
  // Footer cells go only to columns up to 238 and no more than three fewer than the grid has: with
  // 20 grid columns, up to column 17.
  WriteFooterCells(job, FooterSheetRow, [cols](int col) { return col <= 238 && col <= cols - 3; });
  // The format and the zero height together hide the base row that the macro pass filled.
  sheet.Rows(YtdBaseSheetRow, YtdBaseSheetRow).SetNumberFormat(vb::sheet::HiddenValueFormat);
  sheet.Rows(YtdBaseSheetRow, YtdBaseSheetRow).SetRowHeight(0);
  return true;
}

std::string GridStyleSheet::Macro(const WorkbookJob& job) const {
  return GridStyleMacro({ProjectNameOf(job), ProtectionPassword()}, L_);
}

}  // namespace vd
