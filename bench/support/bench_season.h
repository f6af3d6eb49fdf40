#pragma once
// What the benchmarks that drive the wired main window over a real season share: the Qt application and host, a
// temporary folder, and the season of the largest week's players opened as the window's SeasonDb.

#include <filesystem>
#include <string>

namespace vd {
class FrmVandreth;
}

namespace vd::bench {

// The offscreen Qt application and the Qt host, made once for the process.
void StartBenchApplication();

// A temporary folder, removed with everything in it when the benchmark is done.
class BenchFolder {
public:
  explicit BenchFolder(const std::string& prefix);
  ~BenchFolder();
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

// A season file in the folder whose WeekTotals covers `weeks` weeks with one row per player of the largest week (on,
// with some year to date), opened as the window's SeasonDb; the week list holds the weeks and shows the last one.
void OpenLargestSeason(FrmVandreth& w, const std::filesystem::path& folder, int weeks);

}  // namespace vd::bench
