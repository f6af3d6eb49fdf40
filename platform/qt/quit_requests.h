#pragma once
// Requests from outside to end the program: SIGTERM (a shut-down, a log-out), SIGHUP (its terminal gone), SIGINT
// (Ctrl+C) and the desktop session's end. Each closes the window as its close box would, asking first as it asks,
// from the event loop and only once the user could reach that close box. While a message box waits for its answer
// and ending would lose nothing (the start-up before anything is open), a signal ends the program at once, as it
// would without us.

#include <QObject>
#include <QTimer>
#include <functional>

class QSessionManager;
class QSocketNotifier;

namespace vb {
class Form;
}

namespace vb::qt {

// One lives at a time: it takes the three signals while it lives and hands them back to their former handlers after.
class QuitRequests : public QObject {
public:
  // nothingToLose tells when ending at once would lose nothing; without it every request waits for the window.
  explicit QuitRequests(vb::Form& window, std::function<bool()> nothingToLose = {});
  ~QuitRequests() override;
  QuitRequests(const QuitRequests&) = delete;
  QuitRequests& operator=(const QuitRequests&) = delete;

private:
  void SignalArrived();
  void CloseWhenReachable();
  bool CanCloseNow() const;
  bool EndsAtOnce() const;
  // True when the window closed.
  bool Close();
  void SessionEnding(QSessionManager& manager);

  vb::Form& window_;
  std::function<bool()> nothingToLose_;
  QSocketNotifier* wakeUps_ = nullptr;
  QTimer retry_;
  bool pending_ = false;
  bool closing_ = false;
};

}  // namespace vb::qt
