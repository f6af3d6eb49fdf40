#pragma once
// The body of a totals report: the list's rows between its blank first row and its trailer, each turned into a
// line, an empty line or nothing by the rules of the report's kind.

#include <vector>

#include "totals/report_names.h"
#include "totals/totals_rows.h"

namespace vd {

class ReportFile;

// The rows a report transcribes: from the second one up to the last before the trailer (the final blank row and,
// when the row before it is the MakeReportRow, that row and the blank row before it).
std::vector<TotalsRow> ReportedRows(const std::vector<TotalsRow>& listRows);

void AddReportBody(ReportFile& file, ReportKind kind, const std::vector<TotalsRow>& listRows);

// The blanks before the footer's notice: fewer for the two ranking reports.
int FooterBlanksOf(ReportKind kind);

}  // namespace vd
