/*
 * Times jobs for benchmarks in two ways. MedianSeconds and MedianCpuSeconds run a job a given
 * number of times and return the median wall time or the median CPU time of the calling thread.
 * Both RunAgainstFloor overloads pass their work to RunAgainstFloors. RunAgainstFloors drives the
 * benchmark loop, runs `prepare` outside the timed part, sums the job's own wall time, and then
 * writes a time counter and a ratio counter for each floor.
 */
#include "bench/floor/floor_counters.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace vd::bench {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Sorts a copy, so the caller's vector is left as it was; with an even count it takes the upper
// middle, so four times give the third smallest.
double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

double MedianSeconds(const std::function<void()>& job, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point start = Clock::now();
    job();
    times.push_back(SecondsSince(start));
  }
  return Median(times);
}

double ThreadCpuSeconds() {
  timespec now{};
  // CLOCK_THREAD_CPUTIME_ID counts only the calling thread, so work done on other threads is left
  // out.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double MedianCpuSeconds(const std::function<void()>& job, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double start = ThreadCpuSeconds();
    job();
    times.push_back(ThreadCpuSeconds() - start);
  }
  return Median(times);
}

void RunAgainstFloor(benchmark::State& state, const std::function<void()>& job, double floorSeconds,
                     const std::string& floor) {
  // An empty `prepare` gives the one-floor form without untimed setup.
  RunAgainstFloor(state, [] {}, job, floorSeconds, floor);
}

void RunAgainstFloor(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& job,
                     double floorSeconds, const std::string& floor) {
  RunAgainstFloors(state, prepare, job, {{floor, floorSeconds}});
}

void RunAgainstFloors(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& job,
                      const std::vector<std::pair<std::string, double>>& floors) {
  // The job is timed here with steady_clock, apart from the benchmark's own timer, so `prepare`
  // never enters the ratio.
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    job();
    total += SecondsSince(start);
  }
  for (const auto& [floor, floorSeconds] : floors) {
    // For example, 3 iterations totalling 0.06 s make 0.02 s each; against a 0.01 s floor, x_floor
    // is 2. The ratio is skipped when there were no iterations or the floor is not positive, so
    // there is no division by zero.
    state.counters[floor + "_ms"] = floorSeconds * 1e3;
    if (state.iterations() > 0 && floorSeconds > 0)
      state.counters["x_" + floor] = total / static_cast<double>(state.iterations()) / floorSeconds;
  }
}

}  // namespace vd::bench
