#pragma once
// The model's fonts and colours as Qt's: faces the system lacks map to free ones of the same kind.

#include <QColor>
#include <QFont>
#include <string>

#include "platform/forms/control.h"

namespace vb::qt {

// "MS Sans Serif" and its kin become a free sans face, "Courier New" a mono one, "Times New Roman" a serif one.
QString MappedFamily(const std::string& family);
QFont ToQFont(const FontSpec& font);
FontSpec FromQFont(const QFont& font);
// &HBBGGRR as a QColor; invalid for NoColor and the system colours (high bit set).
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

}  // namespace vb::qt
