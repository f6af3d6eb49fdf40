/*
 * Rebuilds the menus' player lists. The run-time items are unloaded down to the first, then the
 * list is filled again from item 0 with a heading, a separator and one item per name.
 */
#include "app/window/menu_lists.h"

#include "platform/vb_error.h"

namespace vd {

void EmptyDownToFirst(vb::ControlArray<vb::Menu>& items) {
  const int first = items.LBound();
  for (vb::Menu* m : items.Members())
    if (m->Index() != first) try {
        // Unloading a design-time item raises VbError; catching it lets the loop carry on to the
        // remaining items.
        items.Unload(m->Index());
      } catch (const vb::VbError&) {
        // a member placed at design time stays, as it must
      }
}

vb::Menu& LoadedItem(vb::ControlArray<vb::Menu>& items, int index) {
  return items.Exists(index) ? items(index) : items.Load(index);
}

void FillPlayerList(vb::ControlArray<vb::Menu>& items, const std::vector<std::string>& names) {
  EmptyDownToFirst(items);
  if (names.empty()) return;
  // Item 0 is taken to be there already; only items from 1 on are loaded on demand. For the names
  // A and B the result is 0 "All &Players", 1 "-", 2 A and 3 B.
  items(0).SetCaption("All &Players");
  LoadedItem(items, 1).SetCaption("-");
  for (std::size_t i = 0; i < names.size(); ++i) LoadedItem(items, static_cast<int>(i) + 2).SetCaption(names[i]);
}

}  // namespace vd
