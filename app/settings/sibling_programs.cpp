#include "app/settings/sibling_programs.h"

#include "app/settings/settings.h"
#include "platform/files/file_ops.h"
#include "platform/files/known_folders.h"

namespace vd {

namespace {
constexpr const char* PlayerSheetFile = "Vandreth Player Sheet.exe";
}  // namespace

std::string ViewerProgram() {
  return ReadSetting("ViewerProgram", vb::HomeFolder() + "/Vandreth Viewer/Vandreth Viewer.exe");
}

std::string PlayerSheetProgram() {
  return ReadSetting("PlayerSheetProgram", vb::HomeFolder() + "/Vandreth Player Sheet/" + PlayerSheetFile);
}

std::string PlayerSheetInProgramFolder() { return vb::ProgramFolder() + "/" + PlayerSheetFile; }

bool ViewerProgramThere() { return !ViewerProgramToStart().empty(); }

std::string ViewerProgramToStart() { return vb::FileExists(ViewerProgram()) ? ViewerProgram() : ""; }

bool PlayerSheetProgramThere() { return !PlayerSheetProgramToStart().empty(); }

std::string PlayerSheetProgramToStart() {
  if (vb::FileExists(PlayerSheetInProgramFolder())) return PlayerSheetInProgramFolder();
  if (vb::FileExists(PlayerSheetProgram())) return PlayerSheetProgram();
  return "";
}

}  // namespace vd
