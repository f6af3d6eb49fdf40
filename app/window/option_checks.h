#pragma once
// The options other subsystems consult, read from the live Options window.

#include "app/window/option_boxes.h"

namespace vd {

struct WeekStateRole;

// Whether the option's box is checked; false for a box that is not there.
bool OptionChecked(const WeekStateRole& main, OptionBox box);

bool AutoSaveOn(const WeekStateRole& main);
bool SoundsOn(const WeekStateRole& main);
// The players take the stored order when the week is saved, or when it is opened.
bool PositionsOnSave(const WeekStateRole& main);
bool PositionsOnOpen(const WeekStateRole& main);

}  // namespace vd
