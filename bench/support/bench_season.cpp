/*
 * Builds the benchmarks' main window over a new season file in temporary folders, with every host
 * call going to one of the two instant-pause hosts the season owns. The constructor sets the host
 * before the window exists. The destructor drops the database before the window and clears the
 * host last.
 */
#include "bench/support/bench_season.h"

#include "app/settings/file_passwords.h"
#include "app/window/main_window.h"
#include "app/main_window_wiring.h"
#include "platform/dao/dao.h"
#include "store/season_db.h"

namespace vd::bench {

BenchSeason::BenchSeason(int weeks, BenchHost kind) : kind_(kind) {
  if (kind_ == BenchHost::Qt) EnsureQtApplication();
  UseHost();
  w_ = std::make_unique<FrmVandreth>();
  WireMainWindow(*w_);
  FrmVandreth& w = *w_;
  w.Show();
  w.SeasonFileArg = "Bench.vdr";
  w.SetShownSeasonFile(w.SeasonFileArg);
  w.season().CreateSeasonDatabase();
  w.SeasonDb = std::make_unique<vb::dao::Database>(vb::dao::DBEngine::OpenDatabase(
      (folders_.Program() / "Bench.vdr").string(), true, false, ";pwd=" + SeasonPassword()));
  // The new file comes with week 1, so only the rest are added; a season of one week adds none.
  w.WeeksToAdd = weeks - 1;
  if (w.WeeksToAdd > 0) w.season().AddSeasonWeeks();
  w.CmbWeek.Clear();
  for (int week = 1; week <= weeks; ++week) w.CmbWeek.AddItem(WeekListText(week));
  w.CmbWeek.SetListIndex(0);
  w.ShownWeek = w.CmbWeek.Text();
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.LoadSettings();
  w.MeasureWeekScoreTemplate();
}

void BenchSeason::UseHost() {
  if (kind_ == BenchHost::Qt) vb::SetHost(&qtHost_);
  else vb::SetHost(&headlessHost_);
}

void BenchSeason::ColdTextWidths() {
  InstantHeadlessHost other;
  // A throwaway headless host measures one text, which empties the window's width cache; this
  // season's host is then made current again.
  vb::SetHost(&other);
  w_->MeasureText(" ");
  UseHost();
}

BenchSeason::~BenchSeason() {
  w_->SeasonDb.reset();
  w_.reset();
  vb::SetHost(nullptr);
}

}  // namespace vd::bench
