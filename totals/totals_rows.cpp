/*
 * Builds the three-cell rows of the totals list and their padded texts, and moves rows into and
 * out of the combo box. Each row maker gives its kind a fixed pattern of Null cells. AppendRow
 * keeps that pattern in the list, so the kinds stay apart once stored. StartTotalsList empties the
 * list, sets its first column width and adds the blank row every fill begins with.
 */
#include "totals/totals_rows.h"

#include "platform/forms/combo_box.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

// Trailing blanks after each cell's text, chosen per row kind and cell.
constexpr long NameTail = 35;
constexpr long CurrentCountTail = 17;
constexpr long WeekCountTail = 16;
constexpr long YtdTeamsTail = 18;
constexpr long NoWeeksNameTail = 40;

std::string N(int v) { return std::to_string(v); }

std::string PlaceAndName(int place, const std::string& player) { return N(place) + " - " + player; }

// One blank less on each side from 10 players and again from 100.
std::string Bars(int lead, int trail, const std::string& label, int players) {
  // Bars(4, 3, "WEEK 3", 7) gives "|", four blanks, "WEEK 3", three blanks, then "| 7 |". With 12
  // players it gives three and two blanks and "| 12 |", so the added digit keeps the closing bars
  // in line.
  const int narrower = players >= 100 ? 2 : players >= 10 ? 1 : 0;
  return "|" + vb::Space(lead - narrower) + label + vb::Space(trail - narrower) + "| " + N(players) + " |";
}

}  // namespace

// A blank row has "" rather than Null in its first cell, which tells it apart from a header row.
TotalsRow BlankListRow() { return {{vb::Variant(""), vb::Variant(), vb::Variant()}}; }
TotalsRow HeaderListRow(const std::string& text) { return {{vb::Variant(), vb::Variant(text), vb::Variant()}}; }
TotalsRow PlayerListRow(std::string a, std::string b, std::string c) {
  return {{vb::Variant(std::move(a)), vb::Variant(std::move(b)), vb::Variant(std::move(c))}};
}
TotalsRow MakeReportRow(bool yearToDate) {
  return {{vb::Variant(""), vb::Variant(yearToDate ? YtdMakeReportText : MakeReportText), vb::Variant()}};
}
TotalsRow NoWeeksSavedRow() { return PlayerListRow("NO WEEKS SAVED", "", ""); }

std::string WeekHeaderText(const std::string& upperWeek, int players) { return Bars(4, 3, upperWeek, players); }
std::string YtdHeaderText(int players) { return Bars(8, 6, "YTD", players); }

TotalsRow CurrentWeekPlayerRow(int place, const std::string& player, int points, int teams) {
  return CurrentWeekRowAfter(N(place) + " - ", player, points, teams);
}

TotalsRow CurrentWeekRowAfter(const std::string& placeText, const std::string& player, int points, int teams) {
  return PlayerListRow(placeText + player + vb::Space(NameTail),
                   "Points:  " + N(points) + vb::Space(CurrentCountTail),
                   "Teams:  " + N(teams) + vb::Space(CurrentCountTail));
}

TotalsRow YtdPlayerRow(int place, const std::string& player, int weeks, int points, int teams) {
  return YtdRowAfter(N(place) + " - ", player, weeks, points, teams);
}

// The weeks count follows the name in brackets, and the teams cell is padded one blank wider than
// in the current week's row.
TotalsRow YtdRowAfter(const std::string& placeText, const std::string& player, int weeks, int points, int teams) {
  return PlayerListRow(placeText + player + " [" + N(weeks) + "]" + vb::Space(NameTail),
                   "Points:  " + N(points) + vb::Space(CurrentCountTail),
                   "Teams:  " + N(teams) + vb::Space(YtdTeamsTail));
}

TotalsRow WeekByWeekPlayerRow(int place, const std::string& player, int points, int teams) {
  return PlayerListRow(PlaceAndName(place, player) + vb::Space(NameTail),
                   "Points:  " + N(points) + vb::Space(WeekCountTail),
                   "Teams:  " + N(teams) + vb::Space(WeekCountTail));
}

// The name is uppercased and padded wider, with the stats header in the middle cell and a zero
// weeks count on the right.
TotalsRow NoWeeksPlayerRow(const std::string& player) {
  return PlayerListRow(vb::UCase(player) + vb::Space(NoWeeksNameTail), StatsHeaderText,
                   "Weeks: 0" + vb::Space(CurrentCountTail));
}

std::string WeekPlayerCountText(const std::string& weekText, int players) {
  return vb::Trim(weekText) + "  |  Players: " + N(players);
}
std::string YtdPlayerCountText(int players) { return "YTD  |  Players: " + N(players); }

// AddItem takes text, so a Null first cell is added as "" and then reset to Null at NewIndex. Null
// middle and last cells are never written.
void AppendRow(vb::ComboBox& list, const TotalsRow& row) {
  list.AddItem(row.Cells[0].IsNull() ? "" : row.Cells[0].ToText());
  const int at = list.NewIndex();
  if (row.Cells[0].IsNull()) list.SetList(at, 0, vb::Variant());
  for (int c = 1; c < 3; ++c)
    if (!row.Cells[c].IsNull()) list.SetList(at, c, row.Cells[c]);
}

std::vector<TotalsRow> ReadListRows(const vb::ComboBox& list) {
  std::vector<TotalsRow> rows;
  // Each row keeps all three columns, so the Null cells set by AppendRow are kept as well.
  for (int r = 0; r < list.ListCount(); ++r) rows.push_back({{list.List(r, 0), list.List(r, 1), list.List(r, 2)}});
  return rows;
}

// Only the first column's width is given.
void StartTotalsList(vb::ComboBox& list, double firstColumnPoints) {
  list.Clear();
  list.SetColumnWidths(std::vector<double>{firstColumnPoints});
  AppendRow(list, BlankListRow());
}

// Only text cells qualify; either make-report text matches, and the two differ by one leading
// blank.
bool IsMakeReportCell(const vb::Variant& middle) {
  if (!middle.IsText()) return false;
  const std::string text = middle.ToText();
  return vb::SameText(text, MakeReportText) || vb::SameText(text, YtdMakeReportText);
}

}  // namespace vd
