#include "platform/qt/window_owner.h"

#include <QWidget>
#include <QWindow>

namespace vb::qt {

void KeepAboveOwner(QWidget& window, QWidget* owner) {
  // The native windows must exist before one can be the other's transient parent.
  window.winId();
  if (owner) owner->winId();
  if (QWindow* mine = window.windowHandle()) mine->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

bool ChangeStaysOnTopInPlace(QWidget& window, Qt::WindowFlags flags) {
  QWindow* handle = window.windowHandle();
  if (!handle || !window.isVisible() || (window.windowFlags() ^ flags) != Qt::WindowStaysOnTopHint) return false;
  window.overrideWindowFlags(flags);
  handle->setFlags(flags);
  return true;
}

}  // namespace vb::qt
