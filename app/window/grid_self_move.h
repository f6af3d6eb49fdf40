#pragma once
// The grid's cursor moved by the program: the cell handlers stand aside while one of these lives, and the run
// state it found comes back when it ends, also when a step throws.

#include "app/window/main_window.h"

namespace vd {

class GridSelfMoveScope {
public:
  explicit GridSelfMoveScope(FrmVandreth& w) : w_(w), was_(w.RunState) { w.RunState = GridSelfMove; }
  ~GridSelfMoveScope() { w_.RunState = was_; }
  GridSelfMoveScope(const GridSelfMoveScope&) = delete;
  GridSelfMoveScope& operator=(const GridSelfMoveScope&) = delete;

private:
  FrmVandreth& w_;
  int was_;
};

}  // namespace vd
