#include "grid/player_popup.h"

#include <string>
#include <vector>

#include "app/main_window.h"
#include "grid/cell_geometry.h"
#include "grid/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"

namespace vd {

namespace {

using namespace vb::dao;

// MnuPlayer items.
enum PlayerItem { EditItem = 0, RemoveItem = 1, FirstSeparator = 2, NewItem = 3, AddItem = 4, AddSeparator = 5,
                  CurrentItem = 6, PositionItem = 7 };

constexpr const char* PlayerCountPrefix = "YTD  |";

std::vector<std::string> PlayersWhoseCurrentIs(FrmVandreth& w, const char* current) {
  std::vector<std::string> names;
  if (!w.SeasonDb) return names;
  Recordset rs = w.SeasonDb->OpenRecordset("SELECT " + QuoteName(PlayerField) + " FROM " +
                                               QuoteName(std::string(WeekTotalsTable)) + " WHERE " +
                                               QuoteName(CurrentField) + " = ? ORDER BY " + QuoteName(PlayerField) +
                                               " ASC;",
                                           dbOpenSnapshot, {current});
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs.Fields(0).Value().ToText());
  return names;
}

int SeasonPlayerCount(FrmVandreth& w) {
  if (!w.SeasonDb) return 0;
  return w.SeasonDb->OpenRecordset(std::string(WeekTotalsTable), dbOpenSnapshot).RecordCount();
}

// Unloads every item but the first; items that are not there are no matter.
void EmptyDownToFirst(vb::ControlArray<vb::Menu>& items) {
  const int first = items.LBound();
  for (vb::Menu* m : items.Members())
    if (m->Index() != first) try {
        items.Unload(m->Index());
      } catch (const vb::VbError&) {
      }
}

vb::Menu& LoadedItem(vb::ControlArray<vb::Menu>& items, int index) {
  return items.Exists(index) ? items(index) : items.Load(index);
}

void FillCurrentPlayers(FrmVandreth& w, const std::vector<std::string>& players, const std::string& header) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    vb::Menu& item = LoadedItem(w.MnuPlayers, static_cast<int>(i));
    item.SetCaption(players[i]);
    item.SetChecked(vb::SameText(players[i], header));
  }
}

void FillAbsentPlayers(FrmVandreth& w) {
  EmptyDownToFirst(w.MnuAdd);
  if (!w.MnuPlayer(AddItem).Visible()) return;
  const std::vector<std::string> absent = PlayersWhoseCurrentIs(w, CurrentOff);
  if (absent.empty()) return w.MnuPlayer(AddItem).SetVisible(false);
  w.MnuAdd(0).SetCaption("All &Players");
  LoadedItem(w.MnuAdd, 1).SetCaption("-");
  for (std::size_t i = 0; i < absent.size(); ++i) LoadedItem(w.MnuAdd, static_cast<int>(i) + 2).SetCaption(absent[i]);
}

void ShowItemsByCount(FrmVandreth& w, int players) {
  for (int i : {EditItem, RemoveItem, FirstSeparator, NewItem, AddSeparator, CurrentItem, PositionItem})
    w.MnuPlayer(i).SetVisible(true);
  w.MnuPlayer(CurrentItem).SetVisible(players >= 1);
  w.MnuPlayer(PositionItem).SetVisible(players >= 2);
  w.MnuPlayer(PositionItem).SetEnabled(players >= 2);
  for (int i : {NewItem, AddItem, AddSeparator}) w.MnuPlayer(i).SetVisible(players < MaxPlayers);
}

void ShowPlayerCount(FrmVandreth& w, int players) {
  if (w.PlayerCountLabel().starts_with(PlayerCountPrefix)) return;
  w.SetPlayerCountLabel(vb::Trim(w.CmbWeek.Text()) + "  |  Players: " + std::to_string(players));
}

void PopUp(FrmVandreth& w, CellVariant variant) {
  if (variant == CellVariant::Mouse) return w.PopupMenu(w.MnuPopPlayer);
  const CellRect cell = CurrentCellInWindow(w);
  w.PopupMenu(w.MnuPopPlayer, static_cast<float>(cell.Left + 150), static_cast<float>(cell.Top + 600));
}

}  // namespace

void OpenPlayerPopup(FrmVandreth& w, CellVariant variant) {
  const vb::FlexGrid& g = w.FlexGrid;
  if (g.Col() < FirstPlayerColumn) return;
  const std::string header = g.TextMatrix(HeaderRow, g.Col());
  EmptyDownToFirst(w.MnuPlayers);
  const std::vector<std::string> players = PlayersWhoseCurrentIs(w, CurrentOn);
  FillCurrentPlayers(w, players, header);
  const int count = static_cast<int>(players.size());
  ShowItemsByCount(w, count);
  ShowPlayerCount(w, count);
  if (SeasonPlayerCount(w) > MaxPlayers - 1) w.MnuPlayer(NewItem).SetVisible(false);
  FillAbsentPlayers(w);
  w.SetRenameMode(false);
  w.MnuPlayer(EditItem).SetCaption("&Edit " + header);
  w.MnuPlayer(RemoveItem).SetCaption("&Remove " + header);
  if (header.empty())
    for (int i : {EditItem, RemoveItem, FirstSeparator, AddSeparator, CurrentItem, PositionItem})
      w.MnuPlayer(i).SetVisible(false);
  // The menu's commands tell by PlayerPopupOpen that they run from it.
  w.SetPlayerPopupOpen(true);
  try {
    PopUp(w, variant);
  } catch (...) {
    w.SetPlayerPopupOpen(false);
    throw;
  }
  w.SetPlayerPopupOpen(false);
}

}  // namespace vd
