#pragma once
// The run-length and back-reference compression that macro projects keep their directory and module sources in:
// a signature byte, then chunks of up to 4096 source bytes, each compressed or, where that does not pay, raw.

#include <cstdint>
#include <string_view>
#include <vector>

namespace vb::sheet {

std::vector<std::uint8_t> VbaCompress(std::string_view source);

}  // namespace vb::sheet
