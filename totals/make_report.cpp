/*
 * Writes the report file for the view the totals list shows. MakeReport turns the list's kind and
 * the week list's text into a ReportChoice. WriteReport makes the season folders, builds the kind
 * line with KindLine, and saves a ReportFile of the list's rows with a footer sized for that kind.
 * The window is disabled only for the week-by-week kind, and MakeReport enables it again after a
 * write or any caught exception.
 */
#include "totals/make_report.h"

#include "platform/dao/database.h"
#include "platform/forms/combo_box.h"
#include "platform/dao/table_def.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"
#include "store/season_schema.h"
#include "totals/report_body.h"
#include "totals/season_totals.h"
#include "totals/report_file.h"
#include "totals/report_names.h"
#include "totals/totals_rows.h"
#include "store/week_fields.h"

namespace vd {
namespace {

std::string N(int v) { return std::to_string(v); }

std::string KindLine(WeekStateRole& w, const ReportChoice& report) {
  switch (report.Kind) {
    case ReportKind::WeekTotals: return ShownWeekKindLine(w);
    // The year-to-date line counts every player name the season holds.
    case ReportKind::YearToDate: return "Year To Date | Players: " + std::to_string(SeasonPlayerNames(*w.SeasonDb).size());
    case ReportKind::WeekByWeek: return "Week By Week";
    case ReportKind::PlayerWeeks: return "Week By Week | " + report.Player;
    case ReportKind::PlayerStats: return "Player Stats";
    case ReportKind::OnePlayerStats: return "Stats | " + report.Player;
  }
  return "";
}

void WriteReport(WindowRoles<WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w, const ReportChoice& report) {
  // The folders are made before the file is opened, so the Reports folder exists when the report
  // is saved into it.
  SeasonFileCare(w).MakeSeasonFolders();
  const std::string kindLine = KindLine(w, report);
  if (report.Kind == ReportKind::WeekByWeek) w.SetEnabled(false);
  ReportFile file(ReportsFolder(w.ShownSeason()), report.FileName, kindLine, w.ShownSeason(), vb::Now());
  AddReportBody(file, report.Kind, ReadListRows(w.CmbTotals));
  file.AddFooter(FooterBlanksOf(report.Kind));
  file.Save();
}

}  // namespace

std::string ShownWeekKindLine(WeekStateRole& w) {
  // The week number is read from the week list's text, and that same text, trimmed, begins the
  // line.
  const int week = WeekOfListText(w.CmbWeek.Text());
  const int players = WeekPlayerFieldCount(*w.SeasonDb, WeekTableName(week));
  return vb::Trim(w.CmbWeek.Text()) + " | Players: " + N(players);
}

void MakeReport(WindowRoles<WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w) {
  try {
    WriteReport(w, ReportOfCaption(w.TotalsListKind(), w.CmbWeek.Text()));
  } catch (const std::exception&) {
    // Silent: the report stays as it was, or missing.
  }
  w.SetEnabled(true);
}

}  // namespace vd
