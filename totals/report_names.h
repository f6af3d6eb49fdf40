#pragma once
// Which report a caption of the totals list names: its kind, its file in the season's Reports folder, the document
// slot that shows it, and the caption View Report takes when the file exists.

#include <string>

namespace vd {

// The six totals reports, in the order a caption is tested against them.
enum class ReportKind { WeekTotals, YearToDate, WeekByWeek, PlayerWeeks, PlayerStats, OnePlayerStats };

struct ReportChoice {
  ReportKind Kind = ReportKind::WeekTotals;
  std::string Player;    // the name behind the caption's colon, for one player's reports
  std::string FileName;  // "Week 3 Totals.wri", "Ace Stats.wri"
  int Slot = 0;          // the DocumentSlot whose running program means the report is open
};

// Compared ignoring case: the week's totals caption, "Year To Date", "Week By Week", "Player Stats", any caption
// holding "Player Stats:", and anything else as one player's weeks.
ReportChoice ReportOfCaption(const std::string& caption, const std::string& weekText);

// The caption of View Report for the report found as `foundName` (the name as the folder spells it).
std::string ViewReportCaption(const ReportChoice& report, const std::string& weekText, const std::string& foundName);

// The name behind a caption's first colon, from two characters after it, trimmed.
std::string PlayerOfCaption(const std::string& caption);

inline constexpr const char* ReportExtension = ".wri";
// "<name>.wri" and "<name> Stats.wri", the two reports of one player.
std::string PlayerWeeksFileName(const std::string& player);
std::string PlayerStatsFileName(const std::string& player);
// "<week> Totals.wri" and the grid report "<week>.wri", by the week-list text.
std::string WeekTotalsFileName(const std::string& weekText);
std::string GridReportFileName(const std::string& weekText);
inline constexpr const char* YearToDateFileName = "Year To Date.wri";
inline constexpr const char* WeekByWeekFileName = "Week By Week.wri";
inline constexpr const char* PlayerStatsFileNameAll = "Player Stats.wri";

}  // namespace vd
