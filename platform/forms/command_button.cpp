/*
 * Counts running Click handlers and keeps one Default and one Cancel button per window: setting
 * one clears the others, found by scanning the window's controls for the first match.
 */
#include "platform/forms/command_button.h"

#include "platform/forms/form.h"

namespace vb {
namespace {
template <class Pred>
CommandButton* FindButton(const Form& form, Pred pred) {
  for (Control* c : form.Controls())
    if (auto* b = dynamic_cast<CommandButton*>(c); b && pred(*b)) return b;
  return nullptr;
}
}  // namespace

void CommandButton::RaiseClick() {
  // The guard decrements running_ when the click returns or throws. Running() is true only while a
  // handler is in progress; nested clicks count twice.
  struct Done {
    int& running;
    ~Done() { --running; }
  } done{++running_};
  StandardEvents::RaiseClick();
}

void CommandButton::SetDefault(bool on) {
  // Searches again after each clear until no other Default button is left.
  if (on)
    while (CommandButton* other = FindButton(Parent(), [this](auto& b) { return &b != this && b.Default(); }))
      other->SetDefault(false);
  SetProperty(default_, on, Property::Default);
}

void CommandButton::SetCancel(bool on) {
  if (on)
    while (CommandButton* other = FindButton(Parent(), [this](auto& b) { return &b != this && b.Cancel(); }))
      other->SetCancel(false);
  SetProperty(cancel_, on, Property::Cancel);
}

void CommandButton::CopyDesign(const Control& from) {
  Control::CopyDesign(from);
  if (auto* b = dynamic_cast<const CommandButton*>(&from)) {
    caption_ = b->caption_;
    picture_ = b->picture_;
    style_ = b->style_;
  }
}

CommandButton* DefaultButton(const Form& form) {
  return FindButton(form, [](auto& b) { return b.Default(); });
}

CommandButton* CancelButton(const Form& form) {
  return FindButton(form, [](auto& b) { return b.Cancel(); });
}

}  // namespace vb
