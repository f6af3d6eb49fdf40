/*
 * Removal checks and erases the runs front to back, so each run's position counts in the text with
 * the earlier runs already gone; insertion goes back to front for the same reason.
 */
#include "store/lock_markers.h"

#include <cctype>

namespace vd {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y && std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

bool RunAt(std::string_view bytes, const LockRun& run) {
  return bytes.size() >= run.Position + run.Value.size() &&
         SameIgnoringCase(bytes.substr(run.Position, run.Value.size()), run.Value);
}

}  // namespace

std::optional<std::string> WithoutLockMarkers(std::string_view bytes) {
  std::string text(bytes);
  for (const LockRun& run : LockRuns) {
    if (!RunAt(text, run)) return std::nullopt;
    text.erase(run.Position, run.Value.size());
  }
  return text;
}

std::optional<std::string> WithLockMarkers(std::string_view bytes) {
  // Inserting the last run at its position needs at least that many bytes, and the earlier
  // positions are smaller, so they fit too: 60578 bytes are enough.
  if (bytes.size() < LockRuns.back().Position) return std::nullopt;
  std::string text(bytes);
  for (auto run = LockRuns.rbegin(); run != LockRuns.rend(); ++run)
    text.insert(run->Position, run->Value);
  return text;
}

}  // namespace vd
