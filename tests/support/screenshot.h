#pragma once
// Grabs a shown window's face to a PNG under the build folder's screenshots/, for a person to look at.

#include <QPixmap>
#include <string>

namespace vb {
class Form;
}

namespace vb::test {

// Returns the grabbed picture; the file is screenshots/<name>.png. An unshown window gives a null picture.
QPixmap SaveScreenshot(vb::Form& form, const std::string& name);

}  // namespace vb::test
