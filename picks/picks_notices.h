#pragma once
// How the picks commands tell of a file they cannot take: an information box over every window.

#include "platform/forms/constants.h"

namespace vd {

inline constexpr int NoticeButtons = vb::vbSystemModal + vb::vbInformation;

}  // namespace vd
