#include "app/window/text_widths.h"

#include "platform/forms/host.h"

namespace vd {

int TextWidths::Width(const std::string& text, const vb::FontSpec& font) {
  vb::Host& host = vb::host();
  if (font != font_ || &host != host_ || widths_.size() >= MaxTexts) {
    widths_.clear();
    font_ = font;
    host_ = &host;
  }
  auto [at, added] = widths_.try_emplace(text, 0);
  if (added) at->second = host.TextWidth(text, font);
  return at->second;
}

}  // namespace vd
