// The week-by-week views of the totals list: every saved week's ranking (cancellable with Esc when the season is
// large), and one player's saved weeks followed by his statistics.

#include "totals/totals_list_week_by_week.h"

#include <optional>

#include "app/window/long_operation.h"
#include "platform/dao/database.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "totals/name_index.h"
#include "totals/player_stats.h"
#include "totals/season_totals.h"
#include "totals/totals_list.h"
#include "totals/totals_rows.h"

namespace vd {
namespace {

constexpr double RankingColumnPoints = 100;
// The strip and the Esc test appear only for a season this large: players with this many saved weeks.
constexpr int ProgressPlayers = 20;
constexpr int ProgressWeeks = 8;
constexpr float ProgressCaptionX = 1830;
// Window events run only every fifth week and at the last one.
constexpr int PauseEveryWeeks = 5;

std::string WeekLabel(int week) { return "WEEK " + std::to_string(week); }

// Appends week n's block of every player's week-by-week list.
void AddWeekBlock(WindowRoles<WeekStateRole, TotalsListRole> w, int week) {
  const std::optional<std::vector<std::string>> fields = SavedWeekPlayers(*w.SeasonDb, week);
  if (!fields) return;
  vb::ComboBox& list = w.CmbTotals;
  AppendRow(list, HeaderListRow(WeekHeaderText(WeekLabel(week), static_cast<int>(fields->size()))));
  const std::vector<WeekEntry> ranked = RankWeek(*w.SeasonDb, week, LiveTieOrder(w));
  if (ranked.empty()) return;
  AppendRow(list, BlankListRow());
  const std::vector<int> places = CompetitionRank(ranked);
  const std::vector<bool> fielded = NameIndex::PlayersAmong(ranked, *fields);
  for (std::size_t i = 0; i < ranked.size(); ++i)
    if (fielded[i])
      AppendRow(list, WeekByWeekPlayerRow(places[i], ranked[i].Player, ranked[i].Points, ranked[i].Teams));
  AppendRow(list, BlankListRow());
}

}  // namespace

bool FillWeekByWeek(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w) {
  vb::Screen.SetMousePointer(vb::vbHourglass);
  StartTotalsList(w.CmbTotals, RankingColumnPoints);
  w.RunState = Idle;
  const int weeks = w.CmbWeek.ListCount();
  std::optional<LongOperation> progress;
  try {
    if (PlayersWithWeeks(*w.SeasonDb, ProgressWeeks) < ProgressPlayers) {
      if (BusyFlag(w)) PutAwayProgressStrip(w);
    } else {
      progress.emplace(w, LongOperation::Setup{w.TotalsListKind(), ProgressCaptionX, weeks, false, {}});
    }
    for (int week = 1; week <= weeks; ++week) {
      if (progress) {
        progress->Step(week, "Processing Week " + std::to_string(week), week % PauseEveryWeeks == 0 || week == weeks);
        if (progress->Cancelled()) {
          progress.reset();
          return false;
        }
      }
      AddWeekBlock(w, week);
    }
  } catch (const std::exception&) {
    // A pending Esc still returns to the shown week; anything else is the fill's failure.
    if (!progress) throw;
    const bool cancelled = w.RunState == CancelRequested;
    progress.reset();
    if (!cancelled) throw;
    return false;
  }
  progress.reset();
  vb::ComboBox& list = w.CmbTotals;
  if (list.ListCount() == 1) {
    AppendRow(list, NoWeeksSavedRow());
    AppendRow(list, BlankListRow());
  } else {
    AppendListTail(w, TotalsListKindValue::WeekByWeekTotals, false);
  }
  w.SetCancelNoticeShown(false);
  return true;
}

void FillPlayerWeeks(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  w.RunState = Idle;
  const std::string player = w.MnuListP(w.PlayerItemIndex).Caption();
  vb::ComboBox& list = w.CmbTotals;
  StartTotalsList(list, RankingColumnPoints);
  if (!PlayerHasSavedWeeks(*w.SeasonDb, player)) {
    AppendRow(list, NoWeeksPlayerRow(player));
    AppendRow(list, BlankListRow());
    return;
  }
  vb::Screen.SetMousePointer(vb::vbHourglass);
  const std::vector<ListedWeek> listed =
      PlayedWeeks(RankSavedWeeks(*w.SeasonDb, w.CmbWeek.ListCount(), LiveTieOrder(w)), player);
  for (const ListedWeek& lw : listed) {
    AppendRow(list, HeaderListRow(WeekHeaderText(WeekLabel(lw.Week), lw.Players)));
    AppendRow(list, BlankListRow());
    AppendRow(list, WeekByWeekPlayerRow(lw.Place, lw.Entry.Player, lw.Entry.Points, lw.Entry.Teams));
    AppendRow(list, BlankListRow());
  }
  AppendWeeksStatsBlock(w, player, listed);
  AppendListTail(w, TotalsListKindValue::PlayerWeekTotals, false);
  w.SetCancelNoticeShown(false);
}

}  // namespace vd
