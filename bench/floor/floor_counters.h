#pragma once
// A job's time beside its floor's in one benchmark, so that the ratio comes from the same run on the same load.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vd::bench {

// The median wall time of `runs` runs of `job`.
double MedianSeconds(const std::function<void()>& job, int runs);
// The CPU time this thread has used, and the median of it over `runs` runs of `job`: Google Benchmark's CPU column.
double ThreadCpuSeconds();
double MedianCpuSeconds(const std::function<void()>& job, int runs);

// Runs the benchmark's loop over `job` and reports the floor's time as "<floor>_ms" and the job's mean wall time
// per iteration over it as "x_<floor>".
void RunAgainstFloor(benchmark::State& state, const std::function<void()>& job, double floorSeconds,
                     const std::string& floor = "floor");
// The same with `prepare` run untimed before each job.
void RunAgainstFloor(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& job,
                     double floorSeconds, const std::string& floor = "floor");

// The same against several floors from the same run, each as "<name>_ms" and "x_<name>".
void RunAgainstFloors(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& job,
                      const std::vector<std::pair<std::string, double>>& floors);

}  // namespace vd::bench
