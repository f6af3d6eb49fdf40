#pragma once
// Grabs a shown window's face, or an area of the screen, to a PNG under the build folder's screenshots/, for a person
// to look at.

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <string>

namespace vb {
class Form;
}

namespace vb::test {

// Returns the grabbed picture; the file is screenshots/<name>.png. An unshown window gives a null picture.
QPixmap SaveScreenshot(vb::Form& form, const std::string& name);
// The screen's area as it shows after a moment, with every window that lies there, saved the same way.
QImage SaveScreenArea(const QRect& area, const std::string& name, int settleMs = 100);

}  // namespace vb::test
