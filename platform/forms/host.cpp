#include "platform/forms/host.h"

#include "platform/forms/headless_host.h"

namespace vb {
namespace {
Host* current = nullptr;
}

Host& host() {
  if (!current) {
    static HeadlessHost fallback;
    return fallback;
  }
  return *current;
}

void SetHost(Host* h) { current = h; }

}  // namespace vb
