#pragma once
// SheetMacro: the sheet's selection-change procedure that marks a game's winner and recounts every player, as VBA
// text for the grid-style and the player-sheet workbook, laid out far outside the code window's visible part.

#include <string>
#include <vector>

namespace vd {

struct MacroValues {
  std::string ProjectName;  // "Week" + n
  std::string Password;     // ProtectionPassword
};

// L: the last player column.
std::string GridStyleMacro(const MacroValues& values, int L);
// W: the sheet's column count; lastGameRow: 2G + 3.
std::string PlayerSheetMacro(const MacroValues& values, int W, int lastGameRow);

// The statements of each macro in order, without the padding.
std::vector<std::string> GridStyleStatements(const MacroValues& values, int L);
std::vector<std::string> PlayerSheetStatements(const MacroValues& values, int W, int lastGameRow);

}  // namespace vd
