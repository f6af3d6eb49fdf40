#pragma once
// Where the two programs that read the viewer files are installed: the settings ViewerProgram and
// PlayerSheetProgram (defaults in the home folder), and the player sheet program's place in the program folder.

#include <string>

namespace vd {

// The settings' values: "<home>/Vandreth Viewer/Vandreth Viewer.exe" and
// "<home>/Vandreth Player Sheet/Vandreth Player Sheet.exe" unless set.
std::string ViewerProgram();
std::string PlayerSheetProgram();
// The program folder's own "Vandreth Player Sheet.exe", looked for before the setting's.
std::string PlayerSheetInProgramFolder();

bool ViewerProgramThere();
// The viewer program to start: the setting's path when the file is there, else "".
std::string ViewerProgramToStart();
// In the program folder or at the setting's path.
bool PlayerSheetProgramThere();
// The player sheet program to start: the program folder's when it is there, else the setting's ("" when neither).
std::string PlayerSheetProgramToStart();

}  // namespace vd
