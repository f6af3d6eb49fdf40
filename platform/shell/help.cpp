#include "platform/shell/help.h"

#include "platform/shell/document_slot.h"

namespace vb {

void ShowHelp(std::string_view helpFile, long /*context*/) noexcept {
  try {
    OpenDocument(helpFile);
  } catch (...) {
    // help that cannot be shown is no error
  }
}

}  // namespace vb
