#pragma once
// Finding, replacing and comparing texts, exactly or ignoring case.

#include <string>
#include <string_view>

namespace vb {

enum CompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };

// 1-based position of `find` in `s` from character `start`, 0 when absent.
long InStr(std::string_view s, std::string_view find);
long InStr(long start, std::string_view s, std::string_view find, CompareMethod compare = vbBinaryCompare);
// The last occurrence that ends at or before character `start` (-1: the end of `s`).
long InStrRev(std::string_view s, std::string_view find, long start = -1, CompareMethod compare = vbBinaryCompare);

// As VB: the result starts at character `start`; count -1 replaces every occurrence.
std::string Replace(std::string_view s, std::string_view find, std::string_view replacement, long start = 1,
                    long count = -1, CompareMethod compare = vbBinaryCompare);

// -1, 0 or 1; vbTextCompare in the general sort order (sort_order.h).
int StrComp(std::string_view a, std::string_view b, CompareMethod compare = vbBinaryCompare);
bool SameText(std::string_view a, std::string_view b);

}  // namespace vb
