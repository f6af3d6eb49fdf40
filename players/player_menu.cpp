#include "players/player_menu.h"

#include "app/window/mailbox_words.h"
#include "grid/cell_actions.h"
#include "grid/cell_geometry.h"
#include "grid/editor_opening.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/text_box.h"
#include "players/player_columns.h"
#include "players/player_removal.h"

namespace vd {

namespace {

// The column for a new player: the first FreeColumn among columns 3 to 14, else one appended; with the player menu
// up it goes to the clicked column, otherwise to column 3 unless the grid shows it whole.
void ChooseNewPlayerColumn(WindowRoles<WeekGridRole, MailboxRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  ColumnChanges columns(w);
  const int free = FirstReusableColumn(w);
  const int clicked = g.Col();
  if (free < 0) {
    const int col = columns.Append();
    CarryRowHighlight(w);
    columns.Move(col, w.PlayerPopupOpen() ? w.EditCol : FirstPlayerColumn);
    w.NewColumnMark = NewColumnWord;
  } else if (w.PlayerPopupOpen()) {
    columns.Move(free, clicked);
  } else {
    columns.Move(free, ColumnWhollyShown(w, free) ? free : FirstPlayerColumn);
  }
}

void NewPlayer(WindowRoles<WeekGridRole, MailboxRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  w.NewColumnMark.clear();
  ChooseNewPlayerColumn(w);
  MoveToHeaderCell(w, false);
  g.SetRedraw(true);
  OpenNameEditor(w, "");
}

}  // namespace

void OpenNameEditor(WeekGridRole& w, const std::string& text) {
  const CellRect cell = CurrentCellInFrame(w);
  vb::TextBox& box = w.TxtName;
  box.Move(cell.Left, cell.Top, box.Width(), box.Height());
  box.SetText(text);
  SelectAllText(box);
  box.SetVisible(true);
  box.SetFocus();
}

void PlayerMenuCommand(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index) {
  w.SetRenameMode(false);
  if (Index == EditPlayerItem) {
    w.SetRenameMode(true);
    return OpenNameEditor(w, w.FlexGrid.Text());
  }
  if (Index == RemovePlayerItem) return RemoveCurrentPlayer(w);
  if (Index == NewPlayerMenuItem) NewPlayer(w);
}

}  // namespace vd
