#pragma once
// The display font of the titles: the carried TrueType file, written to the fonts folder when it is missing there.

namespace vd {

inline constexpr const char* DisplayFontFile = "varsity_1.ttf";

// Copies the carried font into the fonts folder unless a file of its name is there; only copied, not registered.
// Every failure is silent: the titles then fall back to another face.
void InstallDisplayFont() noexcept;

}  // namespace vd
