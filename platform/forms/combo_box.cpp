/*
 * Keeps the edit text in step with the list: the chosen row's text replaces it and clearing the
 * list empties it. DropDownList raises DropButtonClick, then DropDown.
 */
#include "platform/forms/combo_box.h"

#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

void ComboBox::SetText(const std::string& t) {
  // A choose-only list selects the first row with equal text. An empty text with no match is
  // ignored; any other text throws.
  if (style_ == 2) {
    for (int i = 0; i < ListCount(); ++i)
      if (List(i) == t) {
        SetListIndex(i);
        return;
      }
    if (t.empty()) return;
    throw VbError(ErrReadOnlyProperty, "'Text' property is read-only");
  }
  if (text_ == t) return;
  text_ = t;
  Changed(Property::Text);
  if (Change) Change();
}

void ComboBox::SelectionMoved() {
  // With no row chosen, an editable box keeps its typed text and a choose-only list shows empty.
  text_ = listIndex_ >= 0 ? List(listIndex_) : (style_ == 2 ? "" : text_);
  Changed(Property::Text);
}

// Clearing the list clears the edit text as well, as the platform's combo box does.
void ComboBox::ItemsCleared() {
  if (text_.empty()) return;
  text_.clear();
  Changed(Property::Text);
}

void ComboBox::DropDownList() {
  if (DropButtonClick) DropButtonClick();
  dropped_ = true;
  Changed(Property::Dropped);
  if (DropDown) DropDown();
}

void ComboBox::CloseUp() {
  if (!dropped_) return;
  dropped_ = false;
  Changed(Property::Dropped);
}

void ComboBox::CopyDesign(const Control& from) {
  ListControl::CopyDesign(from);
  if (auto* c = dynamic_cast<const ComboBox*>(&from)) {
    style_ = c->style_;
    listRows_ = c->listRows_;
    locked_ = c->locked_;
  }
}

}  // namespace vb
