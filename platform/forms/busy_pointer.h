#pragma once
// The screen's pointer around a job that may fail: the hourglass while it runs, when asked, and the default pointer
// once it ends, however it ends.

namespace vb {

class BusyPointer {
public:
  // The default pointer comes back at the end whether or not the hourglass was shown.
  explicit BusyPointer(bool hourglass = true);
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace vb
