#pragma once
// The Qt application and host of a benchmark that drives the main window through the real Qt host, offscreen:
// made once, on first use.

namespace vd::bench {

void UseOffscreenQtHost();

}  // namespace vd::bench
