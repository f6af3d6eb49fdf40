// Player statistics: every player's StatsBlock (with the progress strip and Esc in a large season) or one
// player's, read once from the saved weeks and the year to date.

#include "totals/player_stats.h"

#include <optional>

#include "app/window/document_slots.h"
#include "app/window/long_operation.h"
#include "app/window/mailbox_words.h"
#include "platform/dao/database.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "totals/name_index.h"
#include "totals/stats_save.h"
#include "totals/stats_tally.h"
#include "totals/totals_list.h"
#include "totals/totals_rows.h"

namespace vd {
namespace {

constexpr double StatsColumnPoints = 100;
constexpr int AllPlayersItem = 0;
constexpr int FirstPlayerItem = 2;
// Progress shows for this many players, or for fewer with this many steady ones.
constexpr int ManyPlayers = 30;
constexpr int SteadyPlayers = 10;
constexpr int SteadyWeeks = 6;
constexpr float PlayerTextX = 1350;
constexpr int PauseEveryPlayers = 10;
constexpr int CaptionMargin = 140;

// Every WeekTotals row's year to date, read once per fill, with the year-to-date places.
class SeasonYtd {
public:
  explicit SeasonYtd(vb::dao::Database& db)
      : rows_(ReadYtdRows(db)), ranked_(YtdRanking(rows_)), places_(YtdPlaces(ranked_)),
        rowOf_(NameIndex::OfPlayers(rows_)), rankOf_(NameIndex::OfPlayers(ranked_)) {}

  // The named players in name order.
  std::vector<std::string> Players() const {
    std::vector<std::string> names;
    for (const YtdEntry& r : rows_)
      if (!r.Player.empty()) names.push_back(r.Player);
    SortNames(names);
    return names;
  }

  // His WeekTotals values (the first row of his name) and year-to-date place (the last); a name without a row has
  // no weeks.
  SeasonLine LineOf(const std::string& player) const {
    SeasonLine line{player};
    if (const auto i = rowOf_.First(player)) {
      const YtdEntry& r = rows_[*i];
      line = {player, r.Weeks, r.YtdPoints, r.YtdTeams, 0};
    }
    if (const auto i = rankOf_.Last(player)) line.YtdPlace = places_[*i];
    return line;
  }

private:
  std::vector<YtdEntry> rows_;
  std::vector<YtdEntry> ranked_;
  std::vector<int> places_;
  NameIndex rowOf_;
  NameIndex rankOf_;
};

// Every saved week ranked once per fill.
std::vector<RankedSavedWeek> SavedWeeksOf(WeekStateRole& w) {
  return RankSavedWeeks(*w.SeasonDb, w.CmbWeek.ListCount(), LiveTieOrder(w));
}

bool HasWeeks(const SeasonLine& line) { return line.Weeks > 0; }

void AppendRows(vb::ComboBox& list, const std::vector<TotalsRow>& rows) {
  for (const TotalsRow& r : rows) AppendRow(list, r);
}

// The MakeReportRow and a blank row, unless the report is open in its slot.
void AddTrailer(WindowRoles<TotalsListRole, WindowHooksRole> w, int slot) {
  if (w.OLE(slot).ProgramRuns()) return;
  AppendRow(w.CmbTotals, MakeReportRow(false));
  AppendRow(w.CmbTotals, BlankListRow());
}

void ClearSelection(vb::ComboBox& list) {
  if (list.ListIndex() != -1) list.SetListIndex(-1);
}

void FillOnePlayer(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  vb::ComboBox& list = w.CmbTotals;
  StartTotalsList(list, StatsColumnPoints);
  const std::string player = w.MnuListStats(w.PlayerItemIndex).Caption();
  const SeasonLine line = SeasonYtd(*w.SeasonDb).LineOf(player);
  if (!HasWeeks(line)) {
    AppendRow(list, NoWeeksPlayerRow(player));
    AppendRow(list, BlankListRow());
    return;
  }
  w.RunState = Idle;
  vb::Screen.SetMousePointer(vb::vbHourglass);
  const StatsTally tally = TallyOf(PlayedWeeks(SavedWeeksOf(w), player));
  AppendRow(list, StatsNameRow(line, tally));
  AppendRow(list, BlankListRow());
  AppendRows(list, StatsDetailRows(line, tally));
  AppendRow(list, BlankListRow());
  AddTrailer(w, OnePlayerStatsReportSlot);
  w.SetCancelNoticeShown(false);
  ClearSelection(list);
  vb::Screen.SetMousePointer(vb::vbDefault);
}

bool ShowsProgress(WeekStateRole& w, int players) {
  return players >= ManyPlayers || PlayersWithWeeks(*w.SeasonDb, SteadyWeeks) >= SteadyPlayers;
}

// Centred by the width of the caption's label, as the save before the statistics printed it.
float CaptionX(WindowRoles<TotalsListRole, WindowRole> w) {
  return static_cast<float>(w.PicBar.Width() / 2 - (w.LblPlayer(1).Width() / 2 - CaptionMargin));
}

// Esc: the shown week's totals under its caption, the list not dropped; RunState keeps the cancel for the
// command, which the end of the operation would otherwise reset.
void CancelToWeekTotals(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole> w,
                        LongOperation& progress) {
  w.SetCancelNoticeShown(false);
  w.SetTotalsListKind(WeekTotalsCaption(w.CmbWeek.Text()));
  TotalsListKindValue kind{};
  w.totals().FillTotalsList(kind);
  progress.End();
  w.RunState = CancelRequested;
}

void FillEveryPlayer(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w) {
  vb::ComboBox& list = w.CmbTotals;
  list.Clear();
  list.SetColumnWidths(std::vector<double>{StatsColumnPoints});
  const SeasonYtd season(*w.SeasonDb);
  const std::vector<std::string> players = season.Players();
  if (players.empty()) {
    AppendRow(list, BlankListRow());
    AppendRow(list, NoWeeksSavedRow());
    AppendRow(list, BlankListRow());
    return;
  }
  std::optional<LongOperation> progress;
  const int count = static_cast<int>(players.size());
  if (ShowsProgress(w, count)) {
    progress.emplace(w, LongOperation::Setup{PlayerStatsCaption, CaptionX(w), count, false, {}});
    progress->SetTextX(PlayerTextX);
  } else if (BusyFlag(w)) {
    PutAwayProgressStrip(w);
  }
  w.RunState = Idle;
  vb::Screen.SetMousePointer(vb::vbHourglass);
  const std::vector<RankedSavedWeek> weeks = SavedWeeksOf(w);
  for (int i = 0; i < count; ++i) {
    if (progress && !progress->Step(i, "Getting Stats For: " + players[i], i % PauseEveryPlayers == 0))
      return CancelToWeekTotals(w, *progress);
    const SeasonLine line = season.LineOf(players[i]);
    AppendRow(list, BlankListRow());
    if (!HasWeeks(line)) {
      AppendRow(list, NoWeeksPlayerRow(players[i]));
      continue;
    }
    const StatsTally tally = TallyOf(PlayedWeeks(weeks, players[i]));
    AppendRow(list, StatsNameRow(line, tally));
    AppendRows(list, StatsDetailRows(line, tally));
  }
  if (progress) {
    HideProgressStrip(w);
    ClearProgressStrip(w);
    progress->Release();
  }
  AppendRow(list, BlankListRow());
  AddTrailer(w, PlayerStatsReportSlot);
  ClearSelection(list);
  w.SetCancelNoticeShown(false);
  vb::Screen.SetMousePointer(vb::vbDefault);
}

void DropDownUnlessCancelled(WindowRoles<WeekGridRole, TotalsListRole, MailboxRole> w) {
  if (w.CmbTotals.ListCount() <= 1 || w.RunState != Idle) return;
  SetRequestWord(w, OwnDropDown);
  w.CmbTotals.DropDownList();
  SetRequestWord(w, "");
}

}  // namespace

std::string OnePlayerStatsCaption(const std::string& player) { return std::string(PlayerStatsCaption) + ": " + player; }

void FillPlayerStats(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    PlayerStatsScope OnePlayer) {
  try {
    if (OnePlayer == PlayerStatsScope::OnePlayerStats) FillOnePlayer(w);
    else FillEveryPlayer(w);
  } catch (const std::exception&) {
    // Silent: the strip and the list go, the caption stays.
    if (BusyFlag(w)) PutAwayProgressStrip(w);
    w.SetCancelNoticeShown(false);
    w.CmbTotals.Clear();
    vb::Screen.SetMousePointer(vb::vbDefault);
  }
}

void ListPlayerStats(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index) {
  const bool everyPlayer = Index == AllPlayersItem;
  if (!everyPlayer && (Index < FirstPlayerItem || !w.MnuListStats.Exists(Index))) return;
  if (!SaveWeekBeforeStats(w, everyPlayer ? AutoSaveCommand::PlayerStatsAll : AutoSaveCommand::PlayerStatsOne))
    return;
  w.SetEnabled(false);
  if (everyPlayer) {
    w.SetTotalsListKind(PlayerStatsCaption);
  } else {
    w.SetTotalsListKind(OnePlayerStatsCaption(w.MnuListStats(Index).Caption()));
    w.PlayerItemIndex = Index;
  }
  vb::Pause(StepPauseSeconds);
  FillPlayerStats(w, everyPlayer ? PlayerStatsScope::EveryPlayerStats : PlayerStatsScope::OnePlayerStats);
  w.SetEnabled(true);
  DropDownUnlessCancelled(w);
  w.RunState = Idle;
}

void AppendWeeksStatsBlock(WindowRoles<WeekStateRole, TotalsListRole> w, const std::string& player,
                           const std::vector<ListedWeek>& listed) {
  const SeasonLine line = SeasonYtd(*w.SeasonDb).LineOf(player);
  const StatsTally tally = TallyOf(listed);
  vb::ComboBox& list = w.CmbTotals;
  TotalsRow name = StatsNameRow(line, tally);
  name.Cells[0] = vb::Variant();
  AppendRow(list, name);
  AppendRow(list, BlankListRow());
  AppendRows(list, StatsDetailRows(line, tally));
  AppendRow(list, BlankListRow());
}

}  // namespace vd
