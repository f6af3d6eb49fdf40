/*
 * Gives the current local time, and formats a DateTime with a VB-style pattern. Now uses the
 * installed source when there is one, otherwise the system clock. Format expands a named pattern,
 * splits it into tokens, and switches every hour to 12-hour form if any AM/PM token appears. Each
 * "m" run is read as minutes or month by looking at its neighbouring letter runs. DateSeparator
 * reads its character from the C library's locale date pattern.
 */
#include "platform/text/date_time.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <langinfo.h>
#include <vector>

#include "platform/text/search.h"

namespace vb {

namespace {

// The function-local static exists before its first use; it stays empty until SetNowSource
// installs a source.
NowSource& Source() {
  static NowSource source;
  return source;
}

DateTime SystemNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  // localtime_r fills a caller-owned tm. tm_year counts from 1900 and tm_mon from 0, hence the
  // offsets; Millisecond stays 0.
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Pads with zeros to the width but never cuts: Padded(7, 2) gives "07" and Padded(2024, 2) gives
// "2024".
std::string Padded(int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

// One piece of a date pattern: a run of one letter ("mm"), an AM/PM marker, or literal text.
struct Token {
  enum Kind { Letters, AmPm, Literal } kind;
  std::string text;
};

bool StartsWithNoCase(std::string_view s, std::size_t i, std::string_view word) {
  return s.size() - i >= word.size() && SameText(s.substr(i, word.size()), word);
}

// Letter runs are stored in lower case, so "MM" and "mm" are the same token.
std::vector<Token> Tokenize(std::string_view p) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < p.size();) {
    char c = p[i];
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A quote with no closing quote takes the rest of the pattern as literal text. In that case
    // end + 1 passes the size and the loop ends.
    if (c == '"') {
      std::size_t end = p.find('"', i + 1);
      if (end == std::string_view::npos) end = p.size();
      tokens.push_back({Token::Literal, std::string(p.substr(i + 1, end - i - 1))});
      i = end + 1;
    } else if (c == '\\' && i + 1 < p.size()) {
      tokens.push_back({Token::Literal, std::string(1, p[i + 1])});
      i += 2;
    } else if (StartsWithNoCase(p, i, "AM/PM") || StartsWithNoCase(p, i, "AMPM")) {
      std::size_t n = StartsWithNoCase(p, i, "AM/PM") ? 5 : 4;
      tokens.push_back({Token::AmPm, std::string(p.substr(i, n))});
      i += n;
    } else if (StartsWithNoCase(p, i, "A/P")) {
      tokens.push_back({Token::AmPm, std::string(p.substr(i, 3))});
      i += 3;
    } else if (lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 'n' || lower == 's') {
      std::size_t j = i;
      while (j < p.size() && std::tolower(static_cast<unsigned char>(p[j])) == lower) ++j;
      tokens.push_back({Token::Letters, std::string(j - i, lower)});
      i = j;
    } else {
      tokens.push_back({Token::Literal, std::string(1, c)});
      ++i;
    }
  }
  return tokens;
}

bool IsLetters(const Token& t, char letter) { return t.kind == Token::Letters && t.text[0] == letter; }

// "m" means minutes right after an hour or right before a second.
bool MeansMinutes(const std::vector<Token>& tokens, std::size_t k) {
  // Only the nearest letter run before the token counts: in "h:s:m" it is "s", so the hour does
  // not make this "m" minutes.
  for (std::size_t j = k; j-- > 0;) {
    if (tokens[j].kind == Token::Letters) {
      if (IsLetters(tokens[j], 'h')) return true;
      break;
    }
  }
  // The first letter run after the token decides. In "mm/dd" that run is "dd", so "mm" means the
  // month.
  for (std::size_t j = k + 1; j < tokens.size(); ++j) {
    if (tokens[j].kind == Token::Letters) return IsLetters(tokens[j], 's');
  }
  return false;
}

std::string AmPmText(const std::string& marker, int hour) {
  bool pm = hour >= 12;
  // With hour 13, "A/P" gives "P" and "a/p" gives "p".
  if (marker.size() == 3) return std::string(1, pm ? marker[2] : marker[0]);  // "A/P" keeps its case
  bool lower = std::islower(static_cast<unsigned char>(marker[0])) != 0;
  if (lower) return pm ? "pm" : "am";
  return pm ? "PM" : "AM";
}

int DayOfYear(const DateTime& d) {
  using namespace std::chrono;
  // The difference in days from January 1, plus one: February 1 gives 32.
  auto date = sys_days(year(d.Year) / d.Month / d.Day);
  auto first = sys_days(year(d.Year) / January / 1);
  return static_cast<int>((date - first).count()) + 1;
}

std::string Letters(const DateTime& d, const std::string& run, bool minutes, bool twelveHour) {
  std::size_t n = run.size();
  // Hour 0 gives 12 and hour 13 gives 1.
  int hour12 = d.Hour % 12 == 0 ? 12 : d.Hour % 12;
  switch (run[0]) {
    case 'd':
      if (n == 1) return std::to_string(d.Day);
      if (n == 2) return Padded(d.Day, 2);
      if (n == 3) return std::string(kDays[Weekday(d) - 1]).substr(0, 3);
      return kDays[Weekday(d) - 1];
    case 'm':
      if (minutes) return n == 1 ? std::to_string(d.Minute) : Padded(d.Minute, 2);
      if (n == 1) return std::to_string(d.Month);
      if (n == 2) return Padded(d.Month, 2);
      if (n == 3) return std::string(kMonths[d.Month - 1]).substr(0, 3);
      return kMonths[d.Month - 1];
    case 'y':
      // A single "y" shows the day of the year, "yy" the last two digits of the year, and three or
      // more y's the four-digit year.
      if (n == 1) return std::to_string(DayOfYear(d));
      if (n == 2) return Padded(d.Year % 100, 2);
      return Padded(d.Year, 4);
    case 'h': {
      int h = twelveHour ? hour12 : d.Hour;
      return n == 1 ? std::to_string(h) : Padded(h, 2);
    }
    case 'n': return n == 1 ? std::to_string(d.Minute) : Padded(d.Minute, 2);
    default: return n == 1 ? std::to_string(d.Second) : Padded(d.Second, 2);
  }
}

std::string NamedPattern(std::string_view pattern) {
  if (SameText(pattern, "Short Date")) return "m/d/yyyy";
  if (SameText(pattern, "Long Date")) return "dddd, mmmm d, yyyy";
  if (SameText(pattern, "Short Time")) return "hh:nn";
  if (SameText(pattern, "Long Time")) return "h:nn:ss AM/PM";
  // An empty pattern is formatted as General Date.
  if (SameText(pattern, "General Date") || pattern.empty()) return "m/d/yyyy h:nn:ss AM/PM";
  return std::string(pattern);
}

}  // namespace

// A source that is set but empty counts as no source, and the system clock answers.
DateTime Now() { return Source() ? Source()() : SystemNow(); }

void SetNowSource(NowSource source) { Source() = std::move(source); }

int Year(const DateTime& d) { return d.Year; }
int Month(const DateTime& d) { return d.Month; }
int Day(const DateTime& d) { return d.Day; }

int Weekday(const DateTime& d) {
  using namespace std::chrono;
  weekday w{sys_days(year(d.Year) / d.Month / d.Day)};
  // c_encoding counts Sunday as 0, so Sunday becomes 1.
  return static_cast<int>(w.c_encoding()) + 1;
}

std::string Format(const DateTime& d, std::string_view pattern) {
  auto tokens = Tokenize(NamedPattern(pattern));
  bool twelveHour = false;
  // The whole pattern is scanned first, so an "h" placed before its AM/PM marker is still 12-hour:
  // 13:05 with "h:mm AM/PM" gives "1:05 PM".
  for (const auto& t : tokens) twelveHour |= t.kind == Token::AmPm;
  std::string out;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (t.kind == Token::Literal) out += t.text;
    else if (t.kind == Token::AmPm) out += AmPmText(t.text, d.Hour);
    else out += Letters(d, t.text, IsLetters(t, 'm') && MeansMinutes(tokens, k), twelveHour);
  }
  return out;
}

}  // namespace vb

namespace vb {

// The first character of the locale's short-date pattern that is no conversion ("%d.%m.%Y" gives ".").
std::string DateSeparator() {
  // The pattern belongs to the LC_TIME locale the program has set.
  const char* pattern = ::nl_langinfo(D_FMT);
  for (const char* c = pattern; c && *c; ++c) {
    if (*c == '%') {
      // The character after a percent sign is a conversion and is skipped. A percent sign at the
      // very end stops the scan, and so does a null pattern; both give "/".
      if (*++c == '\0') break;
      continue;
    }
    if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != ' ') return std::string(1, *c);
  }
  return "/";
}

}  // namespace vb
