#pragma once
// The options other subsystems consult, read from the live Options window.

#include "app/window/option_boxes.h"

namespace vd {

class FrmVandreth;

// Whether the option's box is checked; false for a box that is not there.
bool OptionChecked(const FrmVandreth& main, OptionBox box);

bool AutoSaveOn(const FrmVandreth& main);
bool SoundsOn(const FrmVandreth& main);
// The players take the stored order when the week is saved, or when it is opened.
bool PositionsOnSave(const FrmVandreth& main);
bool PositionsOnOpen(const FrmVandreth& main);

}  // namespace vd
