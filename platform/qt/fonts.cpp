/*
 * Converts the model's fonts and colours to Qt's and back. Font files loaded for the program fill
 * a registry from lower-cased model family names to their loaded faces. MappedFamily consults that
 * registry first, then a fixed table of common desktop families, so every QFont built by ToQFont
 * goes through the same lookup.
 */
#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <map>

namespace vb::qt {

namespace {

// Model family names, in lower case, and the loaded faces they stand for.
std::map<QString, QString>& ProgramFaces() {
  static std::map<QString, QString> faces;
  return faces;
}

// Counts only loads that registered a face; a file that fails to load or names no family leaves it
// unchanged.
int loads = 0;

}  // namespace

QString LoadProgramFont(const std::string& path, const std::string& modelFamily) {
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return {};
  // Only the first family the file declares is used, and a later load under the same name, in any
  // case, replaces the earlier face.
  ProgramFaces()[QString::fromStdString(modelFamily).toLower()] = families.front();
  ++loads;
  return families.front();
}

int ProgramFontsLoaded() { return loads; }

QString MappedFamily(const std::string& family) {
  // Arial and Times New Roman take the faces made to their metrics, so a printout measures as it was laid out.
  static const std::map<QString, QString> map = {
      {"ms sans serif", "DejaVu Sans"},          {"microsoft sans serif", "DejaVu Sans"},
      {"tahoma", "DejaVu Sans"},                 {"verdana", "DejaVu Sans"},
      {"system", "DejaVu Sans"},                 {"ms serif", "DejaVu Serif"},
      {"arial", "Liberation Sans"},              {"arial narrow", "Liberation Sans Narrow"},
      {"times new roman", "Liberation Serif"},   {"courier", "DejaVu Sans Mono"},
      {"courier new", "DejaVu Sans Mono"},       {"fixedsys", "DejaVu Sans Mono"},
  };
  QString name = QString::fromStdString(family);
  // Loaded program faces win over the fixed table, so a program font registered as "Arial"
  // replaces the Liberation face.
  if (auto loaded = ProgramFaces().find(name.toLower()); loaded != ProgramFaces().end()) return loaded->second;
  auto it = map.find(name.toLower());
  // A name found in neither map passes through unchanged, with its original case.
  return it == map.end() ? name : it->second;
}

QFont ToQFont(const FontSpec& font) {
  QFont f(MappedFamily(font.Name));
  // A size of zero or less falls back to 8 points.
  f.setPointSizeF(font.Size > 0 ? font.Size : 8.0);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  return f;
}

FontSpec FromQFont(const QFont& font) {
  FontSpec f;
  f.Name = font.family().toStdString();
  f.Size = font.pointSizeF();
  f.Bold = font.bold();
  f.Italic = font.italic();
  f.Underline = font.underline();
  return f;
}

QColor ToQColor(Color color) {
  if (color < 0) return QColor();
  // The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Alpha is dropped, and the result never has the high bit set.
Color FromQColor(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

}  // namespace vb::qt
