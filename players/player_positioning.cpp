#include "players/player_positioning.h"

#include <optional>
#include <string>
#include <vector>

#include "app/window/option_checks.h"
#include "app/window/options_window.h"
#include "app/window/product_title.h"
#include "app/window/save_prompts.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/text/search.h"
#include "platform/vb_error.h"
#include "players/player_columns.h"
#include "players/player_messages.h"
#include "store/player_order.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "store/week_store_steps.h"
#include "store/week_fields.h"

namespace vd {

namespace {

using namespace vb::dao;

// Examinations of the leading columns, at most.
constexpr int LeadingExaminations = 20;

bool PicksWindowShown(const WindowHooksRole& w) { return w.PicksFilesWindow && w.PicksFilesWindow->Visible(); }

// OrderingSave marks the save as the positioning's own, so the week store does not position after it. False when
// the user declined or the save failed (the week store has told him then).
bool SaveChangedWeek(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  if (w.WeekDirty() != 1) return true;
  w.SetOrderingSave(true);
  try {
    const bool saved = AutoSavePrompt(w, AutoSaveCommand::PositionPlayers,
                                      [&w](SaveLoadMode mode) {
                                        w.store().SaveLoadWeek(mode);
                                        w.SetOrderingSave(false);
                                      },
                                      {PicksWindowShown(w), false});
    w.SetOrderingSave(false);
    return saved;
  } catch (const vb::VbError&) {
    w.SetOrderingSave(false);
    w.SetEnabled(true);
    return false;
  }
}


// Each named column visited takes the next player of the query, whose column goes to the end; a player the grid
// does not show is passed over. The named columns end behind the free ones, in the query's order.
void VisitInOrder(WindowRoles<WeekGridRole, MailboxRole> w, const std::vector<std::string>& players, TableDef& table,
                  bool keepOrder) {
  vb::FlexGrid& g = w.FlexGrid;
  w.WeekPlayerList().Clear();
  const int last = g.Cols() - 1;
  std::size_t next = 0;
  for (int c = FirstPlayerColumn; c <= last && next < players.size(); ++c) {
    if (g.TextMatrix(HeaderRow, c).empty()) continue;
    int col = -1;
    while (next < players.size() && (col = PlayerColumnNamed(w, players[next])) < 0) ++next;
    if (col < 0) break;
    const std::string& player = players[next++];
    if (keepOrder) PlaceWeekField(table, player, c + 1);
    g.SetColPosition(col, g.Cols() - 1);
    w.WeekPlayerList().AddItem(player);
  }
}

// The free columns the visit left in front go behind the named ones.
void LeadingFreeColumnsBehind(vb::FlexGrid& g) {
  int c = FirstPlayerColumn;
  for (int i = 0; i < LeadingExaminations && c < g.Cols(); ++i) {
    if (!g.TextMatrix(HeaderRow, c).empty()) {
      if (c > FirstPlayerColumn) break;
      ++c;
      continue;
    }
    g.SetColPosition(c, g.Cols() - 1);
    if (c == FirstPlayerColumn) ++c;  // further on, the same position holds the next column now
  }
  if (g.Cols() > FirstPlayerColumn && g.TextMatrix(HeaderRow, FirstPlayerColumn).empty())
    g.SetColPosition(FirstPlayerColumn, g.Cols() - 1);
}

// The week the grid shows: while it is being left, the list names the next one already, and the week store's save
// finds the left one's table in ShownWeek.
int PositionedWeek(WindowRoles<WeekStateRole, MailboxRole> w) {
  if (w.SavingOnLeave())
    if (const std::optional<int> left = WeekOfTable(w.ShownWeek)) return *left;
  return WeekOfListText(w.CmbWeek.Text());
}

void OrderByQuery(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, const std::vector<std::string>& players,
                  int week) {
  if (players.empty()) return;
  TableDef table = w.SeasonDb->TableDefs()[WeekTableName(week)];
  VisitInOrder(w, players, table, OptionChecked(w, OptionBox::SavePosition));
  RefreshWeekFields(table);
  LeadingFreeColumnsBehind(w.FlexGrid);
}

// Each column without a first pick, a free one too, goes to the front as it is reached.
void BlankPicksFirst(vb::FlexGrid& g) {
  const int last = g.Cols() - 1;
  for (int c = FirstPlayerColumn; c <= last; ++c)
    if (g.TextMatrix(FirstGameRow, c).empty()) g.SetColPosition(c, FirstPlayerColumn);
}

void Order(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, int order) {
  if (order == OrderBlankPicks) return BlankPicksFirst(w.FlexGrid);
  const int week = PositionedWeek(w);
  const std::optional<std::vector<std::string>> players =
      PlayersInOrder(*w.SeasonDb, order, week, w.options().OptTie(0).Value());
  if (!players) return;
  OrderByQuery(w, *players, week);
  w.ShownWeek = w.CmbWeek.Text();
}

}  // namespace

void PositionPlayersBy(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                       int PlayerOrder) {
  if (!SaveChangedWeek(w)) return;
  try {
    Order(w, PlayerOrder);
  } catch (const vb::VbError& e) {
    // Reported here: after a save or a load the week store would take it for its own failure.
    weekstore::NormalPointer();
    w.SetEnabled(true);
    ShowPlayerFailure(e.Number, ProductTitle);
  }
}

void MovePlayerToClickedColumn(WindowRoles<WeekGridRole, MailboxRole, MenusRole> w, int Index) {
  if (!w.PlayerPopupOpen() || !w.MnuPlayers.Exists(Index) || w.MnuPlayers(Index).Checked()) return;
  vb::FlexGrid& g = w.FlexGrid;
  const int from = PlayerColumnNamed(w, w.MnuPlayers(Index).Caption(), g.Col());
  if (from < 0) return;
  g.SetColPosition(from, g.Col());
  vb::ComboBox& list = w.WeekPlayerList();
  const std::string& moved = g.TextMatrix(HeaderRow, w.EditCol);
  for (int i = 0; i < list.ListCount(); ++i)
    if (vb::SameText(list.List(i), moved)) return list.SetListIndex(i);
}

}  // namespace vd
