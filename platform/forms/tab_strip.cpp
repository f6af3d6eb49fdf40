/*
 * Keeps the tab captions and the selected index; changing the selection through SetSelectedItem
 * raises Change, then Click.
 */
#include "platform/forms/tab_strip.h"

#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

void TabStrip::CheckTab(int index) const {
  if (index < 0 || index >= TabCount()) Raise(ErrInvalidPropertyValue);
}

void TabStrip::AddTab(const std::string& caption) {
  tabs_.push_back(caption);
  Changed(Property::Tabs);
  // The first tab added becomes selected, which raises Change and Click.
  if (selected_ < 0) SetSelectedItem(0);
}

void TabStrip::RemoveTab(int index) {
  CheckTab(index);
  tabs_.erase(tabs_.begin() + index);
  // Removing the last tab moves the selection back one, and removing the only tab leaves -1; no
  // Change or Click is raised.
  if (selected_ >= TabCount()) selected_ = TabCount() - 1;
  Changed(Property::Tabs);
}

void TabStrip::ClearTabs() {
  tabs_.clear();
  selected_ = -1;
  Changed(Property::Tabs);
}

const std::string& TabStrip::TabCaption(int index) const {
  CheckTab(index);
  return tabs_[index];
}

void TabStrip::SetTabCaption(int index, const std::string& caption) {
  CheckTab(index);
  tabs_[index] = caption;
  Changed(Property::Tabs);
}

void TabStrip::SetSelectedItem(int index) {
  CheckTab(index);
  // Nothing is raised when SetProperty reports false; -1 cannot be set here because CheckTab
  // raises for it.
  if (!SetProperty(selected_, index, Property::SelectedItem)) return;
  if (Change) Change();
  RaiseClick();
}

}  // namespace vb
