/*
 * Menus form a tree through raw pointers. Each item adds itself to its parent's items_ when
 * constructed and takes itself out when destroyed, signalling Items on the parent. A destroyed
 * parent leaves its children without a parent.
 */
#include "platform/forms/menu.h"

#include <algorithm>

namespace vb {

Menu::Menu(Form& owner, std::string name, Menu* parent) : Menu(owner, std::move(name), -1, parent) {}

Menu::Menu(Form& owner, std::string name, int index, Menu* parent)
    : Control(owner, std::move(name), index), parent_(parent) {
  if (parent_) parent_->items_.push_back(this);
}

Menu::~Menu() {
  // Orphaning the children keeps their later Detach from touching this destroyed menu.
  for (Menu* child : items_) child->parent_ = nullptr;
  Detach();
}

void Menu::Detach() {
  if (!parent_) return;
  auto& v = parent_->items_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  parent_->Changed(Property::Items);
}

void Menu::SetCaption(const std::string& c) { SetProperty(caption_, c, Property::Caption); }

void Menu::SetChecked(bool on) { SetProperty(checked_, on, Property::Checked); }

void Menu::CopyDesign(const Control& from) {
  Control::CopyDesign(from);
  if (auto* m = dynamic_cast<const Menu*>(&from)) {
    caption_ = m->caption_;
    checked_ = m->checked_;
  }
  SetVisible(true);
  if (!parent_) return;
  // Move behind the highest-indexed member of the same array.
  auto& v = parent_->items_;
  // Removes the item from its place at the end and reinserts it after the last same-named item
  // with a lower Index, or at the end if there is none; for example, Recent(2) goes right after
  // Recent(1), ahead of Exit.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  auto after = v.end();
  for (auto it = v.begin(); it != v.end(); ++it)
    if ((*it)->Name() == Name() && (*it)->Index() < Index()) after = it;
  v.insert(after == v.end() ? v.end() : after + 1, this);
  parent_->Changed(Property::Items);
}

}  // namespace vb
