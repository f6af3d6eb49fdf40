#pragma once
// Placing the design-time items of a menu array with their captions, and the indices the commands know them by.

#include <initializer_list>

#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"

namespace vd {

struct MenuItemSpec {
  int Index;
  const char* Caption;
};

// The Players menu's items (MnuAPlayers).
enum PlayersMenuItem {
  NewPlayerItem = 0,
  AddPlayersItem = 1,
  RemovePlayersItem = 2,
  PositionByItem = 4,
  PlayerPicksItem = 5,
  PlayerSheetItem = 6,
  SearchForPicksItem = 8,
};

// The player menu's items (MnuPlayer) that commands run by their index.
enum PlayerMenuItem { EditPlayerItem = 0, RemovePlayerItem = 1, NewPlayerMenuItem = 3 };

// Adds the items that are not there yet and gives every named item its caption.
inline void DesignMenuItems(vb::ControlArray<vb::Menu>& items, std::initializer_list<MenuItemSpec> captions) {
  for (const MenuItemSpec& s : captions) (items.Exists(s.Index) ? items(s.Index) : items.Add(s.Index)).SetCaption(s.Caption);
}

}  // namespace vd
