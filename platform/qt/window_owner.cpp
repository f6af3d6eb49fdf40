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

}  // namespace vb::qt
