#pragma once
// The lock markers a data file may carry: three short runs inserted at fixed places, which keep the database
// engine from opening the file until they are taken out.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

struct LockRun {
  std::size_t Position;  // counted in the file as it is once the earlier runs are out
  std::string_view Value;
};

// Values outside the letters, so comparing them ignoring case is exact, and three of them at once, so that the
// random-looking bytes of an encrypted page pass for markers once in 2^64 files.
inline constexpr std::array<LockRun, 3> LockRuns = {{
    {19, "\xA6"},
    {43, "\xA7\xA6"},
    {60578, "\xA6\xA7\xA8\xA7\xA6"},
}};

// How far into a locked file its markers reach, so that its first bytes tell whether it is locked.
inline constexpr std::size_t LockedHeadLength = [] {
  std::size_t length = LockRuns.back().Position;
  for (const LockRun& run : LockRuns) length += run.Value.size();
  return length;
}();

// The bytes without their markers, or nothing when not every run is there whole: a file is only rewritten
// when it is certainly locked, never on a chance match of its own bytes.
std::optional<std::string> WithoutLockMarkers(std::string_view bytes);

// The bytes locked: the runs put in, the last first, so each lands where the removal looks for it. Nothing when
// the bytes are too short to hold the last run.
std::optional<std::string> WithLockMarkers(std::string_view bytes);

}  // namespace vd
