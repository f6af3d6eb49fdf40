#pragma once
// The text a reader sees in a saved e-mail: the message's header lines left out, the text part he seeks decoded.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

// What a reader looks for among a mail's text parts.
struct MailReading {
  // The part sought, told by its text; without it the first part with more than blanks is the one.
  std::function<bool(const std::string& text)> Sought;
};

// For a file's bytes that make a mail message (a header block that a mail program writes, then the body): the
// UTF-8 text, transfer encoding undone and charset converted, of the first text part with more than blanks that
// the reader seeks; where he seeks none of them, of the first part with more than blanks; else "". The parts in
// order: every text/plain part, then every text/html part as plain text, each kind depth first with forwarded
// messages looked into in their place, inline parts and attached files alike. nullopt when the bytes are no mail
// message. A message that ends inside its parts, or whose multipart has no parts, raises 321 (Invalid file format).
std::optional<std::string> MailText(std::string_view bytes, const MailReading& reading = {});

}  // namespace vb
