/*
 * Copies the carried display font into the fonts folder when no file of that name is there, marks
 * the copy archive, and ends quietly on any exception.
 */
#include "app/display_font.h"

#include "app/startup_checks.h"
#include "platform/files/file_ops.h"
#include "platform/files/known_folders.h"

namespace vd {

void InstallDisplayFont() noexcept {
  try {
    const std::string target = vb::FontsFolder() + "/" + DisplayFontFile;
    if (vb::FileExists(target)) return;
    vb::FileCopy(CarriedResource(DisplayFontFile), target);
    vb::SetAttr(target, vb::vbArchive);
  } catch (...) {
  }
}

}  // namespace vd
