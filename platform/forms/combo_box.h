#pragma once
// A combo box: a drop-down list, with or without a text the user can edit; also the multi-column list kind.

#include <functional>
#include <string>

#include "platform/forms/list_control.h"

namespace vb {

class ComboBox : public ListControl {
public:
  ComboBox(Form& owner, std::string name, int index = -1) : ListControl(owner, std::move(name), index) {}

  // vbComboDropdown 0 (editable), vbComboSimple 1, vbComboDropdownList 2 (choose only).
  int Style() const { return style_; }
  void SetStyle(int s) { SetProperty(style_, s, Property::Style); }
  // The edit text, or the chosen row's text in a choose-only list. Setting it raises Change in an editable box;
  // in a choose-only list it chooses the row with that text (raising Click) and refuses any other text.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);
  int ListRows() const { return listRows_; }  // rows shown when dropped
  void SetListRows(int n) { SetProperty(listRows_, n, Property::ListRows); }
  bool Locked() const { return locked_; }
  void SetLocked(bool on) { SetProperty(locked_, on, Property::Locked); }

  // Drops the list down, as the user's click on the button does (raises DropButtonClick, then DropDown).
  void DropDownList();
  bool Dropped() const { return dropped_; }
  void CloseUp();

  std::function<void()> Change;
  std::function<void()> DropDown;
  std::function<void()> DropButtonClick;

  const char* Kind() const override { return "ComboBox"; }
  void CopyDesign(const Control& from) override;

protected:
  void SelectionMoved() override;
  void ItemsCleared() override;

private:
  std::string text_;
  int style_ = 0;
  int listRows_ = 8;
  bool locked_ = false;
  bool dropped_ = false;
};

}  // namespace vb
