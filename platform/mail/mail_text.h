#pragma once
// The text a reader sees in a saved e-mail: the message's header lines left out, its first text part decoded.

#include <optional>
#include <string>
#include <string_view>

namespace vb {

// For a file's bytes that make a mail message (a header block that a mail program writes, then the body): the
// UTF-8 text of the first text/plain part that holds more than blanks, transfer encoding undone and charset
// converted; else that of the first such text/html part as plain text; else "". Forwarded messages are looked into
// in their place. nullopt when the bytes are no mail message. A message that ends inside its parts, or whose
// multipart has no parts, raises 321 (Invalid file format).
std::optional<std::string> MailText(std::string_view bytes);

}  // namespace vb
