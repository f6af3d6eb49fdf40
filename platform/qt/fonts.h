#pragma once
// The model's fonts and colours as Qt's: faces the system lacks map to free ones of the same kind.

#include <QColor>
#include <QFont>
#include <string>

#include "platform/forms/control.h"

namespace vb::qt {

// "MS Sans Serif" and its kin become a free sans face, "Courier New" a mono one; "Arial", "Arial Narrow" and
// "Times New Roman" become the Liberation faces of the same metrics; a name that a program font stands for becomes
// that font's face.
QString MappedFamily(const std::string& family);
// Loads a font file for this program alone, never for the rest of the desktop, and lets the model's family name
// stand for its face. Returns the face's family; "" when the file cannot be loaded, and the name then maps as before.
QString LoadProgramFont(const std::string& path, const std::string& modelFamily);
// How many program fonts were loaded so far: a family may name another face after each.
int ProgramFontsLoaded();
QFont ToQFont(const FontSpec& font);
FontSpec FromQFont(const QFont& font);
// &HBBGGRR as a QColor; invalid for NoColor and the system colours (high bit set).
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

}  // namespace vb::qt
