#pragma once
// Where the Windows folders are on Linux: the program folder, the Windows, system and fonts folders, the drive root,
// and the home folder.

#include <string>

namespace vb {

// The executable's folder, or $VANDRETH_PROGRAM_DIR. No trailing slash.
std::string ProgramFolder();

// Per-user stand-ins, each made on first use and each overridable for tests:
//   WindowsFolder  $VANDRETH_WINDOWS_DIR  else $XDG_DATA_HOME/vandreth/windows
//   SystemFolder   $VANDRETH_SYSTEM_DIR   else $XDG_DATA_HOME/vandreth/system
//   FontsFolder    $VANDRETH_FONTS_DIR    else $XDG_DATA_HOME/fonts (where fontconfig looks)
//   DriveRoot      $VANDRETH_DRIVE_ROOT   else $XDG_DATA_HOME/vandreth/root
// with $XDG_DATA_HOME defaulting to ~/.local/share. No trailing slash, except DriveRoot, which ends in "/" as
// "C:\" ends in a backslash, so that DriveRoot() + "Vdrkeep.bck" names a file in it.
std::string WindowsFolder();
std::string SystemFolder();
std::string FontsFolder();
std::string DriveRoot();

// The user's home folder: $VANDRETH_HOME_DIR (for tests), else $HOME. No trailing slash.
std::string HomeFolder();

// A desktop session gives each user a private runtime folder in $XDG_RUNTIME_DIR; without one (a bare login, a
// CI machine) this makes <temporary folder>/runtime-<uid>, private to the user, and points the variable at it.
// Call before the window system starts.
void EnsureRuntimeFolder();

}  // namespace vb
