#include "platform/shell/help.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/forms/constants.h"
#include "platform/forms/host.h"
#include "platform/text/path_text.h"

namespace vb {
namespace {
Form* owner = nullptr;
}

std::string HelpAnchor(long context) {
  return context == HelpContents ? "contents" : "context-" + std::to_string(context);
}

void SetHelpOwner(Form* form) { owner = form; }
Form* HelpOwner() { return owner; }

std::string MissingHelpText(const std::string& path) { return "Cannot find the help file\n" + path; }

void ShowHelp(std::string_view helpFile, long context) noexcept {
  try {
    const std::string path = NativePath(helpFile);
    // A pipe or a device in the document's place would hold the help window's reader: no document to be found.
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(path.c_str(), R_OK) != 0) {
      host().MsgBox(MissingHelpText(path), vbExclamation, "Help");
      return;
    }
    host().ShowHelp(owner, path, context);
  } catch (...) {
    // help that cannot be shown is no error of the caller's
  }
}

}  // namespace vb
