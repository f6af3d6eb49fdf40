#pragma once
// The menus of a window as a QMenuBar, and model menus as QMenus (also for pop-up menus).

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "platform/forms/menu.h"

namespace vb::qt {

using MenuActions = std::map<QAction*, vb::Menu*>;

// Adds the model menu's items to a QMenu: separators for "-", submenus for items with items; a submenu that
// opens raises its title's Click. triggered (if given) runs for a chosen item.
void FillMenu(QMenu* menu, vb::Menu& model, MenuActions& actions, const std::function<void(vb::Menu&)>& triggered);

// Greying or ungreying a window hands each menu title's new state to its bar, which lays all its titles out again
// each time; held, the bar lays them out once, when the hold ends. A native bar follows every change.
class BarLayoutHold {
public:
  explicit BarLayoutHold(QMenuBar* bar);
  ~BarLayoutHold();
  BarLayoutHold(const BarLayoutHold&) = delete;
  BarLayoutHold& operator=(const BarLayoutHold&) = delete;

private:
  class Filter;
  QPointer<QMenuBar> bar_;
  std::unique_ptr<Filter> filter_;
};

class MenuBarFace {
public:
  MenuBarFace(vb::Form& form, QMenuBar* bar);
  ~MenuBarFace();
  MenuBarFace(const MenuBarFace&) = delete;
  MenuBarFace& operator=(const MenuBarFace&) = delete;

  void Attach(vb::Menu& m);
  // Takes any control: a menu being destroyed is no longer known as a menu by its dynamic type.
  void Detach(const vb::Control& c);
  // Builds the bar again now; changes of structure (items loaded or unloaded) rebuild it at the next event.
  void Rebuild();
  void ScheduleRebuild();
  QAction* ActionOf(const vb::Menu& m) const;
  // The window was unloaded, maybe by one of these menus' own items: the menus let go of the model and stay,
  // inert, until the window's face goes.
  void Retire();
  QMenuBar* Bar() const { return bar_; }

private:
  class ItemView;
  void Apply(vb::Menu& m, Property property);
  // A title's menu filled again from its items.
  void Refill(QMenu* menu, vb::Menu& title);
  void Choose(vb::Menu& item);

  vb::Form& form_;
  QPointer<QMenuBar> bar_;
  std::map<const vb::Control*, std::unique_ptr<ItemView>> views_;
  MenuActions actions_;
  std::vector<QPointer<QMenu>> menus_;
  bool pending_ = false;
  bool retired_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vb::qt
