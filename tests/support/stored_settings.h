#pragma once
// The settings file of the test's program folder by key text, as a test prepares it before a step and looks at
// it after: a key spelt otherwise than the program's is another key.

#include <string>
#include <string_view>

namespace vd {

// The stored text, or `missing` when the key is not there.
std::string ReadSetting(std::string_view key, std::string_view missing = {});
void WriteSetting(std::string_view key, std::string_view value);

}  // namespace vd
