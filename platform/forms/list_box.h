#pragma once
// A list box, with one chosen row or several selected rows.

#include <string>
#include <vector>

#include "platform/forms/list_control.h"

namespace vb {

// How the user's click or arrow key selects in a list with extended selection: the row alone (a plain click or
// arrow), the row's mark turned over (Ctrl with a click), the focus moved without selecting (Ctrl with an arrow),
// or the rows from the anchor to the row (Shift).
enum class SelectGesture { Only, Toggle, FocusOnly, Range };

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

  // With multi-select: every row's mark and the row with the focus at once, as the face takes them from the
  // widget; one Click when anything changed.
  void SetSelection(const std::vector<bool>& marks, int focus);
  // The user's gesture on a row, as the platform's list applies it; one Click when anything changed. Without
  // multi-select every gesture chooses the row.
  void UserSelect(int row, SelectGesture gesture);

  const char* Kind() const override { return "ListBox"; }
  void CopyDesign(const Control& from) override;

private:
  int multiSelect_ = 0;
  int anchor_ = 0;  // where a Shift gesture's range starts: the row last selected alone or turned over
};

}  // namespace vb
