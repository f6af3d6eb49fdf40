// The gathering of the season statistics: the two halves of the StatsList in order, the progress strip's step
// after every visited week, the pauses at which Esc is tested, and the silent discard on Esc or an error.

#include "totals/season_stats.h"

#include <memory>
#include <optional>

#include "app/window/footer_text.h"
#include "app/window/long_operation.h"
#include "app/window/option_checks.h"
#include "app/window/window_helpers.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "totals/season_stats_lines.h"
#include "totals/season_stats_source.h"
#include "totals/stats_save.h"
#include "totals/stats_window.h"
#include "totals/totals_list.h"

namespace vd {
namespace {

constexpr const char* GatheringText = "Gathering Stats Information";
constexpr float GatheringTextX = 1260;
constexpr int SeparatorLength = 85;
// The header label holds one line while it is lower than this.
constexpr int OneLineHeight = 300;
constexpr int PickedTeamPauseWeeks = 5;

// Esc found at a cancel point.
struct GatheringCancelled {};

class Gathering {
public:
  Gathering(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w, FrmStats& stats)
      : w_(w), stats_(stats), withTeams_(w.StatsWithTeams()) {}

  void Run() {
    const int weeks = w_.CmbWeek.ListCount();
    // One step per week of each week loop (the picked teams add one), two more for the rest.
    const int steps = (withTeams_ ? 8 : 7) * weeks + 2;
    progress_.emplace(w_, LongOperation::Setup{GatheringText, GatheringTextX, steps, false, {}});
    TestCancel();
    tie_ = LiveTieOrder(w_);
    source_ = ReadSeasonStatsSource(*w_.SeasonDb, weeks, withTeams_);
    FirstHalf();
    SecondHalf();
    End();
  }

  // Cancel or error: the strip goes, then the window with whatever it held.
  void Discard() noexcept {
    if (progress_) {
      progress_->End();
      progress_.reset();
      return;
    }
    try {
      w_.SetCancelNoticeShown(false);
      PutAwayProgressStrip(w_);
    } catch (...) {
      // the strip is cosmetic; the window must still go
    }
  }

private:
  void FirstHalf() {
    Line("Most Wins : " + WinsText(source_, tie_, Visit()));
    PauseAndTest();
    Line("Most Points (YTD) :  " + YtdStatText(source_, StatsMeasure::Points, StatsEnd::Most));
    PauseAndTest();
    Line("Most Teams (YTD) :  " + YtdStatText(source_, StatsMeasure::Teams, StatsEnd::Most));
    PauseAndTest();
    Line("Most Points (1 Week) :  " + OneWeekText(source_, StatsMeasure::Points, StatsEnd::Most, tie_, Visit()));
    PauseAndTest();
    Line("Most Teams (1 Week) :  " + OneWeekText(source_, StatsMeasure::Teams, StatsEnd::Most, tie_, Visit()));
    Averages("Best Avg", StatsEnd::Most);
    PauseAndTest();
    Add("Most Total Score Wins :  " + TotalScoreWinsText(source_, Visit()));
    if (withTeams_) {
      Add("");
      picked_ = PickedTeams(source_, [this](int week) {
        Step();
        if (week == 1 || week % PickedTeamPauseWeeks == 0 || week == source_.WeekCount) PauseAndTest();
      });
      Add("Most Picked Team :  " + picked_.Most);
    }
    Line(StatsSeparator());
  }

  void SecondHalf() {
    Line("Most Last Place : " + LastPlaceText(source_, tie_, Visit()));
    PauseAndTest();
    Line("Least Points (YTD) :  " + YtdStatText(source_, StatsMeasure::Points, StatsEnd::Least));
    PauseAndTest();
    Line("Least Teams (YTD) :  " + YtdStatText(source_, StatsMeasure::Teams, StatsEnd::Least));
    PauseAndTest();
    Line("Least Points (1 Week) :  " + OneWeekText(source_, StatsMeasure::Points, StatsEnd::Least, tie_, Visit()));
    PauseAndTest();
    Line("Least Teams (1 Week) :  " + OneWeekText(source_, StatsMeasure::Teams, StatsEnd::Least, tie_, Visit()));
    DrawFullBar();
    vb::Pause(StepPauseSeconds);
    Averages("Worst Avg", StatsEnd::Least);
    if (withTeams_) Line("Least Picked Team :  " + picked_.Least);
  }

  void End() {
    stats_.LblStats.SetCaption(StatsHeaderTitle);
    Add(StatsListFooterLine());
    Add("");
    w_.SetCancelNoticeShown(false);
    HideProgressStrip(w_);
    PauseAndTest();
    ClearProgressStrip(w_);
    progress_->Release();
    progress_.reset();
    stats_.ShowOverMain();
  }

  void Averages(const std::string& label, StatsEnd end) {
    const auto fits = [this](const std::string& text) {
      stats_.LblStats.SetCaption(text);
      return stats_.LblStats.Height() < OneLineHeight;
    };
    Line(label + " (Points) :  " + AverageStatText(source_, StatsMeasure::Points, end, fits));
    Line(label + " (Teams) :  " + AverageStatText(source_, StatsMeasure::Teams, end, fits));
  }

  void Add(const std::string& line) { stats_.List1.AddItem(line); }
  // A statistic's line and the empty line after it.
  void Line(const std::string& line) {
    Add(line);
    Add("");
  }

  // The step counter never restarts: the bar grows one step after every week any loop visits.
  void Step() { progress_->Step(++steps_ + 1, std::nullopt, false); }
  WeekVisited Visit() {
    return [this](int) { Step(); };
  }

  void DrawFullBar() {
    const int width = w_.PicBar.Width();
    w_.ProgBar.SetWidth(width);
    DrawProgressStrip(w_, GatheringText, GatheringTextX, width);
  }

  void PauseAndTest() {
    vb::Pause(StepPauseSeconds);
    TestCancel();
  }
  void TestCancel() const {
    if (w_.RunState == CancelRequested) throw GatheringCancelled{};
  }

  WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w_;
  FrmStats& stats_;
  const bool withTeams_;
  std::optional<LongOperation> progress_;
  FirstTieBreaker tie_ = TotalScoreFirst;
  SeasonStatsSource source_;
  PickedTeamTexts picked_;
  int steps_ = 0;
};

}  // namespace

std::string StatsSeparator() { return vb::Space(SeparatorLength); }

void MakeSeasonStats(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  vb::Screen.SetMousePointer(vb::vbHourglass);
  w.StatsWindow = std::make_unique<FrmStats>(w);
  auto& stats = static_cast<FrmStats&>(*w.StatsWindow);
  Gathering gathering(w, stats);
  try {
    stats.Load();
    stats.List1.AddItem("");
    w.SetEnabled(false);
    w.RunState = Idle;
    gathering.Run();
    w.RunState = Idle;
  } catch (...) {
    // Esc and every failure end alike, without a word.
    gathering.Discard();
    try {
      stats.Unload();
    } catch (...) {
      // the window is given up all the same
    }
    w.SetEnabled(true);
    vb::Screen.SetMousePointer(vb::vbDefault);
    w.RunState = Idle;
  }
}

void SeasonStatsCommand(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                        int Index) {
  if (Index != 0) return;
  ClosePicksWindowsBeforeDialog(w);
  if (OptionChecked(w, OptionBox::Show)) w.SetStatsWithTeams(true);
  if (!SaveWeekBeforeStats(w, AutoSaveCommand::SeasonStats)) {
    w.SetStatsWithTeams(false);
    return;
  }
  MakeSeasonStats(w);
  w.SetStatsWithTeams(false);
}

}  // namespace vd
