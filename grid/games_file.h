#pragma once
// The games list of the shown week, Week<n>.txt in the season folder: the week's games in pairs, visitors above
// their homes, then the tie-breaker game with a box for the players' guess, laid out in print zones.

#include <string>
#include <vector>

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vb {
class FlexGrid;
}

namespace vd {

// The file's lines (each written with CR LF) for the grid's games and the week-list text.
std::vector<std::string> GamesFileLines(const vb::FlexGrid& grid, const std::string& weekText);

// Week<n>.txt in the shown season's folder, n the number at the end of the week-list text.
std::string GamesFilePath(const WeekStateRole& w);

// Writes the shown week's games list over any earlier one; raises the file's error.
void WriteGamesFile(WindowRoles<WeekGridRole, WeekStateRole> w);

}  // namespace vd
