#pragma once
// A tab strip: a row of captioned tabs, one of them selected; the pages are frames the program shows and hides.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class TabStrip : public Control, public StandardEvents {
public:
  TabStrip(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  int TabCount() const { return static_cast<int>(tabs_.size()); }
  void AddTab(const std::string& caption);
  void RemoveTab(int index);
  void ClearTabs();
  const std::string& TabCaption(int index) const;
  void SetTabCaption(int index, const std::string& caption);

  // The selected tab's index, -1 without tabs. Selecting another tab raises Change, then Click.
  int SelectedItem() const { return selected_; }
  void SetSelectedItem(int index);
  int Value() const { return selected_; }
  void SetValue(int index) { SetSelectedItem(index); }

  std::function<void()> Change;

  bool CanFocus() const override { return true; }
  const char* Kind() const override { return "TabStrip"; }

private:
  void CheckTab(int index) const;
  std::vector<std::string> tabs_;
  int selected_ = -1;
};

}  // namespace vb
