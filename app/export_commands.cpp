/*
 * Routes the Create Grid Report and Viewer menu indexes to their commands. The report's path joins
 * the shown season's Reports folder with a file name built from the week list's text.
 */
#include "app/export_commands.h"

#include "app/window/main_window.h"
#include "app/window/document_slots.h"
#include "output/print/grid_report_file.h"
#include "output/viewer/viewer_file.h"
#include "output/viewer/viewer_programs.h"
#include "store/season_layout.h"
#include "totals/report_names.h"

namespace vd {

std::string GridReportFile(const FrmVandreth& w) {
  return ReportsFolder(w.ShownSeason()) + "/" + GridReportFileName(w.CmbWeek.Text());
}

void GridReportCommand(FrmVandreth& w, int Index) {
  // The cast assumes PrintLayout's values are the same numbers as menu items 0 to 2.
  if (Index >= GamesAndPlayers && Index <= ScreenColumns) {
    WriteGridReport(w, static_cast<PrintLayout>(Index));
  } else if (Index == GridReportItem) {
    try {
      w.OLE(GridReportSlot).Open(GridReportFile(w));
    } catch (const std::exception&) {
      // The report is gone or has no program: the menu stops offering it.
      w.MnuPrtFile(ReportSeparatorItem).SetVisible(false);
      // Hiding the separator along with the item keeps the menu from ending in a bare divider.
      w.MnuPrtFile(GridReportItem).SetVisible(false);
    }
  }
}

void ViewerCommand(FrmVandreth& w, int Index) {
  if (Index == ViewerCreateItem) CreateViewerFile(w);
  else if (Index == ViewerProgramItem || Index == PlayerSheetProgramItem) StartViewerProgram(w, Index);
}

}  // namespace vd
