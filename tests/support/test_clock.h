#pragma once
// Virtual time for tests: Pause advances it at once, timers tick by it, and chosen pauses deliver a key or run a
// step (Esc at the third pause of a long operation).

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/host.h"

namespace vb {
class Form;
}

namespace vb::test {

class TestClock {
public:
  explicit TestClock(DateTime start = DateTime{2024, 9, 8, 12, 0, 0, 0});
  ~TestClock();

  DateTime Now() const;
  void SetNow(const DateTime& t);
  // Moves time on, ticking every timer that falls due on the way, in order.
  void Advance(double seconds);

  // One Pause: counts it, moves time on, then runs what was scheduled for this pause.
  void Pause(double seconds);
  int Pauses() const { return pauses_; }
  double PausedSeconds() const { return pausedMs_ / 1000.0; }
  // At the nth pause (counted from 1), press the key in the form as the user would.
  void KeyAtPause(int n, Form& form, int keyCode);
  void AtPause(int n, std::function<void()> step);

  std::unique_ptr<Ticker> StartTicker(TimerControl& timer, int intervalMs);

private:
  struct Tick {
    TimerControl* timer;
    long long interval;
    long long due;
  };
  class VirtualTicker;
  long long nowMs_;
  long long pausedMs_ = 0;
  int pauses_ = 0;
  std::multimap<int, std::function<void()>> atPause_;
  std::shared_ptr<std::map<int, Tick>> ticks_ = std::make_shared<std::map<int, Tick>>();
  int nextTick_ = 0;
};

}  // namespace vb::test
