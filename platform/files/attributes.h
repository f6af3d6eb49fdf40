#pragma once
// File attributes as the program sets and tests them: read-only is the write bit, hidden and archive are kept by us.

#include <string_view>

#include "platform/vb_normal.h"

namespace vb {

enum FileAttribute {
  vbReadOnly = 1,
  vbHidden = 2,
  vbSystem = 4,
  vbVolume = 8,
  vbDirectory = 16,
  vbArchive = 32,
};

// Error 53 (76 for a missing folder) when the file is not there.
int GetAttr(std::string_view path);
// vbDirectory and vbVolume are ignored, as VB ignores them.
void SetAttr(std::string_view path, int attributes);

}  // namespace vb
