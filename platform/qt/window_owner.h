#pragma once
// Keeping a top-level window above another without making it a child (a child would follow its owner's disabled
// state and go with it), and a shown window's place above the others changed where it stands.

#include <Qt>

class QWidget;

namespace vb::qt {

// The window system keeps `window` above `owner`'s window; none lets it go. Both native windows are made first.
void KeepAboveOwner(QWidget& window, QWidget* owner);

// When the new flags differ from the shown window's only in staying on top, the window system is told so for the
// window as it stands and true is returned; false leaves the change to QWidget::setWindowFlags, which would make a
// new native window, shown anew and activated, so that a window shown meanwhile came up behind it.
bool ChangeStaysOnTopInPlace(QWidget& window, Qt::WindowFlags flags);

}  // namespace vb::qt
