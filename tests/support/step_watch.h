#pragma once
// A test step under a watchdog: a step that blocks or eats memory fails the test at once instead of hanging it or
// taking the machine down.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace vb::test {

struct StepBounds {
  std::chrono::milliseconds Time = std::chrono::seconds(1);
  // How far the process's resident memory may grow above what it held when the step began.
  std::size_t Growth = std::size_t{64} << 20;
};

// Runs the step on the calling thread while a watchdog thread looks on. A step still running after its time,
// or grown past its memory, ends the process with a message that names `what` and the bound it broke (the step
// cannot be stopped otherwise: it may be blocked in the kernel). Returns normally once the step is done.
void RunBounded(const std::string& what, const std::function<void()>& step, StepBounds bounds = {});

}  // namespace vb::test
