/*
 * Lays the week out as a player-sheet workbook: team names in column 1 with the winner mark in
 * column 2, each game on a visitor row and a home row from row 4, and each player's points in that
 * player's column on the row of the team picked. Formats, at set-up step 5, counts players into P_
 * and games into G_, and every later row number follows from these. Finish adds the optional
 * last-week row, the team-column copies the options ask for, and the footer, leaving in W_ the
 * width that the footer and Macro use.
 */
#include "output/workbook/player_sheet.h"

#include <algorithm>

#include "app/window/footer_text.h"
#include "app/window/option_checks.h"
#include "app/window/options_window.h"
#include "grid/week/week_grid_layout.h"
#include "output/workbook/sheet_macro.h"
#include "output/workbook/sheet_markers.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/text_box.h"
#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

using vb::sheet::Worksheet;

constexpr int TeamSheetColumn = 1, MarkSheetColumn = 2;
constexpr const char* WinnerMark = "<>";
constexpr const char* InstructionsComment =
    "Click on a team name in the Team column to update the points and teams for the players.";
constexpr int DefaultBetweenCopies = 9;

std::string TeamKey(const std::string& text) { return vb::Trim(vb::Left(text, TeamKeyLength)); }

}  // namespace

// The setting counts only as a whole number from 6 to 12 after trimming: "7" gives 7, while "7.5",
// "15" or "abc" give 9.
int PlayerSheet::PlayersBetweenCopies(const std::string& setting) {
  const std::string n = vb::Trim(setting);
  if (!vb::IsNumeric(n)) return DefaultBetweenCopies;
  const double value = vb::Val(n);
  return value >= 6 && value <= 12 && value == static_cast<int>(value) ? static_cast<int>(value) : DefaultBetweenCopies;
}

std::string PlayerSheet::QuestionTail() const { return "clicking on a team name in the team columns of the spreadsheet."; }
std::string PlayerSheet::TitleLead() const { return "Player Sheet Style Spreadsheet - "; }

void PlayerSheet::SetUpStep(WorkbookJob& job, int step) {
  Worksheet& sheet = job.Sheet();
  switch (step) {
    case 2: SetUpPrinting(sheet); break;
    case 3:
      sheet.Page.LeftMargin = 28.8;
      sheet.Page.RightMargin = 28.8;
      break;
    case 4:
      sheet.Page.TopMargin = 36;
      sheet.Page.BottomMargin = 36;
      sheet.DisplayHeadings = false;
      break;
    case 5: Formats(job); break;
  }
}

// Each counted game takes a visitor row and a home row from sheet row 4. With G_ = 14, the games
// fill rows 4 to 31, row 32 is the hidden base row, row 33 the tie breaker and Y = 34 the
// last-week row.
void PlayerSheet::Formats(WorkbookJob& job) {
  const vb::FlexGrid& g = job.w.FlexGrid;
  P_ = 0;
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c)
    if (!g.TextMatrix(HeaderRow, c).empty()) ++P_;
  G_ = 0;
  for (int r = FirstGameRow; r <= LastGameRow; ++r)
    if (!vb::Trim(g.TextMatrix(r, VisitorColumn)).empty()) ++G_;
  X_ = std::min(2 + P_, vb::sheet::MaxColumns);
  const int Y = 2 * G_ + 6;
  guessRowFormatted_ = false;
  Worksheet& sheet = job.Sheet();
  sheet.Columns(1, X_).SetFontName("Arial").SetFontSize(8).SetHorizontalAlignment(vb::sheet::AlignCentre);
  sheet.Rows(1, 1).SetBold(true);
  sheet.Rows(1, 3).SetHorizontalAlignment(vb::sheet::AlignCentre);
  sheet.Rows(2, 3).SetFontName("Arial Narrow").SetFontColor(ScoreRowColor);
  sheet.Span(4, TeamSheetColumn, Y, TeamSheetColumn).SetFontName("Arial Narrow").SetHorizontalAlignment(vb::sheet::AlignGeneral);
  sheet.Span(4, MarkSheetColumn, Y, MarkSheetColumn).SetFontName("Arial").SetBold(true);
  sheet.Span(4, 3, Y, X_).SetBold(true);
  // Dash-dot rules go under row 3 and under each game's home row: 3, 5, and so on up to 2G_+3.
  for (int row = 3; row <= 2 * G_ + 3; row += 2)
    sheet.Span(row, 1, row, X_).SetBottomBorder(vb::sheet::LineDashDot, SeparatorColor);
}

void PlayerSheet::HeadCells(WorkbookJob& job) {
  Worksheet& sheet = job.Sheet();
  sheet.Cells(1, TeamSheetColumn).SetValue("Teams");
  sheet.Cells(1, MarkSheetColumn).SetValue(" " + job.WeekName + " ");
  // With the macro, the date gives way to the instructions, and LastWeekRow then writes the date
  // into its team cell.
  if (job.Macro) {
    sheet.Cells(2, TeamSheetColumn).SetValue(InstructionsText);
    sheet.Cells(2, TeamSheetColumn).AddComment(InstructionsComment);
  } else {
    sheet.Cells(2, TeamSheetColumn).SetValue(job.Today);
  }
  sheet.Cells(2, MarkSheetColumn).SetValue(vb::Trim(vb::Right(job.w.PlayerCountLabel(), 12)));
  sheet.Cells(3, TeamSheetColumn).SetValue(std::string(MakerMarker));
  sheet.Cells(3, TeamSheetColumn).AddComment(std::string(FooterText));
  sheet.Cells(3, MarkSheetColumn).SetValue(std::string(ProductMarker));
  sheet.Cells(3, MarkSheetColumn).AddComment(std::string(FooterText));
}

void PlayerSheet::TeamColumn(WorkbookJob& job) {
  Worksheet& sheet = job.Sheet();
  const vb::FlexGrid& g = job.w.FlexGrid;
  int cursor = 4;
  // Stops at the tie-breaker row or at the first game row with a blank visitor, whichever comes
  // first, so games after a blank row are not listed.
  for (int r = FirstGameRow; r <= TieBreakerRow; ++r) {
    const std::string visitor = g.TextMatrix(r, VisitorColumn);
    if (r == TieBreakerRow || vb::Trim(visitor).empty()) {
      // The row at the cursor is zeroed and hidden; PlayerColumn writes each player's year-to-date
      // base there.
      sheet.Rows(cursor, cursor).SetNumberFormat(vb::sheet::HiddenValueFormat);
      sheet.Rows(cursor, cursor).SetRowHeight(0);
      sheet.Cells(cursor + 1, TeamSheetColumn).SetValue("Tie Breaker");
      sheet.Cells(cursor + 1, TeamSheetColumn).SetBold(true).SetHorizontalAlignment(vb::sheet::AlignCentre);
      const std::string result = g.TextMatrix(TieBreakerRow, WinnerColumn);
      if (vb::Trim(result) != vb::Trim(TieBreakerPlaceholder)) sheet.Cells(cursor + 1, MarkSheetColumn).SetValue(result);
      job.Advance(1);
      return;
    }
    const std::string home = g.TextMatrix(r, HomeColumn), winner = g.TextMatrix(r, WinnerColumn);
    sheet.Cells(cursor, TeamSheetColumn).SetValue(" " + visitor);
    sheet.Cells(cursor + 1, TeamSheetColumn).SetValue(" " + home);
    std::optional<int> won;
    if (vb::SameText(TeamKey(visitor), TeamKey(winner))) won = cursor;
    else if (vb::SameText(TeamKey(home), TeamKey(winner))) won = cursor + 1;
    if (won) {
      sheet.Rows(*won, *won).SetFontColor(CorrectPickColor);
      sheet.Cells(*won, MarkSheetColumn).SetValue(WinnerMark);
    }
    cursor += 2;
    job.Advance(1);
  }
}

void PlayerSheet::PlayerColumn(WorkbookJob& job, int c) {
  Worksheet& sheet = job.Sheet();
  const vb::FlexGrid& g = job.w.FlexGrid;
  const std::string name = g.TextMatrix(HeaderRow, c);
  const StoredTotals* stored = job.Stored(name);
  sheet.Cells(1, c).SetValue(" " + name + " ");
  if (stored) {
    sheet.Cells(2, c).SetValue("  Tms: " + std::to_string(stored->Teams) + "  Pts: " + std::to_string(stored->Points) +
                               "  ");
    sheet.Cells(3, c).SetValue(std::to_string(stored->YtdTeams) + " -- YTD -- " + std::to_string(stored->YtdPoints));
  }
  int cursor = 4;
  // The cursor follows TeamColumn's, two rows per game row with a visitor, so each point value
  // lands beside its team.
  for (int r = FirstGameRow; r <= LastGameRow; ++r, job.Advance(1)) {
    const std::string pick = g.TextMatrix(r, c);
    const std::string visitor = g.TextMatrix(r, VisitorColumn);
    if (vb::Trim(pick).empty()) {
      if (!vb::Trim(visitor).empty()) cursor += 2;
      continue;
    }
    // The points are the pick's last two characters, trimmed: "Bears 14" gives "14". They go on
    // the visitor row when the pick's key matches the visitor, and on the home row otherwise.
    const std::string points = vb::Trim(vb::Right(pick, 2));
    sheet.Cells(vb::SameText(TeamKey(pick), TeamKey(visitor)) ? cursor : cursor + 1, c).SetValue(points);
    cursor += 2;
  }
  // After the games, the cursor rests on the hidden row TeamColumn zeroed, with the tie-breaker
  // row below it.
  if (job.Macro && stored) sheet.Cells(cursor, c).SetValue(YtdBaseValue(*stored));
  if (!guessRowFormatted_) {
    // The text format keeps the parenthesised guess as written; it is set once per sheet, by the
    // first player column laid out.
    sheet.Rows(cursor + 1, cursor + 1).SetNumberFormat(vb::sheet::TextFormat);
    guessRowFormatted_ = true;
  }
  const std::string guess = g.TextMatrix(TieBreakerRow, c);
  if (!vb::Trim(guess).empty()) {
    sheet.Cells(cursor + 1, c).SetValue("(" + guess + ")");
    if (job.Best >= 0 && stored && stored->Distance == job.Best)
      sheet.Cells(cursor + 1, c).SetFontColor(CorrectPickColor);
  }
  job.Advance(3);
}

void PlayerSheet::LayoutColumn(WorkbookJob& job, int c) {
  // The home column writes the sheet's head cells and the winner column writes nothing, but both
  // still count their rows for the progress steps.
  if (c == HomeColumn) {
    HeadCells(job);
    job.Advance(job.w.FlexGrid.Rows() - 1);
  } else if (c == WinnerColumn) {
    job.Advance(job.w.FlexGrid.Rows() - 1);
  } else if (c == VisitorColumn) {
    TeamColumn(job);
  } else {
    PlayerColumn(job, c);
  }
}

void PlayerSheet::LastWeekRow(WorkbookJob& job) {
  Worksheet& sheet = job.Sheet();
  const vb::FlexGrid& g = job.w.FlexGrid;
  const int row = 2 * G_ + 6;
  sheet.Rows(row, row).SetFontName("Arial Narrow").SetBold(false).SetFontColor(ScoreRowColor);
  sheet.Cells(row, TeamSheetColumn).SetHorizontalAlignment(vb::sheet::AlignCentre);
  sheet.Cells(row, MarkSheetColumn).SetValue("Last Week");
  if (job.Macro) sheet.Cells(row, TeamSheetColumn).SetValue(job.Today);
  for (int c = FirstPlayerColumn; c < std::min(g.Cols(), vb::sheet::MaxColumns); ++c) {
    const std::string name = g.TextMatrix(HeaderRow, c);
    if (name.empty()) continue;
    // Week 1 has no previous week, so every named player reads "No Games".
    if (job.Week - 1 < 1) {
      sheet.Cells(row, c).SetValue("No Games");
      continue;
    }
    const StoredTotals* stored = job.Stored(name);
    if (!stored) continue;
    // A player without stored totals stays blank; one whose last points are missing or negative
    // reads "No Picks".
    if (stored->LastPoints && *stored->LastPoints >= 0)
      sheet.Cells(row, c).SetValue("  Tms: " + std::to_string(*stored->LastTeams) + "  Pts: " +
                                   std::to_string(*stored->LastPoints) + "  ");
    else
      sheet.Cells(row, c).SetValue("No Picks");
  }
}

void PlayerSheet::InsertPair(WorkbookJob& job, int q) {
  Worksheet& sheet = job.Sheet();
  sheet.Columns(q, q).Insert();
  // Column q gets the team names and q + 1 the winner marks, pushing the later players right; W_
  // grows by the two inserted columns.
  sheet.Columns(TeamSheetColumn, TeamSheetColumn).CopyTo(sheet.Columns(q, q));
  sheet.Columns(q + 1, q + 1).Insert();
  sheet.Columns(MarkSheetColumn, MarkSheetColumn).CopyTo(sheet.Columns(q + 1, q + 1));
  W_ += 2;
}

void PlayerSheet::EndCopy(WorkbookJob& job) {
  Worksheet& sheet = job.Sheet();
  // The end copy is mirrored, with marks at W_ and team names at W_ + 1, and W_ then names the
  // last of them.
  sheet.Columns(MarkSheetColumn, MarkSheetColumn).CopyTo(sheet.Columns(W_, W_));
  sheet.Columns(TeamSheetColumn, TeamSheetColumn).CopyTo(sheet.Columns(W_ + 1, W_ + 1));
  W_ += 1;
}

void PlayerSheet::CopyTeamColumns(WorkbookJob& job) {
  // With P_ = 20 and N = 9, pairs go in at columns 12 and 23 and W_ reaches 27 before any end
  // copy. With P_ = 18, the second pair would sit at W_ = 23, so that place gets the end copy
  // instead and Tbe is not consulted.
  W_ = 3 + P_;
  if (3 + P_ >= 255) return;
  const int N = PlayersBetweenCopies(job.w.options().TxtOpt.Text());
  if (OptionChecked(job.w, OptionBox::Atc)) {
    // Exactly N players takes the end copy whether or not Tbe is checked.
    if (P_ == N) return EndCopy(job);
    if (P_ > N) {
      int pairs = P_ / N;
      int q = N + 3;
      while (pairs > 0) {
        if (q == W_) return EndCopy(job);
        InsertPair(job, q);
        q += N + 2;
        --pairs;
        if (W_ > 254) return;
      }
    }
  }
  if (OptionChecked(job.w, OptionBox::Tbe)) EndCopy(job);
}

bool PlayerSheet::Finish(WorkbookJob& job) {
  if (!job.PauseAndGoOn()) return false;
  const bool lwt = OptionChecked(job.w, OptionBox::Lwt);
  if (lwt) LastWeekRow(job);
  const int footerRow = 2 * G_ + (lwt ? 7 : 6);
  // This runs after LastWeekRow so the copied team columns carry its cells, and before the footer,
  // whose columns depend on W_: with W_ = 28, up to column 23.
  CopyTeamColumns(job);
  Worksheet& sheet = job.Sheet();
  sheet.Columns(1, W_).Autofit();
  sheet.Rows(footerRow, footerRow).SetBold(true).SetHorizontalAlignment(vb::sheet::AlignGeneral);
  const int W = W_;
  WriteFooterCells(job, footerRow, [W](int col) { return col <= W - 5; });
  return true;
}

std::string PlayerSheet::Macro(const WorkbookJob& job) const {
  // Passes the final width and 2G_ + 3, the last game's home row, so it relies on Formats and
  // Finish having run.
  return PlayerSheetMacro({ProjectNameOf(job), ProtectionPassword()}, W_, 2 * G_ + 3);
}

}  // namespace vd
