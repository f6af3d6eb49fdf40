#pragma once
// Placing the design-time items of a menu array with their captions.

#include <initializer_list>

#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"

namespace vd {

struct MenuItemSpec {
  int Index;
  const char* Caption;
};

// Adds the items that are not there yet and gives every named item its caption.
inline void DesignMenuItems(vb::ControlArray<vb::Menu>& items, std::initializer_list<MenuItemSpec> captions) {
  for (const MenuItemSpec& s : captions) (items.Exists(s.Index) ? items(s.Index) : items.Add(s.Index)).SetCaption(s.Caption);
}

}  // namespace vd
