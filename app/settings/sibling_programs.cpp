/*
 * Finds the two programs that read the viewer files. The settings give their paths, and a path
 * counts only when a file exists there. For the player sheet program, the copy in the program
 * folder wins over the setting's path.
 */
#include "app/settings/sibling_programs.h"

#include <string_view>

#include "app/settings/settings.h"
#include "platform/files/file_ops.h"
#include "platform/files/known_folders.h"

namespace vd {

namespace {
// The program's file name, as the setting's default ends.
constexpr std::string_view PlayerSheetFile = [] {
  constexpr std::string_view path = DefaultOf(Setting::PlayerSheetProgram);
  // Keeps only what follows the last slash. Without any slash, npos + 1 wraps to 0 and the whole
  // default is kept.
  return path.substr(path.rfind('/') + 1);
}();
}  // namespace

std::string ViewerProgram() { return ReadSetting(Setting::ViewerProgram); }

std::string PlayerSheetProgram() { return ReadSetting(Setting::PlayerSheetProgram); }

std::string PlayerSheetInProgramFolder() { return vb::ProgramFolder() + "/" + std::string(PlayerSheetFile); }

bool ViewerProgramThere() { return !ViewerProgramToStart().empty(); }

std::string ViewerProgramToStart() { return vb::FileExists(ViewerProgram()) ? ViewerProgram() : ""; }

bool PlayerSheetProgramThere() { return !PlayerSheetProgramToStart().empty(); }

std::string PlayerSheetProgramToStart() {
  // The program folder's copy is checked first, so a setting pointing elsewhere is used only when
  // that copy is absent.
  if (vb::FileExists(PlayerSheetInProgramFolder())) return PlayerSheetInProgramFolder();
  if (vb::FileExists(PlayerSheetProgram())) return PlayerSheetProgram();
  return "";
}

}  // namespace vd
