#pragma once
// The grid's cursor moved by the program: the cell handlers stand aside while one of these lives, and the run
// state it found comes back when it ends, also when a step throws.

#include "app/window/week_grid_role.h"

namespace vd {

class GridSelfMoveScope {
public:
  explicit GridSelfMoveScope(const WeekGridRole& w) : runState_(w.RunState), was_(w.RunState) { runState_ = GridSelfMove; }
  ~GridSelfMoveScope() { runState_ = was_; }
  GridSelfMoveScope(const GridSelfMoveScope&) = delete;
  GridSelfMoveScope& operator=(const GridSelfMoveScope&) = delete;

private:
  int& runState_;
  int was_;
};

}  // namespace vd
