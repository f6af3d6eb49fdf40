#include "app/file_menu.h"

#include "app/export_commands.h"
#include "app/window/grid_self_move.h"
#include "app/window/main_window.h"
#include "app/window/option_checks.h"
#include "app/week_command.h"
#include "app/window/window_helpers.h"
#include "grid/command_preamble.h"
#include "grid/week/week_grid_layout.h"
#include "grid/winner_marking.h"
#include "platform/files/file_ops.h"
#include "platform/vb_error.h"
#include "store/column_order.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "store/week_store_steps.h"

namespace vd {

namespace {

// File > Create Grid Report.
constexpr int GridReportMenuItem = 5;

bool GridReportExists(const FrmVandreth& w) { return vb::FileExists(GridReportFile(w)); }

void ShowReportItems(FrmVandreth& w, int first, int last, bool shown) {
  for (int i = first; i <= last; ++i) w.MnuPrtFile(i).SetVisible(shown);
}

std::string ShownWeekTable(const FrmVandreth& w) { return WeekTableOfListText(w.CmbWeek.Text()); }

// Empties one cell with its text colour back to black; true when it held something. The winner column's game rows
// keep the column's own red, which no load of a week paints again.
bool EmptyCell(vb::FlexGrid& g, int row, int col) {
  if (g.TextMatrix(row, col).empty()) return false;
  g.SetTextMatrix(row, col, "");
  g.SetRow(row);
  g.SetCol(col);
  g.SetCellForeColor(col == WinnerColumn && IsGameRow(row) ? CorrectPickColor : DefaultForeColor);
  return true;
}

// Rows 3 to the last of every column; the cursor crosses them, so the cell handlers stand aside meanwhile.
void EmptyGameRows(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  const GridSelfMoveScope quiet(w);
  for (int c = 0; c < g.Cols(); ++c) {
    for (int r = FirstGameRow; r < g.Rows(); ++r)
      if (EmptyCell(g, r, c) && c != WinnerColumn) w.SetWeekDirty(1);
    if (c == WinnerColumn) g.SetTextMatrix(WeekScoreRow, WinnerColumn, std::string(ScoreCaption));
  }
}

// An emptied week that was never saved has nothing to lose; the Undo items stay offered.
void KeepDirtyOnlyWhenSaved(FrmVandreth& w) {
  if (w.WeekDirty() == 0 || !w.SeasonDb) return;
  try {
    if (!weekstore::WeekTableSaved(*w.SeasonDb, ShownWeekTable(w))) w.SetWeekDirty(0);
  } catch (const vb::VbError&) {
    // the week stays as dirty as it is
  }
}

}  // namespace

void PrepareFileMenu(FrmVandreth& w) {
  w.SetSavingOnLeave(false);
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

void UndoChanges(FrmVandreth& w) {
  WeekCommand command(w);
  command.Run([&] {
    const std::string table = ShownWeekTable(w);
    w.SetEnabled(false);
    if (OptionChecked(w, OptionBox::SavePosition)) StoreColumnOrder(w, table);
    w.ShownWeek = w.CmbWeek.Text();
    command.Store(SaveLoadMode::ReloadShownWeek);
    w.SetWeekDirty(0);
    w.SetUndoItemsShown(false);
    vb::FlexGrid& g = w.FlexGrid;
    g.SetRow(w.EditRow);
    g.SetCol(w.EditCol);
    g.SetRedraw(true);
    w.SetEnabled(true);
    if (w.Visible()) g.SetFocus();
  });
}

void ClearGrid(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  w.NeutralOption().SetValue(true);
  for (int c = VisitorColumn; c <= WinnerColumn; ++c) g.SetTextMatrix(YtdRow, c, "");
  EmptyGameRows(w);
  KeepDirtyOnlyWhenSaved(w);
  RefreshPlayerTotals(w, TotalsScope::EveryPlayerColumn);
  g.SetRow(FirstGameRow);
  g.SetCol(VisitorColumn);
  w.ShownWeek = w.CmbWeek.Text();
  g.SetTextMatrix(TieBreakerRow, WinnerColumn, std::string(TieBreakerPlaceholder));
  ClosePicksWindows(w);
  g.SetRedraw(true);
  if (w.Visible()) g.SetFocus();
}

}  // namespace vd
