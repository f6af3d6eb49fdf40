/*
 * Builds the lines of the help list the window shows under its buttons: instructions split by rule
 * lines, with the drive search root taken from the home folder.
 */
#include "picks/picks_help_list.h"

#include "platform/files/known_folders.h"

namespace vd {

namespace {

constexpr const char* Separator = "  _________________________________________________ ";

}  // namespace

std::string DriveSearchRoot() {
  const std::string home = vb::HomeFolder();
  // A home of "/" stays as it is; any other home gets one trailing slash, so "/home/user" gives
  // "/home/user/".
  return home == "/" ? home : home + "/";
}

// Each call builds a new list; the empty strings give a blank line before every section and one at
// the end.
std::vector<std::string> PicksHelpList() {
  return {"",
          "Choose the desired player and file then click 'Get Picks' or right",
          "click on a selected file to drag and drop it into the Grid.",
          Separator,
          "",
          "For multiple players, press and hold the shift or control key, then",
          "click on the desired files.  All current players with selected file",
          "names will have their picks inserted into the Grid.",
          Separator,
          "",
          "For all players with file names, select 'Player Named Files' in the",
          "'Get Picks For' box.  All current players with file names will have",
          "their picks inserted into the Grid.",
          Separator,
          "",
          "Double Click on a file to open it.",
          "Right Click on the file list for the options menu.",
          Separator,
          "",
          "Select 'Search For Picks' on the options menu to search for",
          "player named files on drive " + DriveSearchRoot(),
          Separator,
          "",
          "Check 'Look for Team Alias' to look for abbreviations and",
          "misspellings of the team and city names.",
          Separator,
          "",
          "Tie Breaker must be within brackets [ ] or parentheses ( ).",
          Separator,
          "",
          "Press Z to look for 0 point values in the Grid.",
          "Press B to look for blank picks in the Grid.",
          "Press X to look for both.",
          ""};
}

}  // namespace vd
