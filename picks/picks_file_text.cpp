#include "picks/picks_file_text.h"

#include "platform/files/file_ops.h"
#include "platform/mail/mail_text.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/file_bytes.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

bool IsMailFileName(const std::string& path) { return vb::SameText(vb::Right(path, 4), ".eml"); }

}  // namespace

void LoadPicksFile(vb::PicksTextBuffer& buffer, const std::string& path) {
  if (IsMailFileName(path)) {
    if (const auto text = vb::MailText(vb::ReadBinaryFile(path))) return buffer.SetText(*text);
  }
  buffer.LoadFile(path);
}

std::int64_t PicksFileSize(const std::string& path) {
  if (IsMailFileName(path)) {
    try {
      if (const auto text = vb::MailText(vb::ReadBinaryFile(path))) return static_cast<std::int64_t>(text->size());
    } catch (const vb::VbError&) {
      // measured as a file; reading it later says what is wrong
    }
  }
  return vb::FileLen(path);
}

}  // namespace vd
