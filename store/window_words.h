#pragma once
// The words the season store leaves in the main window's hidden labels and state for its callers.

namespace vd {

inline constexpr const char* CreateFailedWord = "Error";          // RequestWord (Label1(0)) after a failed creation
inline constexpr const char* StartErrorWeek = "StartError";        // ShownWeek: the start-up recreates a season

}  // namespace vd
