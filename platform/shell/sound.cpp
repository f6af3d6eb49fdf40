/*
 * Plays a sound file by starting a player program without waiting for it. PlaySoundAsync first
 * checks that the path names a regular file, PlayerFor picks the player, and StartProgram runs it.
 */
#include "platform/shell/sound.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/shell/child_processes.h"
#include "platform/text/path_text.h"

namespace vb {

namespace {

// A non-empty $VANDRETH_SOUND_PLAYER is used without a PATH check. Otherwise the first of aplay or
// paplay found on PATH is used; the result is empty when neither is found.
std::vector<std::string> PlayerFor(const std::string& file) {
  const char* configured = std::getenv("VANDRETH_SOUND_PLAYER");
  if (configured && *configured) return {configured, file};
  if (!FindOnPath("aplay").empty()) return {"aplay", "-q", file};
  if (!FindOnPath("paplay").empty()) return {"paplay", file};
  return {};
}

}  // namespace

void PlaySoundAsync(std::string_view wavFile) noexcept {
  try {
    std::string file = NativePath(wavFile);
    struct stat st{};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    auto argv = PlayerFor(file);
    if (!argv.empty()) StartProgram(argv);
  } catch (...) {
    // a sound that cannot play is no error
  }
}

}  // namespace vb
