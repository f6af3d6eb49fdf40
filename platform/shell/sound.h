#pragma once
// Sounds played without waiting: a .wav file handed to a player program. Never blocks, never fails aloud.

#include <string_view>

namespace vb {

// Starts $VANDRETH_SOUND_PLAYER, else "aplay -q", else "paplay", with the file; does nothing when the file or a
// player is missing or the player cannot start. The player's end is not awaited.
void PlaySoundAsync(std::string_view wavFile) noexcept;

}  // namespace vb
