#pragma once
// Where the menus and the toolbar start the printing and export commands: the grid report files, the viewer
// files and the workbooks. Printing the grid is the printout's own (output/grid_printout.h).

#include <string>

namespace vd {

class FrmVandreth;

// The Spreadsheet submenu's items (MnuSStyle).
enum SpreadsheetStyleItem { GridStyleItem = 0, PlayerSheetStyleItem = 1, SheetOptionsItem = 3 };

// The shown week's grid report: the season's Reports folder, the week list's text trimmed and ".wri".
std::string GridReportFile(const FrmVandreth& w);

// File > Create Grid Report: 0 to 2 write the shown week's grid report in a layout; 4 "&Grid Report" opens it.
void GridReportCommand(FrmVandreth& w, int Index);
// Tools > Viewer: 0 writes the week's viewer / player sheet file; 2 and 3 start the viewer programs.
void ViewerCommand(FrmVandreth& w, int Index);
// Tools > Spreadsheet: 2 "&Open Spreadsheet" opens the week's workbook.
void SpreadsheetCommand(FrmVandreth& w, int Index);
// Tools > Spreadsheet > Create Spreadsheet: 0 and 1 the two styles; 3 "&Options..." opens the Options window on its
// " Sheet " tab.
void SpreadsheetStyleCommand(FrmVandreth& w, int Index);

}  // namespace vd
