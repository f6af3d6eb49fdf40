/*
 * Keeps virtual time as milliseconds since the epoch, converted to and from DateTime on the civil
 * calendar. Timers register through StartTicker in a shared map keyed by id; Advance fires the due
 * entries in time order, and a VirtualTicker erases its entry when destroyed. Pause counts itself,
 * advances, then runs the steps AtPause queued under that count.
 */
#include "tests/support/test_clock.h"

#include <chrono>

#include "platform/forms/form.h"
#include "platform/forms/timer_control.h"
#include "platform/forms/user_input.h"

namespace vb::test {
namespace {
using namespace std::chrono;

long long ToMs(const DateTime& t) {
  // Days since the epoch plus the time of day; e.g. 1970-01-02 00:00:01.500 gives 86400000 + 1500
  // = 86401500.
  sys_days day = year_month_day{year{t.Year}, month{static_cast<unsigned>(t.Month)}, std::chrono::day{static_cast<unsigned>(t.Day)}};
  return duration_cast<milliseconds>(day.time_since_epoch()).count() +
         ((t.Hour * 60LL + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond;
}

DateTime FromMs(long long ms) {
  sys_time<milliseconds> tp{milliseconds{ms}};
  sys_days day = floor<days>(tp);
  year_month_day ymd{day};
  long long rest = (tp - day).count();
  return DateTime{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                  static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(rest / 3600000),
                  static_cast<int>(rest / 60000 % 60), static_cast<int>(rest / 1000 % 60), static_cast<int>(rest % 1000)};
}
}  // namespace

class TestClock::VirtualTicker : public Ticker {
public:
  VirtualTicker(std::weak_ptr<std::map<int, Tick>> ticks, int id) : ticks_(std::move(ticks)), id_(id) {}
  ~VirtualTicker() override {
    if (auto t = ticks_.lock()) t->erase(id_);
  }

private:
  std::weak_ptr<std::map<int, Tick>> ticks_;
  int id_;
};

TestClock::TestClock(DateTime start) : nowMs_(ToMs(start)) {}
TestClock::~TestClock() = default;

DateTime TestClock::Now() const { return FromMs(nowMs_); }
void TestClock::SetNow(const DateTime& t) { nowMs_ = ToMs(t); }

void TestClock::Advance(double seconds) {
  // Rounds to the nearest millisecond: 1.2345 s gives 1234.5 + 0.5, truncated to 1235 ms.
  long long target = nowMs_ + static_cast<long long>(seconds * 1000 + 0.5);
  for (;;) {
    auto next = ticks_->end();
    for (auto it = ticks_->begin(); it != ticks_->end(); ++it)
      if (it->second.due <= target && (next == ticks_->end() || it->second.due < next->second.due)) next = it;
    if (next == ticks_->end()) break;
    nowMs_ = next->second.due;
    // Rescheduled before Tick, since Tick may destroy this timer's ticker and erase the entry; the
    // next pass rescans from scratch.
    next->second.due += next->second.interval;
    next->second.timer->Tick();  // may stop or restart timers
  }
  nowMs_ = target;
}

void TestClock::Pause(double seconds) {
  ++pauses_;
  pausedMs_ += static_cast<long long>(seconds * 1000 + 0.5);
  Advance(seconds);
  auto [from, to] = atPause_.equal_range(pauses_);
  std::vector<std::function<void()>> steps;
  for (auto it = from; it != to; ++it) steps.push_back(it->second);
  // Erased before any of them runs, so a step that schedules or pauses again cannot make these run
  // twice.
  atPause_.erase(from, to);
  for (auto& s : steps) s();
}

void TestClock::KeyAtPause(int n, Form& form, int keyCode) {
  AtPause(n, [&form, keyCode] { UserKey(form, keyCode); });
}

void TestClock::AtPause(int n, std::function<void()> step) { atPause_.emplace(n, std::move(step)); }

std::unique_ptr<Ticker> TestClock::StartTicker(TimerControl& timer, int intervalMs) {
  int id = nextTick_++;
  (*ticks_)[id] = Tick{&timer, intervalMs, nowMs_ + intervalMs};
  return std::make_unique<VirtualTicker>(ticks_, id);
}

}  // namespace vb::test
