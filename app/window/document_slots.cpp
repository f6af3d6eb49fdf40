/*
 * Gives checked access to the ten document slots, and opens files in a slot with every failure
 * swallowed.
 */
#include "app/window/document_slots.h"

#include <string>

#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vd {

namespace {
// Index -1 or 10 throws ErrNoSuchElement before the array is touched.
void CheckIndex(int index) {
  if (index < 0 || index >= DocumentSlots::Count)
    throw vb::VbError(vb::ErrNoSuchElement, "Control array element '" + std::to_string(index) + "' doesn't exist");
}
}  // namespace

vb::DocumentSlot& DocumentSlots::operator()(int index) {
  CheckIndex(index);
  return slots_[static_cast<std::size_t>(index)];
}

const vb::DocumentSlot& DocumentSlots::operator()(int index) const {
  CheckIndex(index);
  return slots_[static_cast<std::size_t>(index)];
}

void OpenInSlot(vb::DocumentSlot& slot, std::string_view path) noexcept {
  // catch (...) drops every exception from Open, so callers never see a failure.
  try {
    slot.Open(path);
  } catch (...) {
    // viewing a document is optional: the slot is left empty
  }
}

}  // namespace vd
