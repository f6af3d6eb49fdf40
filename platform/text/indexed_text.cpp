#include "platform/text/indexed_text.h"

#include <string.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/text/letter_case.h"
#include "platform/text/utf8.h"

namespace vb {

namespace {

// Eight bytes at a time: a text of thousands of characters is told ASCII in a few hundred steps.
bool IsAscii(std::string_view text) {
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    ::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080ULL) return false;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// An ASCII text onto `bytes`, each character a byte.
void AppendAscii(std::string_view text, IndexedText::Kept kept, std::string& bytes) {
  const auto from = static_cast<long>(bytes.size());
  bytes.append(text);
  if (kept == IndexedText::Kept::LowerCase)
    std::transform(bytes.begin() + from, bytes.end(), bytes.begin() + from, LowerAscii);
}

// The characters of `text` onto `bytes`; with `starts`, each one's first byte (offset by `base`) onto them.
void Append(std::string_view text, IndexedText::Kept kept, std::string& bytes, std::vector<std::uint32_t>* starts,
            std::size_t base = 0) {
  const bool lower = kept == IndexedText::Kept::LowerCase;
  for (std::size_t i = 0; i < text.size();) {
    if (starts) starts->push_back(static_cast<std::uint32_t>(base + bytes.size()));
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      bytes += lower ? LowerAscii(static_cast<char>(byte)) : static_cast<char>(byte);
      ++i;
      continue;
    }
    const char32_t c = utf8::DecodeAt(text, i);
    utf8::Append(bytes, lower ? letter_case::Lower(c) : c);
    i += utf8::CharLength(text, i);
  }
}

}  // namespace

IndexedText::IndexedText(std::string_view text, Kept kept) : kept_(kept) {
  bytes_.reserve(text.size());
  if (IsAscii(text)) {
    AppendAscii(text, kept_, bytes_);
    return;
  }
  starts_.reserve(text.size() + 1);
  if (kept_ == Kept::AsItIs && utf8::IsValid(text)) {
    // Kept as they are, the bytes of a valid text need no decoding: a character starts at every byte that continues
    // none.
    bytes_.assign(text);
    for (std::size_t i = 0; i < text.size(); ++i)
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts_.push_back(static_cast<std::uint32_t>(i));
  } else {
    Append(text, kept_, bytes_, &starts_);
  }
  starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

// A valid text is indexed in the walk that finds it valid; an invalid one is decoded as the constructor decodes it.
IndexedText IndexedText::Adopting(std::string text) {
  IndexedText indexed;
  if (!IsAscii(text)) {
    std::vector<std::uint32_t>& starts = indexed.starts_;
    starts.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size();) {
      starts.push_back(static_cast<std::uint32_t>(i));
      if (static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
        continue;
      }
      const std::size_t length = utf8::CharLength(text, i);
      if (length == 1) return IndexedText(text);  // a byte that starts no valid sequence
      i += length;
    }
    starts.push_back(static_cast<std::uint32_t>(text.size()));
  }
  indexed.bytes_ = std::move(text);
  return indexed;
}

IndexedText IndexedText::LowerCased() const {
  if (kept_ == Kept::LowerCase) return *this;
  IndexedText lower;
  lower.kept_ = Kept::LowerCase;
  lower.bytes_ = bytes_;
  std::string& out = lower.bytes_;
  if (starts_.empty()) {
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return lower;
  }
  for (std::size_t at = 0; at + 1 < starts_.size(); ++at) {
    const std::size_t begin = starts_[at];
    const std::size_t length = starts_[at + 1] - begin;
    if (length == 1) {
      out[begin] = LowerAscii(out[begin]);
      continue;
    }
    const char32_t c = utf8::DecodeAt(bytes_, begin);
    const char32_t folded = letter_case::Lower(c);
    if (folded == c) continue;
    const std::string encoded = utf8::Encode(folded);
    if (encoded.size() != length) return IndexedText(bytes_, Kept::LowerCase);
    out.replace(begin, length, encoded);
  }
  lower.starts_ = starts_;
  return lower;
}

std::string IndexedText::KeptBytes(std::string_view text, Kept kept) {
  std::string bytes;
  bytes.reserve(text.size());
  if (IsAscii(text)) AppendAscii(text, kept, bytes);
  else Append(text, kept, bytes, nullptr);
  return bytes;
}

std::size_t IndexedText::CharAt(std::size_t byte) const {
  if (starts_.empty()) return byte;
  return static_cast<std::size_t>(std::lower_bound(starts_.begin(), starts_.end(), byte) - starts_.begin());
}

char32_t IndexedText::At(std::size_t at) const { return utf8::DecodeAt(bytes_, StartOf(at)); }

std::string_view IndexedText::Chars(std::size_t at, std::size_t length) const {
  at = std::min(at, Length());
  length = std::min(length, Length() - at);
  return std::string_view(bytes_).substr(StartOf(at), StartOf(at + length) - StartOf(at));
}

void IndexedText::KeepStarts() {
  if (!starts_.empty()) return;
  starts_.resize(bytes_.size() + 1);
  std::iota(starts_.begin(), starts_.end(), std::uint32_t{0});
}

void IndexedText::Replace(std::size_t at, std::size_t length, std::string_view text) {
  at = std::min(at, Length());
  length = std::min(length, Length() - at);
  const std::size_t begin = StartOf(at);
  const std::size_t end = StartOf(at + length);
  // ASCII into an ASCII text, or over as many characters of one byte: the index stays as it is.
  if (IsAscii(text) && (starts_.empty() || (end - begin == length && text.size() == length))) {
    std::string added;
    AppendAscii(text, kept_, added);
    bytes_.replace(begin, end - begin, added);
    return;
  }
  KeepStarts();
  std::string added;
  std::vector<std::uint32_t> addedStarts;
  Append(text, kept_, added, &addedStarts, begin);
  const auto first = starts_.begin() + static_cast<long>(at);
  // As many characters in as many bytes: nothing after them moves.
  if (added.size() == end - begin && addedStarts.size() == length) {
    bytes_.replace(begin, added.size(), added);
    std::copy(addedStarts.begin(), addedStarts.end(), first);
    return;
  }
  bytes_.replace(begin, end - begin, added);
  const auto after = starts_.insert(starts_.erase(first, first + static_cast<long>(length)), addedStarts.begin(),
                                    addedStarts.end()) +
                     static_cast<long>(addedStarts.size());
  for (auto it = after; it != starts_.end(); ++it)
    *it = static_cast<std::uint32_t>(*it - (end - begin) + added.size());
}

}  // namespace vb
