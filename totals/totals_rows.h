#pragma once
// The rows of the totals list and their padded texts; the report writer tells the row kinds apart by their unset
// cells, so every kind keeps its pattern.

#include <array>
#include <string>
#include <vector>

#include "platform/variant.h"

namespace vb {
class ComboBox;
}

namespace vd {

// Three cells; a Null cell is unset (never given a text).
struct TotalsRow {
  std::array<vb::Variant, 3> Cells;
};

TotalsRow BlankListRow();                                   // "", unset, unset
TotalsRow HeaderListRow(const std::string& text);           // unset, text, unset
TotalsRow PlayerListRow(std::string a, std::string b, std::string c);
TotalsRow MakeReportRow(bool yearToDate);               // "", "  MAKE REPORT  " (one blank less in view 1), unset
TotalsRow NoWeeksSavedRow();                            // "NO WEEKS SAVED", "", ""

inline constexpr const char* MakeReportText = "  MAKE REPORT  ";
inline constexpr const char* YtdMakeReportText = " MAKE REPORT  ";
inline constexpr const char* StatsHeaderText = "|        STATS        |";

// Header texts: the padding narrows at 10 and at 100 players so the bars stay in line.
std::string WeekHeaderText(const std::string& upperWeek, int players);  // "|    WEEK 3   | 7 |"
std::string YtdHeaderText(int players);                                 // "|        YTD      | 7 |"

// Player rows of the three kinds of view.
TotalsRow CurrentWeekPlayerRow(int place, const std::string& player, int points, int teams);
TotalsRow YtdPlayerRow(int place, const std::string& player, int weeks, int points, int teams);
// The same rows with the place already written: "2 - ", "  2 - ", "100-".
TotalsRow CurrentWeekRowAfter(const std::string& placeText, const std::string& player, int points, int teams);
TotalsRow YtdRowAfter(const std::string& placeText, const std::string& player, int weeks, int points, int teams);
TotalsRow WeekByWeekPlayerRow(int place, const std::string& player, int points, int teams);
// The name row of a player without a saved week.
TotalsRow NoWeeksPlayerRow(const std::string& player);

// PlayerCountLabel after the current week's and the year-to-date views.
std::string WeekPlayerCountText(const std::string& weekText, int players);
std::string YtdPlayerCountText(int players);

void AppendRow(vb::ComboBox& list, const TotalsRow& row);
// Every row of the list as it stands, its unset cells kept.
std::vector<TotalsRow> ReadListRows(const vb::ComboBox& list);
// Every fill starts so: the list emptied, its first column `firstColumnPoints` wide, and the blank first row.
void StartTotalsList(vb::ComboBox& list, double firstColumnPoints);
// Whether a row of the list has a text in the middle that reads as the MakeReportRow's.
bool IsMakeReportCell(const vb::Variant& middle);

}  // namespace vd
