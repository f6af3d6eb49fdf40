#include "platform/qt/text_advances.h"

#include <QFontMetrics>
#include <QString>
#include <cmath>

namespace vb::qt {

TextAdvances::TextAdvances(const QFont& font)
    : font_(font), metrics_(font), contextual_(ContextualCharacters(font)) {}

int TextAdvances::Width(std::string_view utf8) {
  if (std::optional<int> summed = SummedWidth(utf8)) return *summed;
  return QFontMetrics(font_).horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::optional<int> TextAdvances::SummedWidth(std::string_view utf8) {
  int sum = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const std::optional<int> advance = Advance(utf8[i]);
    if (!advance || (i > 0 && !Sums(utf8[i - 1], utf8[i]))) return std::nullopt;
    sum += *advance;
  }
  if (sum < 0) return std::nullopt;
  return (sum + 32) >> 6;  // rounded as Qt rounds its fixed-point widths
}

std::optional<int> TextAdvances::Advance(char c) {
  if (c < First || c > Last) return std::nullopt;
  std::optional<std::optional<int>>& known = advances_[static_cast<std::size_t>(c - First)];
  if (!known) {
    // A character the font lacks is drawn from another font, whose neighbours are not ours to know; one that begins
    // a ligature or a contextual rule may change the width of more than its pair.
    if (metrics_.inFontUcs4(static_cast<uint>(c)) && !contextual_[static_cast<std::size_t>(c - First)])
      known = ShapedWidth(QString(QChar(c)));
    else known = std::optional<int>();
  }
  return *known;
}

// A pair sums when its shaped width is its two advances: no kerning, no ligature of another width between them.
bool TextAdvances::Sums(char left, char right) {
  Pair& pair = pairs_[static_cast<std::size_t>(left - First)][static_cast<std::size_t>(right - First)];
  if (pair == Pair::Unknown) {
    const QChar both[] = {QChar(left), QChar(right)};
    pair = ShapedWidth(QString(both, 2)) == *Advance(left) + *Advance(right) ? Pair::Summed : Pair::Shaped;
  }
  return pair == Pair::Summed;
}

int TextAdvances::ShapedWidth(const QString& text) const {
  return static_cast<int>(std::lround(metrics_.horizontalAdvance(text) * 64));
}

}  // namespace vb::qt
