#pragma once
// A wired main window over a new season file "Bench.vdr", the shown season, in temporary folders, with pauses that
// return at once, so a benchmark measures only the work itself. The window runs on the real Qt host offscreen (real
// faces, real font measuring) as the user's does; the headless host stays for a figure named as such beside it.

#include <memory>

#include "bench/support/bench_app.h"
#include "tests/support/temp_folders.h"

namespace vd {
class FrmVandreth;
}

namespace vd::bench {

enum class BenchHost { Qt, Headless };

class BenchSeason {
public:
  // The season holds `weeks` weeks, all of them in the week list, the first one shown; the window is shown and its
  // grid set up, and the season has no players yet.
  explicit BenchSeason(int weeks, BenchHost kind = BenchHost::Qt);
  ~BenchSeason();
  BenchSeason(const BenchSeason&) = delete;
  BenchSeason& operator=(const BenchSeason&) = delete;

  FrmVandreth& W() { return *w_; }
  // The pauses the work asked for, none of which took any time.
  int Pauses() const { return kind_ == BenchHost::Qt ? qtHost_.Pauses : headlessHost_.Pauses; }
  // Makes this season's host the current one, for a run that keeps seasons of both hosts.
  void UseHost();
  // The window's cache of cell text widths emptied: it starts over once a text is measured through another host.
  void ColdTextWidths();

private:
  BenchHost kind_;
  vb::test::TempFolders folders_;
  InstantQtHost qtHost_;
  InstantHeadlessHost headlessHost_;
  std::unique_ptr<FrmVandreth> w_;
};

}  // namespace vd::bench
