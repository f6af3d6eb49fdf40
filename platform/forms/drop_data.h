#pragma once
// What a drop of files hands to a control: the files in drag order, which the handler may thin out, and the drop
// effect (vbDropEffectCopy 1, vbDropEffectMove 2).

#include <string>
#include <vector>

namespace vb {

inline constexpr int vbDropEffectNone = 0;
inline constexpr int vbDropEffectCopy = 1;
inline constexpr int vbDropEffectMove = 2;

struct DropData {
  std::vector<std::string> Files;
  int Effect = vbDropEffectCopy;
  bool HasFiles() const { return !Files.empty(); }
};

}  // namespace vb
