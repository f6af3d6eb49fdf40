/*
 * Applies the season-name rule. RefusedInSeasonName tests one code point. WithoutRefusedCharacters
 * copies UTF-8 text without those code points. SeasonNameRefused calls a name refused when
 * filtering changed it, or when it is only dots and blanks.
 */
#include "app/window/season_name_rule.h"

#include <string_view>

#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace vd {

std::string RefusedCharactersLine() {
  std::string line(23, ' ');
  for (const char* c = RefusedNameCharacters; *c; ++c) {
    // No blank goes before the first character, so the 23 leading blanks stand directly in front
    // of it.
    if (c != RefusedNameCharacters) line += ' ';
    line += *c;
  }
  return line;
}

bool RefusedInSeasonName(char32_t c) {
  // Only ASCII code points other than NUL are looked up, so the cast to char cannot make a wider
  // character match a listed one.
  return c == U'`' || (c < 128 && c != 0 && std::string_view(RefusedNameCharacters).find(static_cast<char>(c)) !=
                                                 std::string_view::npos);
}

std::string WithoutRefusedCharacters(const std::string& text) {
  std::string kept;
  // Steps by each character's UTF-8 length, so a multi-byte character is kept or dropped whole.
  for (std::size_t i = 0; i < text.size(); i += vb::utf8::CharLength(text, i))
    if (!RefusedInSeasonName(vb::utf8::DecodeAt(text, i))) kept += text.substr(i, vb::utf8::CharLength(text, i));
  return kept;
}

bool SeasonNameRefused(const std::string& name) {
  if (WithoutRefusedCharacters(name) != name) return true;
  // A trimmed name such as ".." or ". ." is refused, but an empty one is not refused here.
  return vb::Trim(name).find_first_not_of(". ") == std::string::npos && !vb::Trim(name).empty();
}

}  // namespace vd
