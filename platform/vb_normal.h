#pragma once
// vbNormal means 0 both as a file attribute and as a window state, so it is defined once for both layers.

namespace vb {

inline constexpr int vbNormal = 0;

}  // namespace vb
