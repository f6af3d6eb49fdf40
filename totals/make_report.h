#pragma once
// MakeReport: the report file of the view the totals list shows, chosen by its caption.

#include <string>

namespace vd {

class FrmVandreth;
struct WeekStateRole;

// Writes the shown view's report into the season's Reports folder; every failure is silent and leaves the old
// report (or none), and the main window enabled.
void MakeReport(FrmVandreth& w);

// "<week> | Players: <n>", the kind line of the shown week's reports: n counts the fields of the week's table
// besides Row, Visitor, Home and Winner.
std::string ShownWeekKindLine(WeekStateRole& w);

}  // namespace vd
