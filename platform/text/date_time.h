#pragma once
// Local date and time values, the clock they come from, and their Format ("mm/dd/yy", "yyyy", "hh:mm AM/PM").

#include <functional>
#include <string>
#include <string_view>

namespace vb {

struct DateTime {
  int Year = 1899, Month = 12, Day = 30;
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
  bool operator==(const DateTime&) const = default;
};

// The local time now; the window layer's host (and through it a test's clock) takes its place once installed.
DateTime Now();
using NowSource = std::function<DateTime()>;
void SetNowSource(NowSource source);  // an empty source restores the system clock

int Year(const DateTime& d);
int Month(const DateTime& d);
int Day(const DateTime& d);
int Weekday(const DateTime& d);  // 1 = Sunday, as vbSunday

// Tokens: d dd ddd dddd, m mm mmm mmmm (minutes after h or before s), yy yyyy, h hh, n nn, s ss, AM/PM am/pm A/P AMPM,
// "/" and ":" as themselves, quoted text and \x literals. Named: "Short Date", "Long Date", "Short Time", "Long Time",
// "General Date".
std::string Format(const DateTime& d, std::string_view pattern);

// The separator between the parts of a short date in the user's locale: "/" in the C locale, "." in German.
std::string DateSeparator();

}  // namespace vb
