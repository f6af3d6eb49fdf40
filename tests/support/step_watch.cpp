/*
 * Guards a test step with a second thread that polls elapsed time and the process's resident
 * memory every 2 ms, ending the whole process on a breach. The watchdog is built before the step
 * runs, and its destructor, which runs when the step returns or throws, signals and joins the
 * thread, so the watch covers just the step.
 */
#include "tests/support/step_watch.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace vb::test {

namespace {

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  // The second field of statm is resident pages; times the page size it gives bytes, and an
  // unreadable file leaves 0.
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

[[noreturn]] void FailProcess(const std::string& what, const std::string& broken) {
  std::fflush(stdout);
  std::fprintf(stderr, "\n[  FAILED  ] %s: %s; the watchdog ends the test run\n", what.c_str(), broken.c_str());
  std::fflush(stderr);
  // _Exit skips destructors and exit handlers, so the blocked step cannot hold up shutdown; the
  // output is flushed by hand first.
  std::_Exit(EXIT_FAILURE);
}

// The watchdog's side: it looks every few milliseconds until the step says it is done.
class Watchdog {
public:
  Watchdog(const std::string& what, StepBounds bounds) : what_(what), bounds_(bounds), before_(ResidentBytes()) {
    thread_ = std::thread([this] { Watch(); });
  }
  ~Watchdog() {
    {
      // Set under the mutex so the watching thread cannot miss it between its check and its wait.
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

private:
  void Watch() {
    const auto deadline = std::chrono::steady_clock::now() + bounds_.Time;
    std::unique_lock lock(mutex_);
    // The predicate ends the loop as soon as finished_ is set; a timed-out wait returns false and
    // runs the checks.
    while (!done_.wait_for(lock, std::chrono::milliseconds(2), [this] { return finished_; })) {
      if (std::chrono::steady_clock::now() > deadline)
        FailProcess(what_, "still running after " + std::to_string(bounds_.Time.count()) + " ms");
      const std::size_t now = ResidentBytes();
      // Compared in bytes; the message shifts by 20 bits to show megabytes, so the default 64 <<
      // 20 prints as 64 MB.
      if (now > before_ + bounds_.Growth)
        FailProcess(what_, "grew by " + std::to_string((now - before_) >> 20) + " MB, more than " +
                               std::to_string(bounds_.Growth >> 20) + " MB");
    }
  }

  std::string what_;
  StepBounds bounds_;
  std::size_t before_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

}  // namespace

void RunBounded(const std::string& what, const std::function<void()>& step, StepBounds bounds) {
  const Watchdog watchdog(what, bounds);
  step();
}

}  // namespace vb::test
