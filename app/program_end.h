#pragma once
// The closing of the season when the main window goes. The full shut-down (saving a changed week, the players'
// marks, the field order) is the File menu's.

namespace vd {

class FrmVandreth;

// The season closed and left compacted with a fresh backup copy, then the program's End. Any failure ends the
// program silently, leaving the season file as it is at that moment.
void CloseSeasonAtExit(FrmVandreth& w);

}  // namespace vd
