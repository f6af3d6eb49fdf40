#pragma once
// Text widths in one Qt font as QFontMetrics gives them, summed from each character's advance where that sum is the
// shaped width, so that texts tried by the dozen for a cell are not each shaped afresh.

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/qt/contextual_characters.h"

namespace vb::qt {

class TextAdvances {
public:
  explicit TextAdvances(const QFont& font);

  // The width in pixels, exactly QFontMetrics::horizontalAdvance of the text.
  int Width(std::string_view utf8);
  // The same when summing stands for shaping: every character printable ASCII, in the font itself and at no
  // ligature or contextual rule of the font, and no two neighbours kerned or joined; nothing otherwise.
  std::optional<int> SummedWidth(std::string_view utf8);

private:
  static constexpr char First = FirstPrintable, Last = LastPrintable;
  static constexpr std::size_t Count = Last - First + 1;
  enum class Pair : std::uint8_t { Unknown, Summed, Shaped };

  // In 1/64 pixel, as Qt adds advances up; nothing for a character that is not summed.
  std::optional<int> Advance(char c);
  bool Sums(char left, char right);
  int ShapedWidth(const QString& text) const;

  QFont font_;
  QFontMetricsF metrics_;
  PrintableSet contextual_;  // a text holding one of these is shaped whole: its width is not its pairs'
  std::array<std::optional<std::optional<int>>, Count> advances_{};
  std::array<std::array<Pair, Count>, Count> pairs_{};
};

}  // namespace vb::qt
