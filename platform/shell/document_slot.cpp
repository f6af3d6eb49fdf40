#include "platform/shell/document_slot.h"

#include <cstdlib>
#include <unistd.h>

#include "platform/text/errors.h"
#include "platform/text/path_text.h"

namespace vb {

namespace {

bool IsAddress(std::string_view s) {
  return s.find("://") != std::string_view::npos || s.starts_with("mailto:");
}

std::string Opener() {
  const char* configured = std::getenv("VANDRETH_OPENER");
  return configured && *configured ? configured : "xdg-open";
}

}  // namespace

ProcessId OpenDocument(std::string_view pathOrUrl) {
  std::string target = IsAddress(pathOrUrl) ? std::string(pathOrUrl) : NativePath(pathOrUrl);
  if (!IsAddress(target) && ::access(target.c_str(), F_OK) != 0) Raise(ErrFileNotFound);
  return StartProgram({Opener(), target});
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
