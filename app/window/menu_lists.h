#pragma once
// The menus' run-time lists of players: the items as designed stay, the others are loaded each time a menu is
// prepared and unloaded at its next preparation.

#include <string>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"

namespace vd {

// Unloads every item but the first; an item that is not there is no matter.
void EmptyDownToFirst(vb::ControlArray<vb::Menu>& items);
// The item at the index, loaded when it is not there yet.
vb::Menu& LoadedItem(vb::ControlArray<vb::Menu>& items, int index);
// Emptied down to item 0 "All &Players", then item 1 "-" and one item per name from item 2; nothing more when the
// list of names is empty.
void FillPlayerList(vb::ControlArray<vb::Menu>& items, const std::vector<std::string>& names);

}  // namespace vd
