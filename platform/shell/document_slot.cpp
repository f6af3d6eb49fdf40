#include "platform/shell/document_slot.h"

#include <cstdlib>
#include <unistd.h>

#include "platform/shell/desktop_entry.h"
#include "platform/text/errors.h"
#include "platform/vb_error.h"
#include "platform/text/path_text.h"

namespace vb {

namespace {

bool IsAddress(std::string_view s) {
  return s.find("://") != std::string_view::npos || s.starts_with("mailto:");
}

std::string ConfiguredOpener() {
  const char* configured = std::getenv("VANDRETH_OPENER");
  return configured && *configured ? configured : "";
}

// The default application itself, so the slot watches the program that shows the document; xdg-open mostly hands
// the file on and ends at once.
ProcessId StartDefaultApplication(const std::string& file) {
  const std::vector<std::string> argv = DefaultApplicationCommand(file);
  if (!argv.empty()) {
    try {
      return StartProgram(argv);
    } catch (const VbError&) {
      // the entry names a program that is not there: the desktop's opener may know better
    }
  }
  return StartProgram({"xdg-open", file});
}

}  // namespace

ProcessId OpenDocument(std::string_view pathOrUrl) {
  std::string target = IsAddress(pathOrUrl) ? std::string(pathOrUrl) : NativePath(pathOrUrl);
  if (!IsAddress(target) && ::access(target.c_str(), F_OK) != 0) Raise(ErrFileNotFound);
  if (const std::string opener = ConfiguredOpener(); !opener.empty()) return StartProgram({opener, target});
  if (IsAddress(target)) return StartProgram({"xdg-open", target});
  return StartDefaultApplication(target);
}

void DocumentSlot::Open(std::string_view pathOrUrl) {
  process_ = 0;
  process_ = OpenDocument(pathOrUrl);
}

void DocumentSlot::Run(const std::vector<std::string>& argv) {
  process_ = 0;
  process_ = StartProgram(argv);
}

bool DocumentSlot::ProgramRuns() const { return process_ != 0 && StillRuns(process_); }

}  // namespace vb
