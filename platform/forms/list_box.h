#pragma once
// A list box, with one chosen row or several selected rows.

#include <string>

#include "platform/forms/list_control.h"

namespace vb {

class ListBox : public ListControl {
public:
  ListBox(Form& owner, std::string name, int index = -1) : ListControl(owner, std::move(name), index) {}

  // vbMultiSelectNone 0, Simple 1, Extended 2.
  int MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(int m) { SetProperty(multiSelect_, m, Property::MultiSelect); }
  // Without multi-select, Selected is the chosen row; with it, each row's own mark. A change raises Click.
  bool Selected(int row) const;
  void SetSelected(int row, bool on);
  int SelCount() const;
  // The chosen row's text.
  std::string Text() const { return List(listIndex_); }

  const char* Kind() const override { return "ListBox"; }
  void CopyDesign(const Control& from) override;

private:
  int multiSelect_ = 0;
};

}  // namespace vb
