#include "app/window/option_checks.h"

#include <algorithm>

#include "app/window/main_window.h"
#include "app/window/options_window.h"
#include "platform/forms/constants.h"

namespace vd {

bool OptionChecked(const FrmVandreth& main, int index) {
  const auto& boxes = main.options().ChkOpt;
  return boxes.Exists(index) && boxes(index).Value() == vb::vbChecked;
}

bool OptionChecked(const FrmVandreth& main, std::string_view key) {
  const auto at = std::find(OptionBoxKeys.begin(), OptionBoxKeys.end(), key);
  return at != OptionBoxKeys.end() && OptionChecked(main, static_cast<int>(at - OptionBoxKeys.begin()));
}

bool AutoSaveOn(const FrmVandreth& main) { return OptionChecked(main, 0); }
bool SoundsOn(const FrmVandreth& main) { return OptionChecked(main, 3); }

}  // namespace vd
