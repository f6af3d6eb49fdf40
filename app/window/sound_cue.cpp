/*
 * Plays the program folder's .wav cues without waiting. A cue plays only when its name is one of
 * the four listed, the file exists and it is no larger than its limit. SoundCue adds the Sound
 * option check in front of PlaySoundCue, and any exception ends quietly.
 */
#include "app/window/sound_cue.h"

#include <string>

#include "app/window/option_checks.h"
#include "platform/files/file_ops.h"
#include "platform/files/known_folders.h"
#include "platform/shell/sound.h"
#include "platform/text/search.h"

namespace vd {

std::optional<std::int64_t> LargestSoundSize(std::string_view file) {
  struct Limit {
    std::string_view File;
    std::int64_t Bytes;
  };
  // The size limit per cue. A file name not found here yields nullopt, and PlaySoundCue then never
  // plays it.
  static constexpr Limit limits[] = {
      {WinnerSound, 2600}, {GroupScrollSound, 17000}, {StepScrollSound, 9000}, {PicksReadSound, 2600}};
  for (const Limit& l : limits)
    if (vb::SameText(l.File, file)) return l.Bytes;
  return std::nullopt;
}

void PlaySoundCue(std::string_view file) noexcept {
  try {
    const auto largest = LargestSoundSize(file);
    if (!largest) return;
    const std::string path = vb::ProgramFolder() + "\\" + std::string(file);
    if (!vb::FileExists(path, vb::vbNormal)) return;
    // A file above its limit is skipped: for example, a 3000-byte VD.wav against its 2600 limit.
    if (vb::FileLen(path) > *largest) return;
    vb::PlaySoundAsync(path);
  } catch (...) {
    // a sound is a nicety
  }
}

void SoundCue(const WeekStateRole& main, std::string_view file) noexcept {
  try {
    // The catch keeps the noexcept promise whatever SoundsOn does.
    if (SoundsOn(main)) PlaySoundCue(file);
  } catch (...) {
    // a sound is a nicety
  }
}

}  // namespace vd
