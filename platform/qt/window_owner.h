#pragma once
// Keeping a top-level window above another without making it a child (a child would follow its owner's disabled
// state and go with it).

class QWidget;

namespace vb::qt {

// The window system keeps `window` above `owner`'s window; none lets it go. Both native windows are made first.
void KeepAboveOwner(QWidget& window, QWidget* owner);

}  // namespace vb::qt
