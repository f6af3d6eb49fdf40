// Each kind of totals report reads the list's rows by their unset cells: headers, blank rows, player rows, the
// statistics' name rows and their "--->" rows.

#include "totals/report_body.h"

#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "totals/report_file.h"

namespace vd {
namespace {

constexpr const char* StatsBar = "|   STATS   |";
constexpr const char* ArrowMark = "--->";
constexpr int BarIndent = 25;
constexpr int AfterMiddle = 5;
constexpr int NameRowIndent = 50;

std::string Cell(const TotalsRow& row, int c) { return row.Cells[c].IsNull() ? "" : vb::Trim(row.Cells[c].ToText()); }
bool Unset(const TotalsRow& row, int c) { return row.Cells[c].IsNull(); }
bool AnyUnset(const TotalsRow& row) { return Unset(row, 0) || Unset(row, 1) || Unset(row, 2); }
bool Holds(const TotalsRow& row, int c, const char* text) { return vb::InStr(Cell(row, c), text) > 0; }
bool IsHeaderRow(const TotalsRow& row) { return Unset(row, 0) && Holds(row, 1, "|"); }
bool IsBlankRow(const TotalsRow& row) { return Cell(row, 0).empty() && Unset(row, 1) && Unset(row, 2); }
bool IsReportRow(const TotalsRow& row) { return Cell(row, 0).empty() && IsMakeReportCell(row.Cells[1]); }

// The blanks after the first cell by its length: long names need fewer to reach the next zone.
int BlanksByLength(long length) { return length > 15 ? 2 : length < 9 ? 10 : 5; }

// The first cell, k blanks, the second cell from the next zone, 5 blanks, the third cell from the next zone.
ReportLine RowLine(const TotalsRow& row, int blanks, bool leadingBlank = false) {
  ReportLine line;
  if (leadingBlank) line.Blanks(1);
  line.Text(Cell(row, 0)).Blanks(blanks).ZoneAdvance().Text(Cell(row, 1)).Blanks(AfterMiddle).ZoneAdvance();
  line.Text(Cell(row, 2));
  return line;
}

ReportLine RowLineByLength(const TotalsRow& row) { return RowLine(row, BlanksByLength(vb::Len(Cell(row, 0)))); }

// "|  WEEK 3  | 12 |", from the third zone.
ReportLine WeekHeaderLine(const TotalsRow& row) {
  const std::string text = Cell(row, 1);
  const std::string week = vb::Trim(vb::Mid(text, vb::InStr(text, "WEEK"), 7));
  ReportLine line;
  line.Blanks(BarIndent).ZoneAdvance().Text("|  " + week + "  " + vb::Trim(vb::Right(text, 7)));
  return line;
}

// The STATS bar and the third cell after it, the bar from the column the line has reached.
ReportLine& StatsBarAndCell(ReportLine& line, const TotalsRow& row) {
  return line.ZoneAdvance().Text(StatsBar).Blanks(AfterMiddle).ZoneAdvance().Text(Cell(row, 2));
}

// The three "--->" rows under labels of 16 characters.
ReportLine ArrowLine(const TotalsRow& row) {
  std::string label = Cell(row, 0);
  if (vb::Left(label, 4) == "Best") label = "Best Week   --->";
  else if (vb::Left(label, 8) == "Averages") label = "Averages    --->";
  ReportLine line;
  line.Text(label).Blanks(2).ZoneAdvance().Text(Cell(row, 1)).Blanks(AfterMiddle).ZoneAdvance().Text(Cell(row, 2));
  return line;
}

bool TwoDownHoldsBar(const std::vector<TotalsRow>& rows, std::size_t i) {
  return i + 2 < rows.size() && Holds(rows[i + 2], 1, "|");
}

void RankingBody(ReportFile& file, const std::vector<TotalsRow>& rows, bool yearToDate) {
  for (const TotalsRow& row : rows) {
    if (IsHeaderRow(row) || Cell(row, 0).empty()) continue;
    const long length = vb::Len(Cell(row, 0));
    // Places right-aligned by the view in name order keep one blank before them.
    const bool leading = vb::Left(row.Cells[0].ToText(), 2) == "  ";
    if (yearToDate && length > 25) {
      ReportLine line;
      if (leading) line.Blanks(1);
      line.Text(Cell(row, 0)).Blanks(2).Text(Cell(row, 1)).Blanks(AfterMiddle).ZoneAdvance().Text(Cell(row, 2));
      file.Add(line);
    } else {
      file.Add(RowLine(row, BlanksByLength(length), leading));
    }
  }
}

void WeekByWeekBody(ReportFile& file, const std::vector<TotalsRow>& rows) {
  for (const TotalsRow& row : rows) {
    if (IsHeaderRow(row)) file.Add(WeekHeaderLine(row));
    else if (AnyUnset(row)) file.AddEmpty();
    else file.Add(RowLineByLength(row));
  }
}

void PlayerWeeksBody(ReportFile& file, const std::vector<TotalsRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TotalsRow& row = rows[i];
    if (Unset(row, 0) && Holds(row, 1, "STATS")) {
      ReportLine line;
      line.Blanks(BarIndent);
      file.Add(StatsBarAndCell(line, row));
      ++i;
    } else if (Holds(row, 0, ArrowMark)) {
      file.Add(ArrowLine(row));
    } else if (IsHeaderRow(row)) {
      file.Add(WeekHeaderLine(row));
      if (TwoDownHoldsBar(rows, i)) file.AddEmpty();
      ++i;
    } else if (AnyUnset(row)) {
      file.AddEmpty();
    } else {
      file.Add(RowLineByLength(row));
    }
  }
}

// Every player's statistics, or one player's (whose name row shows only the wins, from column 57).
void StatsBody(ReportFile& file, const std::vector<TotalsRow>& rows, bool onePlayer) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TotalsRow& row = rows[i];
    if (!Unset(row, 0) && Holds(row, 1, "STATS")) {
      ReportLine line;
      if (onePlayer) {
        line.Blanks(NameRowIndent).ZoneAdvance().Text(Cell(row, 2));
        file.Add(line);
        ++i;
        continue;
      }
      const std::string name = Cell(row, 0);
      line.Text(name).Blanks(vb::Len(name) > 12 ? 5 : 14);
      file.Add(StatsBarAndCell(line, row));
      if (TwoDownHoldsBar(rows, i)) {
        file.AddEmpty();
        ++i;
      }
    } else if (Holds(row, 0, ArrowMark)) {
      file.Add(ArrowLine(row));
    } else if (AnyUnset(row)) {
      file.AddEmpty();
    } else {
      file.Add(RowLine(row, 3));
    }
  }
}

}  // namespace

std::vector<TotalsRow> ReportedRows(const std::vector<TotalsRow>& listRows) {
  std::size_t end = listRows.size();
  if (end > 0 && IsBlankRow(listRows[end - 1])) --end;
  if (end >= 2 && IsReportRow(listRows[end - 1])) end -= 2;
  else if (end == 1 && IsReportRow(listRows[0])) end = 0;
  if (end <= 1) return {};
  return {listRows.begin() + 1, listRows.begin() + static_cast<long>(end)};
}

void AddReportBody(ReportFile& file, ReportKind kind, const std::vector<TotalsRow>& listRows) {
  const std::vector<TotalsRow> rows = ReportedRows(listRows);
  switch (kind) {
    case ReportKind::WeekTotals: return RankingBody(file, rows, false);
    case ReportKind::YearToDate: return RankingBody(file, rows, true);
    case ReportKind::WeekByWeek: return WeekByWeekBody(file, rows);
    case ReportKind::PlayerWeeks: return PlayerWeeksBody(file, rows);
    case ReportKind::PlayerStats: return StatsBody(file, rows, false);
    case ReportKind::OnePlayerStats: return StatsBody(file, rows, true);
  }
}

int FooterBlanksOf(ReportKind kind) {
  return kind == ReportKind::WeekTotals || kind == ReportKind::YearToDate ? 2 : 6;
}

}  // namespace vd
