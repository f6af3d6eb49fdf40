#include "picks/picks_file_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "picks/picks_file_names.h"
#include "picks/picks_mail_part.h"
#include "picks/picks_parser.h"
#include "platform/files/file_ops.h"
#include "platform/mail/mail_text.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/file_bytes.h"
#include "platform/text/text_file.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

// A text within the limit takes at most four bytes a character (UTF-8), and a byte-order mark before them.
constexpr std::int64_t MostTextFileBytes = 4 * static_cast<std::int64_t>(PicksFileLimit) + 3;
// A saved mail carries its picks beside whatever else was sent: the mail services let 25 MB of attachments
// through, which base64 and its line ends make about 34 MB of mail; 40 MiB keeps room for the header lines and
// the text parts. It is still read and parsed in well under a second.
constexpr std::int64_t MostMailFileBytes = std::int64_t{40} << 20;

std::int64_t MostBytesFor(const std::string& path) {
  return IsMailFileName(path) ? MostMailFileBytes : MostTextFileBytes;
}

// The picks text of a ".eml" file that is a mail message; nothing for any other file.
std::optional<vb::MailTextRead> MailFileText(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& path,
                                             const std::string& bytes) {
  if (!IsMailFileName(path)) return std::nullopt;
  return vb::MailText(bytes, {.Sought = NamesAWeekTeam(w), .Limit = PicksFileLimit});
}

// A file past its bound leaves the buffer empty and is told by its size in bytes.
long RefusedUnread(vb::PicksTextBuffer& buffer, std::int64_t size) {
  buffer.SetText("");
  return static_cast<long>(std::max<std::int64_t>(size, PicksFileLimit + 1));
}

// A part refused unconverted leaves the buffer empty and counts as over the limit, whatever size it tells.
long ReadPicksText(WindowRoles<WeekGridRole, WeekStateRole> w, vb::PicksTextBuffer& buffer, const std::string& path) {
  const vb::BoundedFile file = vb::ReadFileWithin(path, static_cast<std::size_t>(MostBytesFor(path)));
  if (file.Beyond) return RefusedUnread(buffer, file.Size);
  const std::optional<vb::MailTextRead> mail = MailFileText(w, path, file.Bytes);
  if (!mail) {
    // A ".eml" file that is no mail is plain text, held to the bound of one.
    if (file.Size > MostTextFileBytes) return RefusedUnread(buffer, file.Size);
    buffer.SetText(vb::DecodeFileText(file.Bytes));
    return buffer.Length();
  }
  buffer.SetText(mail->Text);
  return mail->RefusedSize > 0 ? std::max(mail->RefusedSize, PicksFileLimit + 1) : buffer.Length();
}

}  // namespace

long LoadPicksFile(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, const std::string& path) {
  return ReadPicksText(w, w.RhTxBx, path);
}

bool PicksFileSizeMayFit(const std::string& name, std::int64_t bytes) { return bytes <= MostBytesFor(name); }

bool PicksFileFits(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& path) {
  try {
    vb::PicksTextBuffer measured;
    return ReadPicksText(w, measured, path) <= PicksFileLimit;
  } catch (const vb::VbError&) {
    return vb::FileLen(path) <= PicksFileLimit;
  }
}

}  // namespace vd
