/*
 * Spells the names of a week's table and columns from its number, and reads the number back from a
 * week-list text or a table name.
 */
#include "store/season_schema.h"

#include <cctype>

#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

std::string TeamAliasField(int i) { return "Name" + std::to_string(i); }

std::string WeekTableName(int week) { return std::string(WeekTablePrefix) + std::to_string(week); }
std::string WeekTeamsColumn(int week) { return "Week " + std::to_string(week) + "T"; }
std::string WeekPointsColumn(int week) { return "Week " + std::to_string(week) + "P"; }
std::string TieBreakerColumn(int week) { return std::to_string(week); }
std::string WeekListText(int week) { return " Week " + std::to_string(week); }

// Only the last two characters are read: " Week 12" gives "12" and 12, " Week 3" gives " 3",
// trimmed to "3" and 3.
int WeekOfListText(const std::string& listText) { return static_cast<int>(vb::Val(vb::Trim(vb::Right(listText, 2)))); }
std::string WeekTableOfListText(const std::string& listText) {
  return std::string(WeekTablePrefix) + vb::Trim(vb::Right(listText, 2));
}

std::optional<int> WeekOfTable(std::string_view table) {
  const std::size_t prefix = WeekTablePrefix.size();
  // The suffix must be one to three characters long: "Week" alone and "Week1234" are rejected
  // before any digit is looked at.
  if (table.size() <= prefix || table.size() > prefix + 3) return std::nullopt;
  if (!vb::SameText(table.substr(0, prefix), WeekTablePrefix)) return std::nullopt;
  int week = 0;
  for (const char c : table.substr(prefix)) {
    // Any non-digit rejects the name, so "Week 3" and "Week3a" give nothing; "Week0" and "Week000"
    // parse to 0 and are rejected below.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    week = week * 10 + (c - '0');
  }
  return week > 0 ? std::optional<int>(week) : std::nullopt;
}

}  // namespace vd
