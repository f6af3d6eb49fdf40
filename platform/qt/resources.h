#pragma once
// Pictures named by the model (a resource name) found as files: the name itself, or under the resource folders.

#include <QPixmap>
#include <string>

namespace vb::qt {

// Looks in $VANDRETH_RESOURCE_DIR, then "resources" beside the executable; a null pixmap when not found.
QPixmap ResourcePixmap(const std::string& name);

}  // namespace vb::qt
