#pragma once
// The string functions of the program's code, over UTF-8 and counting characters (1-based like VB).

#include <string>
#include <string_view>

namespace vb {

inline const std::string vbCr = "\r";
inline const std::string vbLf = "\n";
inline const std::string vbCrLf = "\r\n";
inline const std::string vbNewLine = "\r\n";
inline const std::string vbTab = "\t";
inline const std::string vbNullString;

long Len(std::string_view s);

// Raise error 5 for a negative length or a start below 1, as VB does.
std::string Left(std::string_view s, long length);
std::string Right(std::string_view s, long length);
std::string Mid(std::string_view s, long start);
std::string Mid(std::string_view s, long start, long length);
// The Mid statement: overwrites characters from `start` in place without changing the length.
void SetMid(std::string& s, long start, long length, std::string_view replacement);
void SetMid(std::string& s, long start, std::string_view replacement);

// Blanks only: tabs and line ends stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// The same parts as views into s, for a caller that only reads them.
std::string_view LeftView(std::string_view s, long length);
std::string_view RightView(std::string_view s, long length);
std::string_view TrimView(std::string_view s);
std::string_view LTrimView(std::string_view s);
std::string_view RTrimView(std::string_view s);

std::string LCase(std::string_view s);
std::string UCase(std::string_view s);

std::string Space(long count);
std::string StringOf(long count, std::string_view character);  // the first character, repeated
std::string StringOf(long count, long charCode);

// Chr/Asc use the Windows code page for 128..255 ("€" is 128); ChrW/AscW are code points.
std::string Chr(long charCode);
std::string ChrW(long codePoint);
int Asc(std::string_view s);
long AscW(std::string_view s);

}  // namespace vb
