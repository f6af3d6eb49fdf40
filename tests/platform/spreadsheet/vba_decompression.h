#pragma once
// The reading side of the macro projects' compression, for the tests: the format document's decompression.

#include <cstdint>
#include <string>
#include <vector>

namespace vb::test {

std::string VbaDecompress(const std::vector<std::uint8_t>& container);

}  // namespace vb::test
