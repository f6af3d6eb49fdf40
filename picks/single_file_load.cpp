/*
 * Holds the steps shared by loads of one player's picks into a grid column. LoadIntoColumn makes
 * the column current and the edit cell, moving it to the first player position if it is not wholly
 * shown, and then ParseHeldText parses the loaded text with HoldRedraw set. EndLoadQuietly and
 * EndFailedLoad undo a load's busy state when nothing is read; the latter also resets a shown
 * picks files window. PlayerColumnWhere finds a column by a caller's test, and OfferEarlierPlayer
 * adds a player of earlier weeks through the Players menu's Add list.
 */
#include "picks/single_file_load.h"

#include "app/window/menu_lists.h"
#include "app/window/product_title.h"
#include "grid/week/week_grid_layout.h"
#include "app/window/grid_self_move.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "picks/picks_parser.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "players/add_players.h"
#include "players/player_columns.h"
#include "store/season_players.h"

namespace vd {

void ParseHeldText(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                   bool pauseFirst) {
  w.SetHoldRedraw(true);
  if (pauseFirst) vb::Pause(0.1);
  ParsePicks(w, PicksSource::FromLoadedText);
  w.SetHoldRedraw(false);
}

void LoadIntoColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, int col) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  {
    // The column move and cell change happen inside this scope, which ends before the parse
    // starts.
    GridSelfMoveScope quiet(w);
    if (!ColumnWhollyShown(w, col)) {
      // For example, a column at index 9 that is partly off screen is moved to position
      // FirstPlayerColumn and is then addressed by that index.
      g.SetColPosition(col, FirstPlayerColumn);
      col = FirstPlayerColumn;
    }
    g.SetCol(col);
    g.SetRow(HeaderRow);
  }
  // EditCol and EditRow are read back from the grid, so they hold the cell actually made current.
  w.EditCol = g.Col();
  w.EditRow = g.Row();
  ParseHeldText(w);
  // Redraw comes back on only after the parse, so the grid is not redrawn while the column fills.
  g.SetRedraw(true);
}

void EndLoadQuietly(WindowRoles<WeekGridRole, WindowRole> w) {
  vb::Screen.SetMousePointer(vb::vbDefault);
  w.SetEnabled(true);
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(true);
  GridSelfMoveScope quiet(w);
  // EditCol is restored only while it is still below the column count; otherwise the current
  // column stays as it is.
  if (w.EditCol < g.Cols()) g.SetCol(w.EditCol);
}

void EndFailedLoad(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w, bool emptyChooser) {
  EndLoadQuietly(w);
  // Without a shown picks window only the quiet end happens.
  if (!w.picks().WindowShown()) return;
  FrmFile& f = *w.picks().Window();
  f.CmdFile(GetPicksButton).SetEnabled(false);
  // Selecting index 0, the empty entry, empties the chooser; this is skipped when the list has no
  // entries.
  if (emptyChooser && f.CmbPlayers.ListCount() > 0) f.CmbPlayers.SetListIndex(0);
  f.File1.Refresh();
}

int PlayerColumnWhere(const WeekGridRole& w, bool (*test)(const std::string&, const std::string&),
                      const std::string& arg) {
  const vb::FlexGrid& g = w.FlexGrid;
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c) {
    const std::string& header = g.TextMatrix(HeaderRow, c);
    // Empty headers are skipped before the test, so a test never sees an unnamed column.
    if (!header.empty() && test(header, arg)) return c;
  }
  return -1;
}

bool OfferEarlierPlayer(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole> w,
                        const std::string& name) {
  vb::Screen.SetMousePointer(vb::vbDefault);
  const std::string question = "The player name " + vb::UCase(name) +
                               " has been used in previous weeks.\nDo you want to add this player to the current week?";
  // Any answer but Yes returns false with nothing added.
  if (vb::MsgBox(question, vb::vbSystemModal + vb::vbQuestion + vb::vbYesNo, ProductTitle) != vb::vbYes) return false;
  // Two items are loaded past the Add menu's last one. For example, with UBound 5, item 6 gets the
  // name with a trailing "!" and item 7 the bare name, and index 7 is handed to AddListedPlayers.
  const int marked = w.MnuPlayerAdd.UBound() + 1;
  LoadedItem(w.MnuPlayerAdd, marked).SetCaption(name + "!");
  LoadedItem(w.MnuPlayerAdd, marked + 1).SetCaption(name);
  AddListedPlayers(w, AddList::PlayersMenu, marked + 1);
  // At the season's limit the add makes no column, and nothing may be read into another player's.
  return w.EditCol >= FirstPlayerColumn && vb::SameText(w.FlexGrid.TextMatrix(HeaderRow, w.EditCol), name);
}

}  // namespace vd
