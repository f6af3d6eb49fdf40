// A text file's bytes as every reader takes them: UTF-8 when valid, else Windows-1252, a byte-order mark dropped;
// whole or line by line (the settings file); and in the picks text buffer with its line breaks as CR LF. Each
// result is valid UTF-8; a valid file stays as it is; a file read as Windows-1252 gives a character a byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/oracle.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/text_file.h"
#include "platform/text/utf8.h"

namespace {

using vd::fuzz::Expect;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void CheckWhole(const std::string& bytes) {
  const std::string_view body = std::string_view(bytes).starts_with(ByteOrderMark)
                                    ? std::string_view(bytes).substr(ByteOrderMark.size())
                                    : std::string_view(bytes);
  const std::string text = vb::DecodeFileText(bytes);
  Expect(vb::utf8::IsValid(text), "a file's text is valid UTF-8");
  if (vb::utf8::IsValid(body)) Expect(text == body, "a valid UTF-8 file reads as it is");
  else Expect(vb::utf8::CountChars(text) == body.size(), "a Windows-1252 file reads a character a byte");
}

void CheckByLine(const std::string& bytes) {
  const std::string path = vd::fuzz::WriteScratchFile("text.txt", bytes);
  const std::string text = vb::ReadTextFileByLine(path);
  Expect(vb::utf8::IsValid(text), "a file read line by line is valid UTF-8");
  if (vb::utf8::IsValid(bytes)) Expect(text == vb::ReadTextFile(path), "a valid file reads alike whole and by line");
}

// Every line break one CR LF pair, nothing else changed.
void CheckBuffer(const std::string& text) {
  vb::PicksTextBuffer buffer;
  buffer.SetText(text);
  const std::string held = buffer.Text();
  Expect(vb::utf8::IsValid(held), "the picks text buffer holds valid UTF-8");
  Expect(static_cast<std::size_t>(buffer.Length()) == vb::utf8::CountChars(held), "the buffer counts characters");
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (held[i] == '\r') Expect(i + 1 < held.size() && held[i + 1] == '\n', "a CR in the buffer comes before an LF");
    if (held[i] == '\n') Expect(i > 0 && held[i - 1] == '\r', "an LF in the buffer comes after a CR");
  }
  std::string bare;
  for (const char c : held)
    if (c != '\r' && c != '\n') bare += c;
  std::string expected;
  for (const char c : text)
    if (c != '\r' && c != '\n') expected += c;
  Expect(bare == expected, "the buffer changes nothing but the line breaks");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = vd::fuzz::Bytes(data, size);
  CheckWhole(bytes);
  CheckByLine(bytes);
  CheckBuffer(vb::DecodeFileText(bytes));
  return 0;
}
