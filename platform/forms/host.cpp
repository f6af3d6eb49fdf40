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

// The text layer's clock follows the host, so every Now() of the program reads one clock.
void SetHost(Host* h) {
  current = h;
  SetNowSource([] { return host().Now(); });
}

}  // namespace vb
