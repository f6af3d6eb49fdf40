#pragma once
// Text widths in one font as the host measures them, each text measured once: the grid's cell texts repeat by the
// thousand.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/font_keyed_cache.h"

namespace vd {

class TextWidths {
public:
  // The width in twips of `text` in `font`, as an auto-sized label of that font would be wide.
  int Width(const std::string& text, const vb::FontSpec& font);

private:
  // Enough for every cell text of the largest week; a session that measures more starts the cache over.
  static constexpr std::size_t MaxTexts = 4096;
  vb::FontKeyedCache<std::string, int> widths_{MaxTexts};
};

}  // namespace vd
