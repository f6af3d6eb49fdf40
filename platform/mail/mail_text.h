#pragma once
// The text a reader sees in a saved e-mail: the message's header lines left out, the text part he seeks decoded.

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

// What a reader looks for among a mail's text parts.
struct MailReading {
  // The part sought, told by its text; without it the first part with more than blanks is the one.
  std::function<bool(const std::string& text)> Sought = {};
  // The longest text the reader takes, in characters. An HTML part whose text surely passes it, or whose
  // conversion would not end in well under a second, is not converted: it is refused.
  long Limit = std::numeric_limits<long>::max();
};

// What a reading gives: the text, or for a refused HTML part the size to tell of it.
struct MailTextRead {
  std::string Text;
  // Above 0 for a refused part: the characters counted in it when they pass the limit, else its size in bytes.
  long RefusedSize = 0;
};

// For a file's bytes that make a mail message (a header block that a mail program writes, then the body): the
// UTF-8 text, transfer encoding undone and charset converted, of the first text part with more than blanks that
// the reader seeks; where he seeks none of them, of the first part with more than blanks; else "". The parts in
// order: every text/plain part, then every text/html part as plain text, each kind depth first with forwarded
// messages looked into in their place, inline parts and attached files alike. A refused HTML part is sought in
// vain, and is the result only as the first part with more than blanks. nullopt when the bytes are no mail
// message. A message that ends inside its parts, or whose multipart has no parts, raises 321 (Invalid file format).
std::optional<MailTextRead> MailText(std::string_view bytes, const MailReading& reading = {});

}  // namespace vb
