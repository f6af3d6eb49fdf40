#pragma once
// A window manager on the tests' X display, as a desktop has one (openbox): started for a test and ended with it,
// and what it tells of the windows it manages.

#include <QProcess>
#include <QSize>
#include <cstdint>
#include <sys/types.h>
#include <vector>

namespace vb::test {

class WindowManager {
public:
  // Started on $DISPLAY; Manages() tells whether it came to manage the screen within 10 s.
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  bool Manages() const { return manages_; }

private:
  QProcess process_;
  bool manages_ = false;
};

// The managed windows from the bottom of the stack up (_NET_CLIENT_LIST_STACKING); empty without a manager.
std::vector<std::uint32_t> StackingOrder();
// The managed window that process `pid` shows (_NET_WM_PID); 0 while it shows none.
std::uint32_t WindowOfProcess(pid_t pid);
// A window's inside in pixels, its frame left out; empty for no window.
QSize WindowSize(std::uint32_t window);

}  // namespace vb::test
