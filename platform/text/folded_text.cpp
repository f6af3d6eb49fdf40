#include "platform/text/folded_text.h"

#include <string.h>

#include <algorithm>

#include "platform/text/utf8.h"

namespace vb {

FoldedPart::FoldedPart(std::string_view part)
    : bytes_(IndexedText::KeptBytes(part, IndexedText::Kept::LowerCase)),
      chars_(static_cast<long>(utf8::CountChars(part))) {}

// Both sides are valid UTF-8, so a byte match starts and ends on characters: it is a match of the characters.
long FoldedText::Find(const FoldedPart& part, std::size_t from, std::size_t to) const {
  to = std::min(to, Length());
  if (from >= to) return -1;
  const std::string& needle = part.Bytes();
  if (needle.empty()) return static_cast<long>(from);
  const std::string& hay = folded_.Bytes();
  const std::size_t begin = folded_.StartOf(from);
  const void* hit = ::memmem(hay.data() + begin, folded_.StartOf(to) - begin, needle.data(), needle.size());
  if (!hit) return -1;
  return static_cast<long>(folded_.CharAt(static_cast<std::size_t>(static_cast<const char*>(hit) - hay.data())));
}

}  // namespace vb
