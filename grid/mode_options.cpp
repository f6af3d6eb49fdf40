/*
 * Turns presses on the mode options into grid actions. PressModeOption first runs the command
 * preamble. It then either returns to the NeutralOption, starts Click Winners on the week-score
 * row's home cell, or runs Set Games. Set Games fills the grid from the schedule card only while
 * it has no games, and marks the week dirty only when that produced some. It then writes the games
 * list and pops up the games menu once the file is on disk. PutCursorOn keeps the cursor,
 * selection, EditRow and EditCol on one cell, so edit code agrees with what the grid shows.
 */
#include "grid/mode_options.h"

#include "app/window/document_slots.h"
#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_geometry.h"
#include "grid/command_preamble.h"
#include "grid/games_file.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "grid/week/week_scoring.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/frame.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "store/season_db.h"
#include "store/season_file_care.h"
#include "store/season_files.h"
#include "store/store_messages.h"

namespace vd {

namespace {

constexpr int GamesMenuLeftOfCell = 20;  // twips

void PutCursorOn(WeekGridRole& w, int row, int col) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRow(row);
  g.SetCol(col);
  g.SetRowSel(row);
  g.SetColSel(col);
  w.EditRow = row;
  w.EditCol = col;
}

void StartClickWinners(WeekGridRole& w) {
  PutCursorOn(w, WeekScoreRow, HomeColumn);
  w.OptSelect(ClickWinnersOption).SetValue(true);
  w.FlexGrid.SetFocus();
}

// False after telling the user why the file could not be written.
bool WroteGamesFile(WindowRoles<WeekGridRole, WeekStateRole> w) {
  try {
    WriteGamesFile(w);
    return true;
  } catch (const vb::VbError& e) {
    // Only a VbError is caught, and a message names the file's path. Any other exception passes on
    // to the caller.
    vb::MsgBox(WithErrorNumber("Vandreth cannot write the games list '" + GamesFilePath(w) + "'.", e.Number),
               vb::vbExclamation, ProductTitle);
    return false;
  }
}

void SetGames(WindowRoles<WeekGridRole, WeekStateRole, MenusRole, WindowRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  // Skipping the schedule card when games are present keeps existing games.
  if (!GridHasGames(g)) {
    w.season().ApplyScheduleCard(ScheduleCardMode::SetWeekGamesMode);
    if (GridHasGames(g)) w.SetWeekDirty(1);
  }
  w.fileCare().MakeSeasonFolders();
  PutCursorOn(w, WeekScoreRow, VisitorColumn);
  // The option is selected only once the first game row has a visitor team.
  if (!g.TextMatrix(FirstGameRow, VisitorColumn).empty()) w.OptSelect(SetGamesOption).SetValue(true);
  // The order matters: the file is written only when there are games, and the menu appears only
  // after a successful write with the file found afterwards. A failed write has already shown its
  // message.
  if (GridHasGames(g) && WroteGamesFile(w) && FileThere(GamesFilePath(w))) {
    g.SetFocus();
    PopUpGamesMenu(w);
  }
  g.SetFocus();
}

}  // namespace

void PressModeOption(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index) {
  if (!CommandPreamble(w, Preamble::ModeOptions) || Index == NeutralModeOption) return;
  // A Value that is still true means this option was already selected.
  if (w.OptSelect(Index).Value()) {
    w.NeutralOption().SetValue(true);
    return w.FlexGrid.SetFocus();
  }
  if (Index == ClickWinnersOption) return StartClickWinners(w);
  SetGames(w);
}

void ModeOptionFocused(TotalsListRole& w, int Index) {
  // Exists guards the case where that element of the control array is not loaded.
  if (Index != NeutralModeOption && w.CmdList.Exists(3)) w.CmdList(3).SetVisible(false);
}

void OpenGamesList(WindowRoles<WeekStateRole, WindowHooksRole> w) {
  // When the file is absent after the pause, nothing opens and no message is shown.
  vb::Pause(0.1);
  const std::string path = GamesFilePath(w);
  if (FileThere(path)) OpenInSlot(w.OLE(GamesListSlot), path);
}

void PopUpGamesMenu(WindowRoles<WeekGridRole, MenusRole, WindowRole> w) {
  const CellRect cell = CurrentCellInWindow(w);
  // The top is measured from the grid frame's top, not the cell's, so the same height serves every
  // row. For example, a cell height of 240 puts the top at FrmGrid.Top + 600.
  w.PopupMenu(w.MnuPopGames, static_cast<float>(cell.Left - GamesMenuLeftOfCell),
              static_cast<float>(w.FrmGrid.Top()) + 2.5F * static_cast<float>(cell.Height));
}

void FollowGridPointer(WindowRoles<WeekGridRole, MailboxRole> w) {
  const vb::FlexGrid& g = w.FlexGrid;
  const int row = g.MouseRow();
  const int col = g.MouseCol();
  // All four tests must hold, so an empty team slot keeps the standard pointer.
  const bool overTeam = w.OptSelect(ClickWinnersOption).Value() && IsGameRow(row) &&
                        (col == VisitorColumn || col == HomeColumn) && !g.TextMatrix(row, col).empty();
  if (!overTeam) return vb::Screen.SetMousePointer(vb::vbDefault);
  // The icon is set before the pointer switches to vbCustom, which shows it.
  vb::Screen.SetMouseIcon(w.ChkPicks.MouseIcon());
  vb::Screen.SetMousePointer(vb::vbCustom);
}

}  // namespace vd
