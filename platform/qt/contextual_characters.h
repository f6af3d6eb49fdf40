#pragma once
// The printable ASCII characters at which a font's default shaping may change glyphs or place them by context, as
// HarfBuzz tells from the font's layout tables: a text holding none of them shapes as its characters' pairs do.

#include <QFont>
#include <bitset>

namespace vb::qt {

inline constexpr char FirstPrintable = ' ', LastPrintable = '~';
using PrintableSet = std::bitset<LastPrintable - FirstPrintable + 1>;

// Each character that begins a substitution (a ligature, an alternate, a contextual rule) or a contextual
// positioning that an ASCII text can match, in the features and scripts Qt shapes ASCII with.
PrintableSet ContextualCharacters(const QFont& font);

}  // namespace vb::qt
