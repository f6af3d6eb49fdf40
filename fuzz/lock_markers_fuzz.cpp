// The lock markers a season file may carry: bytes locked and then unlocked are the bytes again; bytes that unlock
// are the file those bytes were locked from; a file too short for the last marker cannot be locked. The bytes are
// repeated out to the size of a season file, so the markers' far position is reached.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/support/oracle.h"
#include "store/lock_markers.h"

namespace {

using vd::fuzz::Expect;

constexpr std::size_t SeasonFileSize = 64 * 1024;

std::string RepeatedToSeasonSize(const std::string& bytes) {
  if (bytes.empty()) return std::string(SeasonFileSize, '\0');
  std::string file;
  while (file.size() < SeasonFileSize) file += bytes;
  return file;
}

void Check(const std::string& file) {
  const std::optional<std::string> locked = vd::WithLockMarkers(file);
  Expect(locked.has_value() == (file.size() >= vd::LockRuns.back().Position), "a file long enough can be locked");
  if (locked) Expect(vd::WithoutLockMarkers(*locked) == file, "a file locked and unlocked is the file again");
  if (const std::optional<std::string> unlocked = vd::WithoutLockMarkers(file))
    Expect(vd::WithLockMarkers(*unlocked) == file, "a locked file is the file its markers were put into");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = vd::fuzz::Bytes(data, size);
  Check(bytes);
  Check(RepeatedToSeasonSize(bytes));
  return 0;
}
