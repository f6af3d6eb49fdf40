#include "platform/forms/headless_host.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/forms/form.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vb {

int HeadlessHost::MsgBox(const std::string& prompt, int, const std::string& title) {
  throw VbError(0, "No window system to show the message \"" + prompt + "\" (" + title + ")");
}

std::string HeadlessHost::InputBox(const std::string& prompt, const std::string&, const std::string&) {
  throw VbError(0, "No window system to ask \"" + prompt + "\"");
}

void HeadlessHost::Pause(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

DateTime HeadlessHost::SystemNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms)};
}

DateTime HeadlessHost::Now() { return SystemNow(); }

// About the width of an average character of a sans face: half the em.
int HeadlessHost::TextWidth(const std::string& text, const FontSpec& font) {
  return static_cast<int>(Len(text) * font.Size * 20 * 0.5);
}

int HeadlessHost::TextHeight(const std::string&, const FontSpec& font) {
  return static_cast<int>(font.Size * 20 * 1.2);
}

void HeadlessHost::RunModal(Form& form) {
  // Nothing can close the window but code already running inside it; a modal show returns at once.
  (void)form;
}

std::unique_ptr<Ticker> HeadlessHost::StartTicker(TimerControl&, int) { return std::make_unique<Ticker>(); }

}  // namespace vb
