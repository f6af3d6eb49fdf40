#pragma once
// A menu item: a title in the menu bar, an item of a menu, a separator ("-"), or the title of a pop-up menu.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace vb {

class Menu : public Control {
public:
  Menu(Form& owner, std::string name, Menu* parent = nullptr);
  Menu(Form& owner, std::string name, int index, Menu* parent);
  ~Menu() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Checked() const { return checked_; }
  void SetChecked(bool on);
  bool IsSeparator() const { return caption_ == "-"; }

  Menu* ParentMenu() const { return parent_; }
  // The items of this menu in their order, hidden ones included.
  const std::vector<Menu*>& Items() const { return items_; }

  std::function<void()> Click;
  void RaiseClick() {
    if (Click) Click();
  }

  const char* Kind() const override { return "Menu"; }
  // A loaded member copies caption and check mark, stays visible, and follows its array's last member.
  void CopyDesign(const Control& from) override;

private:
  void Detach();
  std::string caption_;
  bool checked_ = false;
  Menu* parent_;
  std::vector<Menu*> items_;
};

}  // namespace vb
