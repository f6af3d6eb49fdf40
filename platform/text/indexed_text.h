#pragma once
// A UTF-8 text reached by character index at once: where each character starts is kept (or, while every character
// is one byte, known without keeping it), so a run of characters is a run of bytes, and an edit moves only what
// follows it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

class IndexedText {
public:
  // How each character is kept: as it is, or in lower case.
  enum class Kept { AsItIs, LowerCase };

  IndexedText() = default;
  // Each character as utf8 walks it; a byte that starts no valid sequence is kept as the character of its value, so
  // the bytes are always valid UTF-8.
  explicit IndexedText(std::string_view text, Kept kept = Kept::AsItIs);

  // The text kept as it is, its bytes taken over rather than copied.
  static IndexedText Adopting(std::string text);
  // This text in lower case. A character whose lower case takes as many bytes is lowered where it stands, so for a
  // text whose characters all do (nearly every one) the index is copied, not walked again.
  IndexedText LowerCased() const;

  // The bytes the text would keep, without the index: for a text that is only looked for.
  static std::string KeptBytes(std::string_view text, Kept kept);

  const std::string& Bytes() const { return bytes_; }
  std::size_t Length() const { return starts_.empty() ? bytes_.size() : starts_.size() - 1; }
  // The byte where character `at` starts; Bytes().size() for Length().
  std::size_t StartOf(std::size_t at) const { return starts_.empty() ? at : starts_[at]; }
  // The character that starts at the byte.
  std::size_t CharAt(std::size_t byte) const;
  char32_t At(std::size_t at) const;
  // Characters [at, at + length), clamped to the text.
  std::string_view Chars(std::size_t at, std::size_t length) const;

  // Characters [at, at + length), clamped to the text, give way to those of `text`, kept alike.
  void Replace(std::size_t at, std::size_t length, std::string_view text);

private:
  void KeepStarts();

  Kept kept_ = Kept::AsItIs;
  std::string bytes_;
  // Each character's first byte, then bytes_.size(); empty while each character is one byte (ASCII), as in nearly
  // every picks text. Four bytes a character: a text is far below 4 GB.
  std::vector<std::uint32_t> starts_;
};

}  // namespace vb
