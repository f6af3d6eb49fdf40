/*
 * Reports a broken property on stderr, flushing it, then aborts the process.
 */
#include "fuzz/support/oracle.h"

#include <cstdio>
#include <cstdlib>

namespace vd::fuzz {

void Broken(const std::string& property) {
  std::fprintf(stderr, "\n==== broken oracle: %s\n", property.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace vd::fuzz
