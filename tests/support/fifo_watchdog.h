#pragma once
// A time bound for a reader or a writer that may block on a FIFO: once the time is up the FIFO's writing end is opened
// and closed again, which gives a blocked reader an end of file, and its reading end is held open and drained, which
// lets a blocked writer go on; so the test fails instead of hanging.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace vb::test {

class FifoWatchdog {
public:
  explicit FifoWatchdog(const std::string& path, std::chrono::milliseconds bound = std::chrono::seconds(5))
      : thread_([this, path, bound] { Watch(path, bound); }) {}
  ~FifoWatchdog() { Stop(); }
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;

  // True when the reader had to be let go.
  bool Stop() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    woken_.notify_all();
    if (thread_.joinable()) thread_.join();
    return fired_;
  }

private:
  void Watch(const std::string& path, std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    if (woken_.wait_for(lock, bound, [this] { return done_; })) return;
    fired_ = true;
    int drained = -1;
    while (!done_) {
      const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      if (drained < 0) drained = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      char sink[65536];
      while (drained >= 0 && ::read(drained, sink, sizeof sink) > 0) {
      }
      woken_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; });
    }
    if (drained >= 0) ::close(drained);
  }

  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  std::atomic<bool> fired_ = false;
  std::thread thread_;
};

}  // namespace vb::test
