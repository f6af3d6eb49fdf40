#pragma once
// What the program refuses to start on: a 640 x 480 screen, a program folder at the file system's root, a second
// running instance; and whether the forms library of the totals list and the option tabs can be loaded.

#include <string>

namespace vd {

// The screen's size in pixels as "<width> x <height>".
std::string ScreenSizeText();
bool ScreenRefused();
bool ProgramFolderRefused(const std::string& programFolder);
// Claims the program folder's instance lock; true when another instance holds it.
bool AnotherInstanceRuns();

// The carried setup package of the forms library, in the program's resources.
inline constexpr const char* FormsSetupPackage = "FM2PASTE.EXE";
// Raises error 7 "Out of memory", the way a forms library that cannot be loaded shows itself, when it cannot.
// Our forms are built in, so only $VANDRETH_NO_FORMS2=1 (set by tests) makes it fail.
void LoadFormsLibrary();
// The failure of LoadFormsLibrary, told by its description as the splash window tells it.
bool IsFormsLibraryFailure(const std::string& description);

// A file the program carries: $VANDRETH_RESOURCE_DIR/<name> when set, else <program folder>/resources/<name>.
std::string CarriedResource(const std::string& name);

}  // namespace vd
