#pragma once
// The season file's tables, fields, record roles and column names, as every reader and writer of a season spells them.

#include <optional>
#include <string>
#include <string_view>

#include "grid/week/cell_text.h"  // StoredPick and ReadStoredPick: how a pick cell is kept in a week table
#include "grid/week/week_grid_layout.h"

namespace vd {

inline constexpr std::string_view WeekTablePrefix = "Week";
inline constexpr std::string_view WeekTotalsTable = "WeekTotals";
inline constexpr std::string_view RegistrationTable = "Registration";
inline constexpr std::string_view TeamsTable = "Teams";
inline constexpr std::string_view CopyTable = "Copy";
inline constexpr std::string_view SeasonIndexName = "NewIndex";

// A week table: Row, Visitor, Home, Winner, then one Text(30) field per player in column order.
inline constexpr const char* RowField = "Row";
inline constexpr const char* VisitorField = "Visitor";
inline constexpr const char* HomeField = "Home";
inline constexpr const char* WinnerField = "Winner";
inline constexpr int WeekFixedFieldCount = 4;

// One record per grid row, reached by position; record r mirrors grid row r.
inline constexpr int WeekRecordCount = GridRows;
enum WeekRecord {
  HeaderRecord = HeaderRow,
  StatusRecord = WeekScoreRow,
  SpareRecord = YtdRow,
  FirstGameRecord = FirstGameRow,
  LastGameRecord = LastGameRow,
  TieBreakerRecord = TieBreakerRow,
};
inline constexpr const char* SavedWeekCriterion = "Visitor = 'Saved'";

// WeekTotals.
inline constexpr const char* PlayerField = "Player";
inline constexpr const char* YtdTeamsField = "YTDT";
inline constexpr const char* YtdPointsField = "YTDP";
inline constexpr const char* YtdColumnField = "YTDCol";
inline constexpr const char* CurrentField = "Current";
inline constexpr const char* WeeksPlayedField = "Wks";
inline constexpr const char* CurrentOn = "On";
inline constexpr const char* CurrentOff = "Off";
inline constexpr int NotInWeek = -1;  // a week's teams and points of a player who does not play it

// Registration.
inline constexpr const char* WeeksField = "Weeks";
inline constexpr int MaxSeasonWeeks = 17;

// Teams: the team and five aliases.
inline constexpr const char* TeamField = "Team";
inline constexpr int TeamAliasCount = 5;
std::string TeamAliasField(int i);  // "Name1" to "Name5"

// Names of week n.
std::string WeekTableName(int week);     // "Week3"
std::string WeekTeamsColumn(int week);   // "Week 3T"
std::string WeekPointsColumn(int week);  // "Week 3P"
std::string TieBreakerColumn(int week);  // "3"
std::string WeekListText(int week);      // " Week 3", as the week list shows it

// Back from a week-list text, by its last two characters trimmed: " Week 12" gives 12 (0 without a number) and the
// table "Week12".
int WeekOfListText(const std::string& listText);
std::string WeekTableOfListText(const std::string& listText);

// The week of a table named "Week" and a number (ignoring case); nothing for any other table.
std::optional<int> WeekOfTable(std::string_view table);

}  // namespace vd
