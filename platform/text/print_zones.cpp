/*
 * Pads a line with blanks to the next multiple of PrintZoneWidth, always adding at least one.
 */
#include "platform/text/print_zones.h"

#include "platform/text/strings.h"

namespace vb {

std::string ToNextZone(std::string_view line) {
  const long length = Len(line);
  const long next = (length / PrintZoneWidth + 1) * PrintZoneWidth;
  return std::string(line) + Space(next - length);
}

}  // namespace vb
