#pragma once
// A job's time beside its floor's in one benchmark, so that the ratio comes from the same run on the same load.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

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

// Beside the floor a RunAgainstFloor call reported as `measured`, a second floor of the same run: its time as
// "<floor>_ms" and the job's mean wall time over it as "x_<floor>".
void AddSecondFloor(benchmark::State& state, const std::string& measured, double floorSeconds,
                    const std::string& floor);

}  // namespace vd::bench
