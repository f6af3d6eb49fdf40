#pragma once
// A wired main window over a new season file "Bench.vdr" in temporary folders, with pauses that return at once, so a
// benchmark measures only the work itself.

#include <memory>

#include "platform/forms/headless_host.h"
#include "tests/support/temp_folders.h"

namespace vd {
class FrmVandreth;
}

namespace vd::bench {

class BenchSeason {
public:
  // The season holds `weeks` weeks, all of them in the week list, the first one shown; the window is shown and its
  // grid set up, and the season has no players yet.
  explicit BenchSeason(int weeks);
  ~BenchSeason();
  BenchSeason(const BenchSeason&) = delete;
  BenchSeason& operator=(const BenchSeason&) = delete;

  FrmVandreth& W() { return *w_; }
  // The pauses the work asked for, none of which took any time.
  int Pauses() const { return host_.Pauses; }

private:
  class InstantHost : public vb::HeadlessHost {
  public:
    void Pause(double) override { ++Pauses; }
    int Pauses = 0;
  };

  vb::test::TempFolders folders_;
  InstantHost host_;
  std::unique_ptr<FrmVandreth> w_;
};

}  // namespace vd::bench
