#pragma once
// The row labels beside the grid light up under the pointer, with a tip and a tick; leaving them puts their text
// back to black.

#include <cstdint>

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// A lit label's text colour.
inline constexpr std::int32_t HoverColor = 0xE1FFFF;

// Labels 0 to 2, and the first lit one of the others, back to black text.
void RestoreLitRowLabels(WeekGridRole& w);
// FlexGrid_MouseMove and Form_MouseMove: the lit labels go dark while no auto-scroll runs.
void PointerLeftRowLabels(WeekGridRole& w);
// LblHiLite_MouseMove: the pointer over a label stops the auto-scroll and lights the label.
void PointerOverRowLabel(WindowRoles<WeekGridRole, WeekStateRole> w, int Index);

}  // namespace vd
