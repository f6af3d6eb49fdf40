// Going on to the next print zone: always forward, to the next multiple of 14 characters.
#include <gtest/gtest.h>

#include "platform/text/print_zones.h"
#include "platform/text/strings.h"

namespace vb {
namespace {

TEST(PrintZonesTest, BlanksReachTheNextMultipleOfFourteenCharacters) {
  const struct {
    std::string line;
    long length;
  } cases[] = {{"", 14}, {"a", 14}, {std::string(13, 'x'), 14}, {std::string(14, 'x'), 28},
               {std::string(27, 'x'), 28}, {std::string(28, 'x'), 42},
               // characters, not bytes: fourteen two-byte letters fill the first zone
               {StringOf(14, "\xC3\xA9"), 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string zoned = ToNextZone(c.line);
    EXPECT_EQ(Len(zoned), c.length);
    EXPECT_EQ(zoned.substr(0, c.line.size()), c.line);
    EXPECT_EQ(Trim(zoned.substr(c.line.size())), "");
  }
}

}  // namespace
}  // namespace vb
