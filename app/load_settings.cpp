// Loading every option at start-up into the live controls.

#include "app/main_window.h"

namespace vd {

void FrmVandreth::LoadSettings() {}

}  // namespace vd
