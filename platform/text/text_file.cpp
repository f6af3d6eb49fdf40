/*
 * Reads files as bytes and decodes them to UTF-8 after dropping a leading byte-order mark. The
 * text stays as it is when it is valid UTF-8, and is converted from Windows-1252 otherwise.
 * Writing passes the text through unchanged. ReadTextLines splits decoded text, and LinesAsText
 * joins lines with CR LF.
 */
#include "platform/text/text_file.h"

#include <algorithm>

#include "platform/text/file_bytes.h"
#include "platform/text/utf8.h"

namespace vb {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The choice covers all of the given bytes at once, so one invalid byte converts the whole input.
std::string Decoded(std::string_view bytes) {
  return utf8::IsValid(bytes) ? std::string(bytes) : utf8::FromWindows1252(bytes);
}

}  // namespace

std::string DecodeFileText(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  return Decoded(bytes);
}

std::string ReadTextFile(std::string_view path) { return DecodeFileText(ReadBinaryFile(path)); }

std::string ReadTextFileByLine(std::string_view path) {
  const std::string bytes = ReadBinaryFile(path);
  std::string text;
  std::string_view rest = bytes;
  if (rest.starts_with(ByteOrderMark)) rest.remove_prefix(ByteOrderMark.size());
  // Only the file's own mark goes: the same bytes at the start of a later line are a character of that line.
  while (!rest.empty()) {
    // Each piece keeps its '\n'. With no '\n' left, find gives npos, min gives size-1 and the
    // piece is the rest: "ab\ncd" is read as 3 bytes, then 2.
    const std::size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
    text += Decoded(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  return text;
}

std::vector<std::string> ReadTextLines(std::string_view path) {
  std::string text = ReadTextFile(path);
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // CR LF ends one line, not two, and a lone CR or LF also ends a line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += c;
    }
  }
  // Empty lines between line ends are kept. Only a trailing unterminated line that is empty is
  // left out.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void WriteTextFile(std::string_view path, std::string_view text) { WriteBinaryFile(path, text); }

void AppendTextFile(std::string_view path, std::string_view text) { AppendBinaryFile(path, text); }

std::string LinesAsText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void WriteTextLines(std::string_view path, const std::vector<std::string>& lines) {
  WriteTextFile(path, LinesAsText(lines));
}

}  // namespace vb
