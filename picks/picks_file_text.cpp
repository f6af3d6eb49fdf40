#include "picks/picks_file_text.h"

#include "platform/mail/mail_text.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/file_bytes.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

void LoadPicksFile(vb::PicksTextBuffer& buffer, const std::string& path) {
  if (vb::SameText(vb::Right(path, 4), ".eml")) {
    if (const auto text = vb::MailText(vb::ReadBinaryFile(path))) return buffer.SetText(*text);
  }
  buffer.LoadFile(path);
}

}  // namespace vd
