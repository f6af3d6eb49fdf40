#include "app/file_menu.h"

#include "app/main_window.h"
#include "grid/end_edit.h"
#include "platform/files/file_ops.h"
#include "platform/text/strings.h"
#include "store/season_layout.h"

namespace vd {

namespace {

// The items of Create Grid Report: the three layouts (0 to 2), a separator (3) and the report itself (4).
constexpr int ReportSeparatorItem = 3;
constexpr int GridReportItem = 4;
constexpr int GridReportMenuItem = 5;
constexpr float PopupAboveToolbar = 20;

bool GridReportExists(const FrmVandreth& w) {
  return vb::FileExists(ReportsFolder(w.ShownSeason()) + "/" + vb::Trim(w.CmbWeek.Text()) + ".wri");
}

void ShowReportItems(FrmVandreth& w, int first, int last, bool shown) {
  for (int i = first; i <= last; ++i) w.MnuPrtFile(i).SetVisible(shown);
}

}  // namespace

void PrepareFileMenu(FrmVandreth& w) {
  if (!CommandPreamble(w, Preamble::MenuTitle)) return;
  const bool exists = GridReportExists(w);
  if (!exists) w.MnuPrtFile(0).SetVisible(true);
  ShowReportItems(w, ReportSeparatorItem, GridReportItem, exists);
  w.MnuFile(GridReportMenuItem).SetEnabled(true);
  if (!w.OLE(GridReportSlot).ProgramRuns()) {
    ShowReportItems(w, 0, 2, true);
  } else if (!w.MnuPrtFile(ReportSeparatorItem).Visible()) {
    w.MnuFile(GridReportMenuItem).SetEnabled(false);
  } else {
    ShowReportItems(w, 0, ReportSeparatorItem, false);
  }
}

void PopUpPrintMenu(FrmVandreth& w) {
  if (!CommandPreamble(w, Preamble::Toolbar)) return;
  PopUpBesideToolButton(w, w.MnuPopPrint, PrintToolButton, PopupAboveToolbar);
}

void PopUpBesideToolButton(FrmVandreth& w, vb::Menu& menu, int button, float above) {
  const vb::CommandButton& b = w.CmdTool(button);
  const float right = static_cast<float>(w.FrmTool.Left() + b.Left() + b.Width());
  w.PopupMenu(menu, right, static_cast<float>(w.FrmTool.Top()) - above);
}

}  // namespace vd
