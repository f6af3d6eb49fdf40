/*
 * Constructs the Options form under its name, holding the main window.
 */
#include "app/options_window.h"

#include "app/main_window.h"

namespace vd {

FrmOptions::FrmOptions(FrmVandreth& main) : vb::Form("FrmOptions"), main_(main) {}

}  // namespace vd
