/*
 * Keeps a process-wide registry of window titles and their close functions behind one mutex,
 * created on first use. Registering hands out increasing tokens, and lookups compare titles with
 * SameText in token order. CloseWindowByTitle copies the close function out under the lock and
 * calls it after the lock is released.
 */
#include "platform/shell/window_titles.h"

#include <map>
#include <mutex>

#include "platform/text/search.h"

namespace vb {

namespace {

struct Window {
  std::string title;
  std::function<void()> close;
};

struct Windows {
  std::mutex mutex;
  WindowToken next = 1;
  std::map<WindowToken, Window> byToken;  // in registration order

  // Titles may repeat; the earliest registered match is returned.
  const Window* Find(std::string_view title) const {
    for (const auto& [token, w] : byToken) {
      if (SameText(w.title, title)) return &w;
    }
    return nullptr;
  }
};

Windows& TheWindows() {
  static Windows windows;
  return windows;
}

}  // namespace

WindowToken RegisterWindowTitle(std::string_view title, std::function<void()> close) {
  auto& windows = TheWindows();
  std::lock_guard lock(windows.mutex);
  // Tokens start at 1, so 0 is never issued.
  WindowToken token = windows.next++;
  windows.byToken.emplace(token, Window{std::string(title), std::move(close)});
  return token;
}

void UnregisterWindowTitle(WindowToken token) {
  auto& windows = TheWindows();
  std::lock_guard lock(windows.mutex);
  windows.byToken.erase(token);
}

bool FindWindowByTitle(std::string_view title) {
  auto& windows = TheWindows();
  std::lock_guard lock(windows.mutex);
  return windows.Find(title) != nullptr;
}

bool CloseWindowByTitle(std::string_view title) {
  std::function<void()> close;
  {
    auto& windows = TheWindows();
    std::lock_guard lock(windows.mutex);
    const Window* w = windows.Find(title);
    if (!w) return false;
    // The function is copied because it may unregister its window, which would erase the entry
    // that w points to.
    close = w->close;
  }
  if (close) close();
  return true;
}

}  // namespace vb
