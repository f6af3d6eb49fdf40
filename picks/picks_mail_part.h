#pragma once
// Which of a saved e-mail's text parts holds a player's picks: one that names a team of the shown week, so that a
// short note beside the picks ("Picks attached. Good luck!") is not taken for them.

#include <functional>
#include <string>

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// True for a text in which a team of the shown week's games stands: its grid name anywhere, ignoring case, as the
// parser finds it, or one of its aliases (as the alias option allows) as a whole word. A short alias inside a word
// of a note ("Chi" in "machine") names no team. The aliases are read from the season when first needed.
std::function<bool(const std::string& text)> NamesAWeekTeam(WindowRoles<WeekGridRole, WeekStateRole> w);

}  // namespace vd
