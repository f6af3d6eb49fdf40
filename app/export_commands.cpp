#include "app/export_commands.h"

#include "app/main_window.h"
#include "app/tools_menu.h"
#include "platform/text/strings.h"
#include "store/season_layout.h"

namespace vd {

namespace {
constexpr int GridReportItem = 4;
}  // namespace

std::string GridReportFile(const FrmVandreth& w) {
  return ReportsFolder(w.ShownSeason()) + "/" + vb::Trim(w.CmbWeek.Text()) + ".wri";
}

void GridReportCommand(FrmVandreth& w, int Index) {
  if (Index != GridReportItem) return;  // writing the report is not there yet
  OpenInSlot(w.OLE(GridReportSlot), GridReportFile(w));
}

// The viewer files and the viewer programs are not there yet.
void ViewerCommand(FrmVandreth&, int) {}

}  // namespace vd
