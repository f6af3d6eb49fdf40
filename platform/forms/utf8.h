#pragma once
// Counting and cutting UTF-8 text by characters, for the text positions of text boxes and lists.

#include <cstddef>
#include <string>
#include <vector>

namespace vb::utf8 {

std::size_t Length(const std::string& s);
// The byte offset of character position pos (clamped to the end).
std::size_t ByteOffset(const std::string& s, std::size_t pos);
// Characters [start, start + count) of s.
std::string Mid(const std::string& s, std::size_t start, std::size_t count = std::string::npos);
// The code points of a UTF-8 text (bytes of a bad sequence taken one by one).
std::vector<unsigned> CodePoints(const std::string& s);
// The UTF-8 encoding of one code point.
std::string FromCodePoint(unsigned cp);
// Compares ignoring the case of ASCII letters; <0, 0, >0.
int CompareNoCase(const std::string& a, const std::string& b);

}  // namespace vb::utf8
