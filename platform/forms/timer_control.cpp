#include "platform/forms/timer_control.h"

#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

TimerControl::TimerControl(Form& owner, std::string name, int index) : Control(owner, std::move(name), index) {
  SetVisible(false);
}

TimerControl::~TimerControl() = default;

void TimerControl::SetInterval(int ms) {
  if (ms < 0 || ms > 65535) Raise(ErrInvalidPropertyValue);
  if (interval_ == ms) return;
  interval_ = ms;
  Restart();
}

void TimerControl::PropertyWasSet(Property property) {
  if (property == Property::Enabled) Restart();
}

// A changed interval or switch starts the count afresh, as the platform's timer does.
void TimerControl::Restart() {
  ticker_.reset();
  if (Enabled() && interval_ > 0) ticker_ = host().StartTicker(*this, interval_);
}

void TimerControl::Tick() {
  if (Enabled() && interval_ > 0 && Timer) Timer();
}

}  // namespace vb
