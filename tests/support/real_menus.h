#pragma once
// The user's own choice of a menu item: real mouse clicks on the shown window's menu bar and on the menus it opens,
// offscreen, so the menus' titles prepare their items as they do when the user opens them.

#include <QStringList>

class QMenu;

namespace vb {
class Form;
}

namespace vb::test {

// The title clicked, each submenu's item clicked open, then the item clicked, each found by its caption
// ({"&Tools", "&Stats", "S&eason..."}); the events it caused run before it returns. False (and a test failure)
// when one of them is missing, hidden, disabled or does not open.
bool ChooseMenu(vb::Form& form, const QStringList& path);
// The same in a menu already open (a pop-up): each item clicked by its caption, the submenus it opens in turn.
bool ClickMenuItems(QMenu* menu, const QStringList& path);

}  // namespace vb::test
