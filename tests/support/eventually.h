#pragma once
// Waiting in real time for what a child process brings about: the test clock's pauses return at once, so a loop of
// them gives a slow machine no time at all.

#include <chrono>
#include <functional>
#include <thread>

namespace vb::test {

// True once the condition holds; false if it still fails after the timeout.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace vb::test
