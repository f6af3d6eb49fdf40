#include "platform/shell/document_slot.h"

#include <cstdlib>
#include <unistd.h>

#include "platform/shell/default_application.h"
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

// The desktop's program itself, so that the slot watches the program that shows the document; xdg-open mostly hands
// the file on and ends at once, and is left the documents that no program of the desktop takes.
ProcessId StartProgramFor(const std::string& file) {
  if (const ProcessId started = StartDefaultApplication(file)) return started;
  return StartProgram({"xdg-open", file});
}

}  // namespace

ProcessId OpenDocument(std::string_view pathOrUrl) {
  std::string target = IsAddress(pathOrUrl) ? std::string(pathOrUrl) : NativePath(pathOrUrl);
  if (!IsAddress(target) && ::access(target.c_str(), F_OK) != 0) Raise(ErrFileNotFound);
  if (const std::string opener = ConfiguredOpener(); !opener.empty()) return StartProgram({opener, target});
  if (IsAddress(target)) return StartProgram({"xdg-open", target});
  return StartProgramFor(target);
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
