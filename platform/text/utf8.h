#pragma once
// Walking UTF-8 text by characters, and the Windows-1252 code page the old files are written in.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vb::utf8 {

// Byte length of the character starting at s[i]; a byte that starts no valid sequence counts as one character.
std::size_t CharLength(std::string_view s, std::size_t i);

// The code point at s[i] (an invalid byte gives its own value).
char32_t DecodeAt(std::string_view s, std::size_t i);

void Append(std::string& out, char32_t cp);
std::string Encode(char32_t cp);

std::size_t CountChars(std::string_view s);

// Byte offset of the character with 0-based index `n`; s.size() when n reaches past the end.
std::size_t OffsetOfChar(std::string_view s, std::size_t n);

// The character index of byte offset `byte` (which must start a character).
std::size_t CharIndexOfOffset(std::string_view s, std::size_t byte);

// Start offsets of every character, plus s.size() at the end.
std::vector<std::size_t> CharOffsets(std::string_view s);

bool IsValid(std::string_view s);

std::string FromWindows1252(std::string_view bytes);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int ToWindows1252(char32_t cp);
char32_t Windows1252ToCodePoint(unsigned char b);

}  // namespace vb::utf8
