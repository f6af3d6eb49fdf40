// The fill of the totals list: the view its caption names, the current week's and the year-to-date rankings,
// the tail that offers the report, and the fallbacks of a failed or cancelled fill.

#include "totals/totals_list.h"

#include <algorithm>

#include "app/window/document_slots.h"
#include "app/window/long_operation.h"
#include "app/window/options_window.h"
#include "platform/dao/database.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/player_rows.h"
#include "store/season_schema.h"
#include "totals/season_totals.h"
#include "totals/totals_kind.h"
#include "totals/totals_list_week_by_week.h"
#include "totals/totals_rows.h"

namespace vd {
namespace {

constexpr double RankingColumnPoints = 100;
constexpr double YtdColumnPoints = 105;

// The document slot whose running program means the view's report is open.
int ReportSlotOf(TotalsListKindValue kind) {
  switch (kind) {
    case TotalsListKindValue::YearToDateTotals: return YearToDateReportSlot;
    case TotalsListKindValue::WeekByWeekTotals: return WeekByWeekReportSlot;
    case TotalsListKindValue::PlayerWeekTotals: return PlayerWeeksReportSlot;
    default: return WeekTotalsReportSlot;
  }
}

std::vector<std::string> PlayerItemCaptions(const MenusRole& w) {
  std::vector<std::string> captions;
  for (int i = 2; i <= w.MnuListP.UBound(); ++i)
    if (w.MnuListP.Exists(i)) captions.push_back(w.MnuListP(i).Caption());
  return captions;
}

// The rows the caller has open, else the file's.
std::vector<WeekTotalsRow> ShownWeekRows(WeekStateRole& w, WeekTotalsRows* shownWeek, int week) {
  if (shownWeek) return ReadWeekRows(shownWeek->rows, week);
  return ReadWeekRows(*w.SeasonDb, week);
}

}  // namespace

void TotalsList::FillTotalsList(TotalsListKindValue& Kind) { Kind = Fill(false, nullptr); }

void TotalsList::FillTotalsListWith(TotalsListKindValue& Kind, WeekTotalsRows& shownWeek) { Kind = Fill(false, &shownWeek); }

TotalsListKindValue TotalsList::Fill(bool cancelRefill, WeekTotalsRows* shownWeek) {
  w_.CmdList(3).SetPicture(w_.CmdList(0).Picture());
  const TotalsViewChoice view = ChooseTotalsView(w_.TotalsListKind(), w_.CmbWeek.Text(),
                                                 PlayerItemCaptions(w_), w_.PlayerItemIndex);
  if (view.Caption != w_.TotalsListKind()) w_.SetTotalsListKind(view.Caption);
  w_.PlayerItemIndex = view.PlayerItemIndex;
  try {
    switch (view.Kind) {
      case TotalsListKindValue::CurrentWeekTotals: FillCurrentWeek(shownWeek); break;
      case TotalsListKindValue::YearToDateTotals: FillYearToDate(); break;
      case TotalsListKindValue::WeekByWeekTotals:
        if (!FillWeekByWeek(w_)) CancelToCurrentWeek(nullptr);
        break;
      default: FillPlayerWeeks(w_); break;
    }
  } catch (const std::exception&) {
    Failed(cancelRefill, shownWeek);
  }
  if (w_.CmbTotals.ListIndex() != -1) w_.CmbTotals.SetListIndex(-1);
  w_.ShownWeek = w_.CmbWeek.Text();
  vb::Screen.SetMousePointer(vb::vbDefault);
  return view.Kind;
}

// A fill that fails says nothing: the strip goes, and the list is emptied unless Esc is pending.
void TotalsList::Failed(bool cancelRefill, WeekTotalsRows* shownWeek) {
  if (BusyFlag(w_)) {
    w_.SetCancelNoticeShown(false);
    if (w_.RunState == CancelRequested && !cancelRefill) return CancelToCurrentWeek(shownWeek);
    PutAwayProgressStrip(w_);
  }
  if (cancelRefill || w_.RunState == Idle) w_.CmbTotals.Clear();
}

// The refill runs with the cancel still pending: its caller resets it. A refill that fails itself leaves the list
// empty rather than trying again.
void TotalsList::CancelToCurrentWeek(WeekTotalsRows* shownWeek) {
  w_.SetCancelNoticeShown(false);
  w_.SetTotalsListKind(WeekTotalsCaption(w_.CmbWeek.Text()));
  w_.RunState = CancelRequested;
  Fill(true, shownWeek);
  if (BusyFlag(w_)) PutAwayProgressStrip(w_);
}

FirstTieBreaker LiveTieOrder(const WeekStateRole& w) {
  return w.options().OptTie(0).Value() ? TotalScoreFirst : TeamsFirst;
}

// These kinds fill at once, with no pause between rows: the list's face takes the rows over when the fill ends.
void TotalsList::FillCurrentWeek(WeekTotalsRows* shownWeek) {
  vb::ComboBox& list = w_.CmbTotals;
  const vb::ListControl::RowsHold hold(list);
  list.Clear();
  const std::string weekText = w_.CmbWeek.Text();
  const int week = WeekOfListText(weekText);
  std::vector<WeekEntry> rows;
  for (const WeekTotalsRow& r : ShownWeekRows(w_, shownWeek, week))
    if (r.CurrentOn) rows.push_back(r.Entry);
  const std::vector<WeekEntry> ranked = WeekRanking(std::move(rows), LiveTieOrder(w_));
  const int count = static_cast<int>(ranked.size());
  if (count > 0) {
    StartTotalsList(list, RankingColumnPoints);
    AppendRow(list, HeaderListRow(WeekHeaderText(vb::UCase(vb::Trim(weekText)), count)));
    AppendRow(list, BlankListRow());
    const std::vector<int> places = CompetitionRank(ranked);
    for (int i = 0; i < count; ++i) {
      const WeekEntry& e = ranked[i];
      // Nothing stored yet (-1, -1) shows as 0 and 0.
      const int shift = e.Teams < 0 ? 1 : 0;
      AppendRow(list, CurrentWeekPlayerRow(places[i], e.Player, e.Points + shift, e.Teams + shift));
    }
  }
  w_.SetPlayerCountLabel(WeekPlayerCountText(weekText, count));
  AddTail(TotalsListKindValue::CurrentWeekTotals);
}

void TotalsList::FillYearToDate() {
  vb::ComboBox& list = w_.CmbTotals;
  const vb::ListControl::RowsHold hold(list);
  list.Clear();
  const std::vector<YtdEntry> ranked = YtdRanking(ReadYtdRows(*w_.SeasonDb));
  const int count = static_cast<int>(ranked.size());
  if (count > 0) {
    StartTotalsList(list, YtdColumnPoints);
    AppendRow(list, HeaderListRow(YtdHeaderText(count)));
    AppendRow(list, BlankListRow());
    const std::vector<int> places = YtdPlaces(ranked);
    for (int i = 0; i < count; ++i) {
      const YtdEntry& e = ranked[i];
      AppendRow(list, YtdPlayerRow(places[i], e.Player, e.Weeks, std::max(e.YtdPoints, 0), std::max(e.YtdTeams, 0)));
    }
  }
  w_.SetPlayerCountLabel(YtdPlayerCountText(count));
  AddTail(TotalsListKindValue::YearToDateTotals);
}

void TotalsList::AddTail(TotalsListKindValue kind) { AppendListTail(w_, kind, kind == TotalsListKindValue::YearToDateTotals); }

// While the view's report is not open the list ends blank, MakeReportRow, blank; the week-by-week views bring
// their own closing blank row.
void AppendListTail(WindowRoles<TotalsListRole, WindowHooksRole> w, TotalsListKindValue kind,
                    bool oneBlankReportText) {
  vb::ComboBox& list = w.CmbTotals;
  const bool reportOpen = w.OLE(ReportSlotOf(kind)).ProgramRuns();
  const bool ranking = kind == TotalsListKindValue::CurrentWeekTotals || kind == TotalsListKindValue::YearToDateTotals;
  if (reportOpen) {
    if (ranking) AppendRow(list, BlankListRow());
    return;
  }
  if (list.ListCount() <= 1) return;
  if (ranking) AppendRow(list, BlankListRow());
  AppendRow(list, MakeReportRow(oneBlankReportText));
  AppendRow(list, BlankListRow());
}

}  // namespace vd
