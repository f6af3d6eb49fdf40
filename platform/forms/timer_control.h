#pragma once
// A timer: while enabled with an interval above 0 it raises Timer every Interval milliseconds, through the host.

#include <functional>
#include <memory>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/host.h"

namespace vb {

class TimerControl : public Control {
public:
  TimerControl(Form& owner, std::string name, int index = -1);
  ~TimerControl() override;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Running() const { return ticker_ != nullptr; }

  // Raised on each tick.
  std::function<void()> Timer;
  // One tick: raises Timer when the timer is still enabled.
  void Tick();

  const char* Kind() const override { return "Timer"; }

protected:
  void PropertyWasSet(Property property) override;

private:
  void Restart();
  int interval_ = 0;
  std::unique_ptr<Ticker> ticker_;
};

}  // namespace vb
