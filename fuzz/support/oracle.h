#pragma once
// A fuzz target's oracle: a property that must hold for every input. A broken one is told on stderr and aborts, so
// that libFuzzer keeps the input as a crash and the run fails.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vd::fuzz {

[[noreturn]] void Broken(const std::string& property);

inline void Expect(bool holds, const char* property) {
  if (!holds) Broken(property);
}

// The input's bytes as a string.
inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace vd::fuzz
