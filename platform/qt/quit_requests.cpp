#include "platform/qt/quit_requests.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/user_input.h"
#include "platform/qt/handler_guard.h"

namespace vb::qt {

namespace {

constexpr int QuitSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int RetryMs = 200;

// The handler may touch nothing but these: the event loop does the rest.
int wakeFd = -1;
volatile std::sig_atomic_t lastSignal = 0;
struct sigaction formerActions[std::size(QuitSignals)];

void WakeTheLoop(int signal) {
  const int saved = errno;
  lastSignal = signal;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeFd, &one, sizeof one);
  errno = saved;
}

void DrainWakeUps() {
  std::uint64_t count = 0;
  [[maybe_unused]] const ssize_t read = ::read(wakeFd, &count, sizeof count);
}

// Ends the process as the signal would have ended it had the program not taken it.
[[noreturn]] void EndAsTheSignalDoes(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace

QuitRequests::QuitRequests(vb::Form& window, std::function<bool()> nothingToLose)
    : window_(window), nothingToLose_(std::move(nothingToLose)) {
  retry_.setInterval(RetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] { CloseWhenReachable(); });
#if QT_CONFIG(sessionmanager)
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& m) { SessionEnding(m); },
          Qt::DirectConnection);
#endif
  wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) return;  // the signals keep their default: they end the program at once
  wakeUps_ = new QSocketNotifier(wakeFd, QSocketNotifier::Read, this);
  connect(wakeUps_, &QSocketNotifier::activated, this, [this] { SignalArrived(); });
  struct sigaction action {};
  action.sa_handler = WakeTheLoop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(QuitSignals); ++i) sigaction(QuitSignals[i], &action, &formerActions[i]);
}

QuitRequests::~QuitRequests() {
  if (wakeFd < 0) return;
  for (std::size_t i = 0; i < std::size(QuitSignals); ++i) sigaction(QuitSignals[i], &formerActions[i], nullptr);
  delete wakeUps_;
  ::close(wakeFd);
  wakeFd = -1;
}

void QuitRequests::SignalArrived() {
  DrainWakeUps();
  pending_ = true;
  CloseWhenReachable();
}

// A closing already under way is the answer to this request too.
void QuitRequests::CloseWhenReachable() {
  if (!pending_ || closing_) {
    pending_ = false;
    retry_.stop();
    return;
  }
  if (!CanCloseNow()) {
    if (EndsAtOnce()) EndAsTheSignalDoes(lastSignal ? lastSignal : SIGTERM);
    if (!retry_.isActive()) retry_.start();
    return;
  }
  pending_ = false;
  retry_.stop();
  Close();
}

// Where the user's click on the close box would reach the window: no message box, modal window or pop-up menu in
// front of it, the window shown and enabled.
bool QuitRequests::CanCloseNow() const {
  return !QApplication::activeModalWidget() && !QApplication::activePopupWidget() && vb::UserCanReach(window_);
}

// Only while a message box or dialog waits for its answer: without one the program is at work, and is waited for.
bool QuitRequests::EndsAtOnce() const {
  return QApplication::activeModalWidget() && nothingToLose_ && nothingToLose_();
}

bool QuitRequests::Close() {
  closing_ = true;
  const bool closed = Guarded(&window_, [this] { return window_.Unload(vb::vbAppWindows); }, false);
  closing_ = false;
  return closed;
}

// Only an ending session lets the program ask its user; a checkpoint of the session allows no interaction and
// leaves the program running. A window that stays open (the user cancelled, or cannot reach it now) cancels the end.
void QuitRequests::SessionEnding(QSessionManager& manager) {
#if QT_CONFIG(sessionmanager)
  if (!manager.allowsInteraction()) return;
  const bool closed = !closing_ && CanCloseNow() && Close();
  if (!closed) manager.cancel();
  manager.release();
#else
  (void)manager;
#endif
}

}  // namespace vb::qt
