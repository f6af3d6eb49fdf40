#pragma once
// A command of the frame that saves or reloads the shown week: when it fails, the main window is enabled again
// with the normal pointer and the failure is told once (the week store tells its own).

#include <functional>

#include "app/window/save_load_mode.h"

namespace vd {

class FrmVandreth;

class WeekCommand {
public:
  explicit WeekCommand(FrmVandreth& w) : w_(w) {}

  // SaveLoadWeek through the week store, which tells the user of its own failures.
  void Store(SaveLoadMode Mode);
  // Runs the command; false when it failed: the window is usable again and the user has been told. On success
  // the window is left as the command left it.
  bool Run(const std::function<void()>& body);

private:
  FrmVandreth& w_;
  bool storeTold_ = false;
};

}  // namespace vd
