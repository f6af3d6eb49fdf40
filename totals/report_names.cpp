/*
 * Maps a totals-list caption to a ReportChoice of kind, player, file name and document slot,
 * builds the file names of each report, and gives View Report its caption.
 */
#include "totals/report_names.h"

#include "app/window/document_slots.h"
#include "app/window/mailbox_words.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "totals/player_stats.h"

namespace vd {
namespace {

constexpr const char* ReportWord = " &Report";

}  // namespace

std::string PlayerOfCaption(const std::string& caption) {
  // For "Player Stats: Ace" the colon is at 13, so Mid starts at 15 and returns "Ace"; with no
  // colon InStr gives 0 and the name starts at the caption's second character.
  return vb::Trim(vb::Mid(caption, vb::InStr(caption, ":") + 2));
}

std::string PlayerWeeksFileName(const std::string& player) { return player + ReportExtension; }
std::string PlayerStatsFileName(const std::string& player) { return player + " Stats" + ReportExtension; }
// The week text is trimmed, so " Week 3 " gives "Week 3 Totals.wri".
std::string WeekTotalsFileName(const std::string& weekText) { return vb::Trim(weekText) + " Totals" + ReportExtension; }
std::string GridReportFileName(const std::string& weekText) { return vb::Trim(weekText) + ReportExtension; }

ReportChoice ReportOfCaption(const std::string& caption, const std::string& weekText) {
  if (vb::SameText(caption, WeekTotalsCaption(weekText)))
    return {ReportKind::WeekTotals, "", WeekTotalsFileName(weekText), WeekTotalsReportSlot};
  if (vb::SameText(caption, YearToDateCaption))
    return {ReportKind::YearToDate, "", YearToDateFileName, YearToDateReportSlot};
  if (vb::SameText(caption, WeekByWeekCaption))
    return {ReportKind::WeekByWeek, "", WeekByWeekFileName, WeekByWeekReportSlot};
  if (vb::SameText(caption, PlayerStatsCaption))
    return {ReportKind::PlayerStats, "", PlayerStatsFileNameAll, PlayerStatsReportSlot};
  // The exact "Player Stats" caption has already matched above, so only a caption with the colon
  // form reaches this test; the player is worked out before the test because both remaining kinds
  // need it.
  const std::string player = PlayerOfCaption(caption);
  if (vb::InStr(1, caption, std::string(PlayerStatsCaption) + ":", vb::vbTextCompare) > 0)
    return {ReportKind::OnePlayerStats, player, PlayerStatsFileName(player), OnePlayerStatsReportSlot};
  return {ReportKind::PlayerWeeks, player, PlayerWeeksFileName(player), PlayerWeeksReportSlot};
}

std::string ViewReportCaption(const ReportChoice& report, const std::string& weekText, const std::string& foundName) {
  switch (report.Kind) {
    case ReportKind::WeekTotals: return vb::Trim(weekText) + ReportWord;
    case ReportKind::YearToDate: return std::string("Year to Date") + ReportWord;
    case ReportKind::WeekByWeek: return std::string("Week by Week") + ReportWord;
    case ReportKind::PlayerStats: return std::string("Player Stats") + ReportWord;
    default: break;
  }
  const std::string ext = ReportExtension;
  // The extension is stripped ignoring case, so "ace stats.WRI" gives "ace stats &Report"; a name
  // without it is kept whole.
  const std::string base = vb::SameText(vb::Right(foundName, static_cast<long>(ext.size())), ext)
                               ? vb::Left(foundName, static_cast<long>(foundName.size() - ext.size()))
                               : foundName;
  return base + ReportWord;
}

}  // namespace vd
