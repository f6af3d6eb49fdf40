#pragma once
// Where the menus and the toolbar start the printing and export commands: the grid report files and the viewer
// files. Printing the grid and the workbooks are the output's own (output/print/grid_printout.h,
// output/workbook/workbook_commands.h).

#include <string>

namespace vd {

class FrmVandreth;

// The items of Create Grid Report: the three layouts (0 to 2), a separator (3) and the report itself (4).
inline constexpr int ReportSeparatorItem = 3;
inline constexpr int GridReportItem = 4;

// The shown week's grid report: the season's Reports folder, the week list's text trimmed and ".wri".
std::string GridReportFile(const FrmVandreth& w);

// File > Create Grid Report: 0 to 2 write the shown week's grid report in a layout; 4 "&Grid Report" opens it.
void GridReportCommand(FrmVandreth& w, int Index);
// Tools > Viewer: 0 writes the week's viewer / player sheet file; 2 and 3 start the viewer programs.
void ViewerCommand(FrmVandreth& w, int Index);

}  // namespace vd
