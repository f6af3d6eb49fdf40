#pragma once
// The sound cues: short .wav files of the program folder, played without waiting and never aloud on failure.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vd {

struct WeekStateRole;

inline constexpr std::string_view WinnerSound = "VD.wav";        // a winner marked, a row label, a pick found
inline constexpr std::string_view GroupScrollSound = "VD1.wav";  // columns moved by a group, games hidden or shown
inline constexpr std::string_view StepScrollSound = "VD2.wav";   // columns moved by one, a pick sheet page turned
inline constexpr std::string_view PicksReadSound = "VD3.wav";    // picks read into a column

// The largest size in bytes that is still played; nullopt for a file that is not a cue.
std::optional<std::int64_t> LargestSoundSize(std::string_view file);

// Plays the cue when the Sound option is checked.
void SoundCue(const WeekStateRole& main, std::string_view file) noexcept;
// Plays the cue whatever the option says (the pick sheet's page turn).
void PlaySoundCue(std::string_view file) noexcept;

}  // namespace vd
