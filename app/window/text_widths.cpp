/*
 * Caches host-measured widths by text and font, so the host measures only on a miss.
 */
#include "app/window/text_widths.h"

#include "platform/forms/host.h"

namespace vd {

int TextWidths::Width(const std::string& text, const vb::FontSpec& font) {
  return widths_.Get(text, font, [&] { return vb::host().TextWidth(text, font); });
}

}  // namespace vd
