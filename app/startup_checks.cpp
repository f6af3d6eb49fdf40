/*
 * Answers the start-up's refusal checks from the screen, the program folder and the environment.
 * The screen size is turned from twips into pixels and compared as text, the folder is refused
 * when it holds only slashes, and the single-instance lock is claimed on the program folder. Two
 * environment variables control the forms library failure and where carried files are found.
 */
#include "app/startup_checks.h"

#include <cmath>
#include <cstdlib>

#include "platform/files/known_folders.h"
#include "platform/forms/services.h"
#include "platform/shell/single_instance.h"
#include "platform/text/search.h"
#include "platform/vb_error.h"

namespace vd {
namespace {

// Rounds to the nearest pixel; a scale of zero or less gives back the twips unchanged. Example:
// 9600 twips at 15 twips per pixel gives 640.
int Pixels(int twips, double twipsPerPixel) {
  return twipsPerPixel > 0 ? static_cast<int>(std::lround(twips / twipsPerPixel)) : twips;
}

// An unset variable reads as empty, so callers can compare or test for empty without a null check.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

std::string ScreenSizeText() {
  return std::to_string(Pixels(vb::Screen.Width(), vb::Screen.TwipsPerPixelX())) + " x " +
         std::to_string(Pixels(vb::Screen.Height(), vb::Screen.TwipsPerPixelY()));
}

// Only the exact text "640 x 480" is refused; any other size passes.
bool ScreenRefused() { return vb::SameText(ScreenSizeText(), "640 x 480"); }

// A drive root has a path of three characters at most; here only "/" is a root.
bool ProgramFolderRefused(const std::string& programFolder) {
  // Also true for an empty string, since find_first_not_of then finds nothing.
  return programFolder.find_first_not_of('/') == std::string::npos;
}

bool AnotherInstanceRuns() { return !vb::ClaimSingleInstance(vb::ProgramFolder()); }

void LoadFormsLibrary() {
  if (Env("VANDRETH_NO_FORMS2") == "1") throw vb::VbError(7, "Out of memory");
}

bool IsFormsLibraryFailure(const std::string& description) {
  // InStr gives a 1-based position and 0 when the text is absent; the text compare ignores case.
  return vb::InStr(1, description, "out of mem", vb::vbTextCompare) > 0;
}

std::string CarriedResource(const std::string& name) {
  const std::string configured = Env("VANDRETH_RESOURCE_DIR");
  // A variable that is set but empty counts as unset, because Env returns empty for both.
  return (configured.empty() ? vb::ProgramFolder() + "/resources" : configured) + "/" + name;
}

}  // namespace vd
