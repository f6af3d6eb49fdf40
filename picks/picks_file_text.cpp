#include "picks/picks_file_text.h"

#include <optional>

#include "app/main_window.h"
#include "picks/picks_file_names.h"
#include "picks/picks_mail_part.h"
#include "platform/files/file_ops.h"
#include "platform/mail/mail_text.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/file_bytes.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

// The picks text of a ".eml" file that is a mail message; nothing for any other file.
std::optional<std::string> MailFileText(FrmVandreth& w, const std::string& path) {
  if (!IsMailFileName(path)) return std::nullopt;
  return vb::MailText(vb::ReadBinaryFile(path), {.Sought = NamesAWeekTeam(w)});
}

}  // namespace

void LoadPicksFile(FrmVandreth& w, const std::string& path) {
  if (const auto text = MailFileText(w, path)) return w.RhTxBx.SetText(*text);
  w.RhTxBx.LoadFile(path);
}

std::int64_t PicksFileSize(FrmVandreth& w, const std::string& path) {
  try {
    if (const auto text = MailFileText(w, path)) return static_cast<std::int64_t>(text->size());
  } catch (const vb::VbError&) {
    // measured as a file; reading it later says what is wrong
  }
  return vb::FileLen(path);
}

}  // namespace vd
