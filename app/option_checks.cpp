/*
 * Reads the checkboxes of the Options window held by the main window; a box that does not exist
 * counts as unchecked.
 */
#include "app/option_checks.h"

#include "app/main_window.h"
#include "app/options_window.h"
#include "platform/forms/constants.h"

namespace vd {

namespace {
bool Checked(const FrmVandreth& main, int index) {
  const auto& boxes = main.Options().ChkOpt;
  return boxes.Exists(index) && boxes(index).Value() == vb::vbChecked;
}
}  // namespace

bool AutoSaveOn(const FrmVandreth& main) { return Checked(main, 0); }
bool SoundsOn(const FrmVandreth& main) { return Checked(main, 3); }

}  // namespace vd
