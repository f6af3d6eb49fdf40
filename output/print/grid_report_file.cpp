/*
 * Writes the shown week's grid into a report file, turned on its side. WriteReport makes the
 * season folders, opens the ReportFile, chooses the column range from the layout, and hands that
 * range to GridReportBody. The body walks the columns in groups of up to three. Each group gets a
 * line of upper-case names. A group that starts at the visitor column then gets the game lines;
 * any other group gets the players' week, year-to-date, pick and tie-breaker lines. An empty line
 * follows each group. WriteGridReport catches any std::exception and then restores the mouse
 * pointer and the grid's focus.
 */
#include "output/print/grid_report_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"
#include "totals/make_report.h"
#include "totals/report_file.h"
#include "totals/report_names.h"

namespace vd {

namespace {

constexpr int GroupSize = 3;
constexpr int ScreenLayoutColumns = 6;
constexpr int HourglassFromColumns = 26;
constexpr int FooterBlanks = 3;
constexpr int NameLength = 12;
// The three positions of a group are therefore columns 1, 29 and 57.
constexpr int ZoneWidth = 28;  // two print zones: a field's column in the report

// Blanks after a field, before the move to the next print zone.
constexpr int NameBlanks = 13;
constexpr int CutNameBlanks = 12;
constexpr int ScoreBlanks = 5;
constexpr int GameBlanks = 10;
constexpr int ThirdZoneBlanks = 14;
constexpr int HeadingBlanks = 25;

struct Field {
  std::string text;
  int blanks = 0;
};

// The fields in order, each but the last followed by its blanks and a zone move.
ReportLine FieldLine(const std::vector<Field>& fields) {
  ReportLine line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Each field after the first is preceded by the previous field's blanks and then a move to the
    // next print zone.
    if (i > 0) line.Blanks(fields[i - 1].blanks).ZoneAdvance();
    line.Text(fields[i].text);
  }
  return line;
}

// A line with texts at the columns of the group's positions, 1, 29 and 57; an empty text is passed over.
ReportLine PositionedLine(const std::vector<std::string>& texts) {
  ReportLine line;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    while (line.Column() < 1 + ZoneWidth * static_cast<long>(i)) line.ZoneAdvance();
    line.Text(texts[i]);
  }
  return line;
}

// ---- Field forms ----

Field NameField(const std::string& header, int groupSize) {
  const std::string name = vb::UCase(header);
  // Names of up to 12 characters are written whole; longer ones are cut to 12.
  if (vb::Len(name) <= NameLength) return {name, NameBlanks};
  // Only in a full group of three does a cut name get "..." and one blank fewer after it.
  if (groupSize == GroupSize) return {vb::Left(name, NameLength) + "...", CutNameBlanks};
  return {vb::Left(name, NameLength), NameBlanks};
}

std::string WeekField(const std::string& cell) {
  // The cell's first 8 and last 9 characters, each trimmed, are joined by two blanks.
  return vb::Trim(vb::Left(cell, 8)) + "  " + vb::Trim(vb::Right(cell, 9));
}

bool HoldsDash(const std::string& cell) { return cell.find('-') != std::string::npos; }

std::string YtdField(const std::string& cell) {
  if (!HoldsDash(cell)) return "0 ---YTD--- 0";
  // The text before the first dash and the text after the last dash are kept. For example, "5 -
  // 40" becomes "5 ---YTD--- 40".
  return vb::Trim(cell.substr(0, cell.find('-'))) + " ---YTD--- " + vb::Trim(cell.substr(cell.rfind('-') + 1));
}

std::string PickField(const std::string& cell) {
  if (cell.empty()) return "";
  return vb::Trim(vb::Left(cell, 14) + vb::Right(cell, 2));
}

std::string WinnerField(const std::string& cell) {
  // A text with no dash, or with a ')', is written unchanged.
  if (!HoldsDash(cell) || cell.find(')') != std::string::npos) return cell;
  return vb::Trim(vb::Left(cell, 13) + vb::Right(cell, 7));
}

// ---- Groups ----

class GridReportBody {
public:
  GridReportBody(const vb::FlexGrid& grid, ReportFile& file) : g_(grid), file_(file) {}

  void Columns(int first, int last) {
    // Each named column starts a group of up to three. The walk then jumps three columns even when
    // the group held unnamed columns. For example, columns 3 to 10 form the groups 3–5, 6–8 and
    // 9–10.
    for (int c = first; c <= last;) {
      if (Cell(HeaderRow, c).empty()) {
        ++c;
        continue;
      }
      Group(c, std::min(c + GroupSize - 1, last));
      c += GroupSize;
    }
  }

private:
  const std::string& Cell(int row, int col) const { return g_.TextMatrix(row, col); }

  std::vector<std::string> Cells(int row) const {
    std::vector<std::string> cells;
    for (int c = first_; c <= last_; ++c) cells.push_back(Cell(row, c));
    return cells;
  }

  int Size() const { return last_ - first_ + 1; }

  void Group(int first, int last) {
    first_ = first;
    last_ = last;
    std::vector<Field> names;
    for (const std::string& header : Cells(HeaderRow)) names.push_back(NameField(header, Size()));
    file_.Add(FieldLine(names));
    // Only a group that starts at the visitor column is written as games; every other group is
    // written as players.
    if (first == VisitorColumn)
      GameGroup();
    else
      PlayerGroup();
    file_.AddEmpty();
  }

  void GameGroup() {
    for (int row = FirstGameRow; row <= TieBreakerRow; ++row) GameLine(row);
  }

  void GameLine(int row) {
    const std::string& visitor = Cell(row, VisitorColumn);
    const std::string& home = Cell(row, HomeColumn);
    const std::string& winner = Cell(row, WinnerColumn);
    ReportLine line;
    // The tie-breaker heading appears only when the tie-breaker row has both teams.
    if (!visitor.empty() && !home.empty()) {
      if (row == TieBreakerRow) TieBreakerHeading();
      line = FieldLine({{visitor, GameBlanks}, {home, GameBlanks}, {WinnerField(winner)}});
    } else if (!visitor.empty()) {
      line.Text(visitor);
    } else if (!home.empty()) {
      // A home team on its own is moved into the next zone, where it would stand beside a visitor.
      line.ZoneAdvance().Blanks(ThirdZoneBlanks).Text(home);
    } else if (row == TieBreakerRow && winner.find(')') != std::string::npos) {
      line.Blanks(ThirdZoneBlanks).ZoneAdvance().Blanks(ThirdZoneBlanks).ZoneAdvance().Text(winner);
    } else {
      return;
    }
    file_.Add(line);
  }

  void TieBreakerHeading() {
    file_.AddEmpty();
    ReportLine heading;
    heading.Blanks(HeadingBlanks).ZoneAdvance().Text("TIE BREAKER GAME");
    file_.Add(heading);
  }

  void PlayerGroup() {
    std::vector<Field> weeks;
    for (const std::string& cell : Cells(WeekScoreRow)) weeks.push_back({WeekField(cell), ScoreBlanks});
    file_.Add(FieldLine(weeks));
    YtdLine();
    for (int row = FirstGameRow; row <= LastGameRow; ++row) PickLine(row);
    GuessLine();
  }

  // Where the later columns have no year to date, they are written only while named: a group's free columns
  // end the line.
  void YtdLine() {
    const std::vector<std::string> cells = Cells(YtdRow);
    std::vector<Field> fields;
    for (const std::string& cell : cells) fields.push_back({YtdField(cell), ScoreBlanks});
    // In a full group the first cell is not checked; a group of one is never shortened.
    const auto checkedFrom = cells.begin() + (Size() == GroupSize ? 1 : 0);
    // When none of the checked cells holds a dash, the line keeps only the first field and the
    // named columns that directly follow it.
    if (Size() > 1 && std::none_of(checkedFrom, cells.end(), HoldsDash)) fields.resize(NamedFromSecond());
    file_.Add(FieldLine(fields));
  }

  // 1 and the named columns that follow the first one without a gap.
  std::size_t NamedFromSecond() const {
    std::size_t count = 1;
    while (first_ + static_cast<int>(count) <= last_ && !Cell(HeaderRow, first_ + static_cast<int>(count)).empty())
      ++count;
    return count;
  }

  void PickLine(int row) {
    std::vector<std::string> picks;
    for (const std::string& cell : Cells(row)) picks.push_back(PickField(cell));
    // A game row with no picks in this group writes no line.
    if (std::all_of(picks.begin(), picks.end(), [](const std::string& p) { return p.empty(); })) return;
    file_.Add(PositionedLine(picks));
  }

  void GuessLine() {
    const std::vector<std::string> guesses = Cells(TieBreakerRow);
    if (std::all_of(guesses.begin(), guesses.end(), [](const std::string& g) { return g.empty(); })) return;
    std::vector<Field> fields;
    // Once any guess is present, every column gets the prefix, even one with an empty guess.
    for (const std::string& guess : guesses) fields.push_back({"Tie Breaker - " + guess, GameBlanks});
    file_.Add(FieldLine(fields));
  }

  const vb::FlexGrid& g_;
  ReportFile& file_;
  int first_ = 0;
  int last_ = 0;
};

struct ColumnRange {
  int first = 0;
  int last = 0;
};

ColumnRange ReportColumns(const vb::FlexGrid& g, PrintLayout layout) {
  const int first = FirstPrintedColumn(layout, g.ColWidth(VisitorColumn) == 0);
  // The screen layout covers at most six columns, cut at the grid's end. For example, a first
  // column of 2 with 5 grid columns gives 2 to 4.
  if (layout == ScreenColumns) return {first, std::min(first + ScreenLayoutColumns, g.Cols()) - 1};
  return {first, g.Cols() - 1};
}

void WriteReport(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, PrintLayout layout) {
  // The folders are made before the report file is opened inside them.
  SeasonFileCare(w).MakeSeasonFolders();
  ReportFile file(ReportsFolder(w.ShownSeason()), GridReportFileName(w.CmbWeek.Text()), ShownWeekKindLine(w),
                  w.ShownSeason(), vb::Now());
  // The hourglass is set here only from 26 columns; WriteGridReport resets the pointer on every
  // path.
  if (w.FlexGrid.Cols() >= HourglassFromColumns) vb::Screen.SetMousePointer(vb::vbHourglass);
  const ColumnRange columns = ReportColumns(w.FlexGrid, layout);
  GridReportBody(w.FlexGrid, file).Columns(columns.first, columns.last);
  file.AddFooter(FooterBlanks);
  file.Save();
}

}  // namespace

void WriteGridReport(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, PrintLayout layout) {
  try {
    WriteReport(w, layout);
  } catch (const std::exception&) {
    // Silent: the old report stays as it was, or none.
  }
  // These two lines run after both a success and a caught failure.
  vb::Screen.SetMousePointer(vb::vbDefault);
  w.FlexGrid.SetFocus();
}

}  // namespace vd
