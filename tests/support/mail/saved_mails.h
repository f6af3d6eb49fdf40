#pragma once
// E-mails as a mail program saves them (CR LF line ends, folded header lines, encoded bodies), built with GMime:
// the bytes of a ".eml" file.

#include <string>
#include <vector>

namespace vb::test {

enum class MailEncoding { EightBit, QuotedPrintable, Base64 };

// One body part: text/<subtype>, the text given in UTF-8 and stored in `charset`.
struct MailBody {
  std::string Subtype = "plain";
  std::string Text;
  std::string Charset = "utf-8";
  MailEncoding Encoding = MailEncoding::EightBit;
  // Set for a part attached as a file of that name rather than shown inline.
  std::string FileName = "";
};

struct SavedMail {
  std::string Subject = "Bears or Lions this week?";
  // One part is the body; more make a multipart/alternative of them.
  std::vector<MailBody> Bodies;
  // With any, a multipart/mixed of the body followed by these parts, each attached under its FileName.
  std::vector<MailBody> Attachments = {};
  // Received: and DKIM-Signature: lines added until the header block is at least this long.
  std::size_t HeaderBytes = 0;
};

std::string MailBytes(const SavedMail& mail);
// A message that forwards `inner` (a whole saved mail) as its attachment, with a note above it.
std::string ForwardedMailBytes(const std::string& inner, const std::string& note = "");
// The length of the header block of a mail's bytes, up to its first empty line.
std::size_t HeaderBlockLength(const std::string& bytes);

}  // namespace vb::test
