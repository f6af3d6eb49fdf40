#pragma once
// Pictures named by the model (a resource name) found as files: the name itself, or under the resource folders; and
// the program's icon found there.

#include <QIcon>
#include <QPixmap>
#include <string>

namespace vb::qt {

// Looks in $VANDRETH_RESOURCE_DIR, then "resources" beside the executable; a null pixmap when not found. The
// picture comes grown from its 96-DPI drawing to the screen's DPI.
QPixmap ResourcePixmap(const std::string& name);
// The program's icon: every program_icon_<size>.png of the first resource folder that has them; null without.
QIcon ProgramIcon();
// How much larger than drawn a picture shows: the screen's DPI over 96, as for the windows.
double PictureScale();

}  // namespace vb::qt
