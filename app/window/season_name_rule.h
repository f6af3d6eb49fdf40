#pragma once
// The rule every season name keeps, typed, pasted or stored: no character that file names or the program's texts
// refuse, and more than dots, so that the season's file and folder stay inside the program folder.

#include <string>

namespace vd {

// The characters no season file name may hold, in the order the refused-name messages list them.
inline constexpr const char* RefusedNameCharacters = "\\/:*?\"<>|![]'{}";

// The second line of the refused-name messages: 23 blanks, then the characters one blank apart.
std::string RefusedCharactersLine();

// A character the season dialog drops: one of the listed characters or the backtick.
bool RefusedInSeasonName(char32_t c);
std::string WithoutRefusedCharacters(const std::string& text);
// A name the season dialog refuses: a dropped character, or nothing but dots and blanks.
bool SeasonNameRefused(const std::string& name);

}  // namespace vd
