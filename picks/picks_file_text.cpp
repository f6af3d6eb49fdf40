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
#include "platform/vb_error.h"

namespace vd {

namespace {

// A text within the limit takes at most four bytes a character (UTF-8), and a byte-order mark before them.
constexpr std::int64_t MostBytesWithinLimit = 4 * static_cast<std::int64_t>(PicksFileLimit) + 3;

// The picks text of a ".eml" file that is a mail message; nothing for any other file.
std::optional<vb::MailTextRead> MailFileText(FrmVandreth& w, const std::string& path) {
  if (!IsMailFileName(path)) return std::nullopt;
  return vb::MailText(vb::ReadBinaryFile(path), {.Sought = NamesAWeekTeam(w), .Limit = PicksFileLimit});
}

// A part refused unconverted leaves the buffer empty and counts as over the limit, whatever size it tells.
long ReadPicksText(FrmVandreth& w, vb::PicksTextBuffer& buffer, const std::string& path) {
  const std::optional<vb::MailTextRead> mail = MailFileText(w, path);
  if (!mail) {
    buffer.LoadFile(path);
    return buffer.Length();
  }
  buffer.SetText(mail->Text);
  return mail->RefusedSize > 0 ? std::max(mail->RefusedSize, PicksFileLimit + 1) : buffer.Length();
}

}  // namespace

long LoadPicksFile(FrmVandreth& w, const std::string& path) { return ReadPicksText(w, w.RhTxBx, path); }

bool PicksFileFits(FrmVandreth& w, const std::string& path) {
  if (!IsMailFileName(path) && vb::FileLen(path) > MostBytesWithinLimit) return false;
  try {
    vb::PicksTextBuffer measured;
    return ReadPicksText(w, measured, path) <= PicksFileLimit;
  } catch (const vb::VbError&) {
    return vb::FileLen(path) <= PicksFileLimit;
  }
}

}  // namespace vd
