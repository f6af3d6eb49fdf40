#pragma once
// The error number a call raises, for tests that expect one.

#include <functional>

#include "platform/vb_error.h"

namespace vb::test {

// The VbError number `call` throws, or 0 when it returns.
inline int ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const VbError& e) {
    return e.Number;
  }
  return 0;
}

}  // namespace vb::test
