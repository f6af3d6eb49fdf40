// The season file's own jobs at the largest season (17 weeks, 16 of them finished, 100 players, every pick): the
// exit's compaction (the closed season compacted into its backup, then the backup copied over the season file) and
// Save As through the season dialog (the copy compacted, the backup made, the copy opened and its week shown). Each
// stands beside one key derivation with the season file's settings, measured in the same run ("key_ms", "x_key").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/settings/file_passwords.h"
#include "app/settings/settings.h"
#include "app/window/main_window.h"
#include "app/window/season_dialog.h"
#include "bench/floor/floor_counters.h"
#include "bench/floor/sqlcipher_floor.h"
#include "bench/support/largest_season.h"
#include "platform/dao/dao.h"
#include "platform/forms/user_input.h"
#include "store/season_file_care.h"
#include "store/season_schema.h"

namespace {

namespace fs = std::filesystem;
using vd::bench::LargestSeason;
using vd::bench::SeasonContent;

// One key derivation with the settings and password of the season file open in `w`.
double KeyDerivationSeconds(vd::FrmVandreth& w) {
  const std::string file = w.SeasonDb->Name();
  const vd::bench::SqlcipherFloor floor(file, file + "-key-floor", vd::SeasonPassword(),
                                        std::string(vd::RegistrationTable));
  return vd::bench::MedianSeconds([&floor] { floor.DeriveKey(); }, 5);
}

[[gnu::noinline]] void CompactAtExit(vd::FrmVandreth& w) {
  w.fileCare().CompactSeasonIntoBackup();
  w.fileCare().CopyBackupOverSeason();
}

void BM_ExitCompaction(benchmark::State& state) {
  LargestSeason season(SeasonContent::FullWeeks);
  vd::FrmVandreth& w = season.W();
  const std::string file = w.SeasonDb->Name();
  const double key = KeyDerivationSeconds(w);
  w.SeasonDb->Close();  // as the exit's steps before it leave the season
  w.SeasonDb.reset();
  vd::bench::RunAgainstFloor(state, [&w] { CompactAtExit(w); }, key, "key");
  state.counters["KiB"] = static_cast<double>(fs::file_size(file)) / 1024;
}
BENCHMARK(BM_ExitCompaction)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] void SaveSeasonAs(vd::FrmVandreth& w, const std::string& name) {
  w.MnuFile_Click(vd::SaveSeasonAsCommand);
  vb::UserType(w.SeasonDialog().TxtFile, name);
  vb::UserClick(w.SeasonDialog().CmdNew(0));
}

// Each run saves the season shown last under a new name, as the user keeps copies of a season.
void BM_SaveAs(benchmark::State& state) {
  LargestSeason season(SeasonContent::FullWeeks);
  vd::FrmVandreth& w = season.W();
  w.SetUpAfterShow();
  vd::WriteSetting(vd::Setting::Last, "Bench.vdr");
  const double key = KeyDerivationSeconds(w);
  int copies = 0;
  vd::bench::RunAgainstFloor(state, [&] { SaveSeasonAs(w, "Copy " + std::to_string(++copies)); }, key, "key");
  if (w.ShownSeason() != "Copy " + std::to_string(copies)) return state.SkipWithError("the copy is not shown");
  if (w.FlexGrid.Cols() != vd::FirstPlayerColumn + vd::bench::SeasonPlayers)
    return state.SkipWithError("the copy's week lacks its players");
}
BENCHMARK(BM_SaveAs)->Unit(benchmark::kMillisecond);

}  // namespace
