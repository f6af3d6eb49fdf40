#include "platform/qt/grid_alignment.h"

#include <QString>
#include <algorithm>
#include <cstring>

#include "platform/flexgrid/flex_grid.h"

namespace vb::qt {
namespace {

bool AsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A number starts with a digit, a sign, a point, or the letters of inf and nan; any other ASCII character cannot
// begin one, so most names and picks are told apart without the full conversion.
bool MayBeginNumber(unsigned char c) { return c >= 0x80 || (c >= '0' && c <= '9') || std::strchr("+-.iInN", c); }

}  // namespace

bool ReadsAsNumber(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), AsciiSpace);
  if (first == text.end() || !MayBeginNumber(static_cast<unsigned char>(*first))) return false;
  bool number = false;
  QString::fromStdString(text).trimmed().toDouble(&number);
  return number;
}

Qt::Alignment ToQtAlignment(int a, const std::string& text) {
  if (a == flex::AlignGeneral) return Qt::AlignVCenter | (ReadsAsNumber(text) ? Qt::AlignRight : Qt::AlignLeft);
  static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return horizontal[a / 3] | vertical[a % 3];
}

}  // namespace vb::qt
