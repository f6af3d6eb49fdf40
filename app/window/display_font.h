#pragma once
// The display font of the titles: a carried font file in the program folder, loaded for this program alone.

namespace vd {

inline constexpr const char* DisplayFontFile = "varsity_1.ttf";
// The family the titles ask for; the loaded face stands for it.
inline constexpr const char* DisplayFontFamily = "Varsity";

}  // namespace vd
