/*
 * Passes the platform statements straight to host(); Timer and Date are derived from host().Now().
 */
#include "platform/forms/services.h"

namespace vb {

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  return host().MsgBox(prompt, buttons, title);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def) {
  return host().InputBox(prompt, title, def);
}

void Beep() { host().Beep(); }
void Pause(double seconds) { host().Pause(seconds); }
void DoEvents() { host().DoEvents(); }

double Timer() {
  DateTime t = host().Now();
  // For example, 01:02:03.500 gives 3600 + 120 + 3 + 0.5 = 3723.5.
  return t.Hour * 3600.0 + t.Minute * 60.0 + t.Second + t.Millisecond / 1000.0;
}


DateTime Date() {
  DateTime t = host().Now();
  return DateTime{t.Year, t.Month, t.Day, 0, 0, 0, 0};
}

}  // namespace vb
