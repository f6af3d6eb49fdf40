#include "picks/picks_file_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/window/main_window.h"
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

// The length told of a file that is over its bound: its size in bytes, whatever its text would count.
long OverBoundLength(std::int64_t size) {
  return static_cast<long>(std::max<std::int64_t>(size, PicksFileLimit + 1));
}

// A part refused unconverted leaves the buffer empty and counts as over the limit, whatever size it tells; so does
// a file past its bound in bytes, which is not read at all.
long ReadPicksText(FrmVandreth& w, vb::PicksTextBuffer& buffer, const std::string& path) {
  const vb::BoundedFile file = vb::ReadFileWithin(path, static_cast<std::size_t>(MostBytesFor(path)));
  std::optional<vb::MailTextRead> mail;
  if (!file.Beyond && IsMailFileName(path))
    mail = vb::MailText(file.Bytes, {.Sought = NamesAWeekTeam(w), .Limit = PicksFileLimit});
  if (file.Beyond || (!mail && static_cast<std::int64_t>(file.Bytes.size()) > MostTextFileBytes)) {
    buffer.SetText("");
    return OverBoundLength(file.Size);
  }
  if (!mail) {
    buffer.SetText(vb::DecodeFileText(file.Bytes));
    return buffer.Length();
  }
  buffer.SetText(mail->Text);
  return mail->RefusedSize > 0 ? std::max(mail->RefusedSize, PicksFileLimit + 1) : buffer.Length();
}

}  // namespace

long LoadPicksFile(FrmVandreth& w, const std::string& path) { return ReadPicksText(w, w.RhTxBx, path); }

bool PicksFileSizeMayFit(const std::string& name, std::int64_t bytes) { return bytes <= MostBytesFor(name); }

bool PicksFileFits(FrmVandreth& w, const std::string& path) {
  try {
    vb::PicksTextBuffer measured;
    return ReadPicksText(w, measured, path) <= PicksFileLimit;
  } catch (const vb::VbError&) {
    return vb::FileLen(path) <= PicksFileLimit;
  }
}

}  // namespace vd
