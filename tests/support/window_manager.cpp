/*
 * Starts openbox as a child process and polls, over a short-lived XCB connection of the test's
 * own, until the root window shows the EWMH check property that a managing window manager sets.
 * The free functions each open such a connection and read EWMH properties: the stacking list from
 * the root, a window's _NET_WM_PID, and its geometry.
 */
#include "tests/support/window_manager.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace vb::test {
namespace {

// A connection of the test's own: the one Qt holds is the program's.
class Display {
public:
  Display() : c_(xcb_connect(nullptr, nullptr)) {
    // On a failed connection root_ stays NONE, so Open is false and every read returns empty.
    if (xcb_connection_has_error(c_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  }
  ~Display() { xcb_disconnect(c_); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  bool Open() const { return root_ != XCB_WINDOW_NONE; }
  xcb_window_t Root() const { return root_; }
  xcb_connection_t* Connection() const { return c_; }

  // A property of 32-bit items; empty when the window lacks it.
  std::vector<std::uint32_t> Items(xcb_window_t window, const char* property, xcb_atom_t type) const {
    if (!Open()) return {};
    // The length is counted in 32-bit units, so at most 65536 items are read.
    const auto cookie = xcb_get_property(c_, 0, window, Atom(property), type, 0, 1 << 16);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c_, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, hence the division by four.
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
  }

private:
  xcb_atom_t Atom(const char* name) const {
    const auto cookie = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c_, cookie, nullptr), &std::free);
    // Interned without only_if_exists, so a missing atom is created; NONE comes back only when the
    // request fails.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
};

bool ManagerAnswers() {
  const Display display;
  return !display.Items(display.Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

}  // namespace

WindowManager::WindowManager() {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start("openbox", {"--sm-disable"});
  if (!process_.waitForStarted(10000)) return;
  // Polls every 20 ms for up to 10 s; manages_ stays false if openbox never starts or never sets
  // the check property.
  for (QDeadlineTimer deadline(10000); !manages_ && !deadline.hasExpired(); QThread::msleep(20))
    manages_ = ManagerAnswers();
}

WindowManager::~WindowManager() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  // Asks it to end first, and kills it only if it has not ended within 5 s.
  if (!process_.waitForFinished(5000)) process_.kill(), process_.waitForFinished(5000);
}

std::vector<std::uint32_t> StackingOrder() {
  const Display display;
  return display.Items(display.Root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

std::uint32_t WindowOfProcess(pid_t pid) {
  const Display display;
  for (std::uint32_t window : StackingOrder())
    if (display.Items(window, "_NET_WM_PID", XCB_ATOM_CARDINAL) == std::vector<std::uint32_t>{std::uint32_t(pid)})
      return window;
  return 0;
}

QSize WindowSize(std::uint32_t window) {
  const Display display;
  if (!display.Open() || !window) return {};
  const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
      xcb_get_geometry_reply(display.Connection(), xcb_get_geometry(display.Connection(), window), nullptr),
      &std::free);
  return reply ? QSize(reply->width, reply->height) : QSize();
}

}  // namespace vb::test
