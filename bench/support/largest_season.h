#pragma once
// The largest season for the benchmarks: 100 players who played all 17 saved weeks, each week's results varied
// and, when asked, its games and every player's picks with a Teams table; the main window shows week 17, the
// pauses take no time.

#include <memory>

#include "app/main_window.h"
#include "platform/forms/headless_host.h"
#include "store/season_db.h"
#include "tests/support/temp_folders.h"

namespace vd::bench {

inline constexpr int SeasonPlayers = 100;
inline constexpr int SeasonWeeks = 17;

// Pause returns at once and is counted, so the figures are the work's own.
class ZeroTimeHost : public vb::HeadlessHost {
public:
  void Pause(double) override { ++Pauses; }
  int Pauses = 0;
};

struct LargestSeason {
  explicit LargestSeason(bool withPicks = false);
  ~LargestSeason();

  vb::test::TempFolders folders;
  ZeroTimeHost host;
  FrmVandreth w;
  SeasonStore season{w};
};

}  // namespace vd::bench
