#pragma once
// The drawing a picture box and the printer share: a pen position in twips, text in the surface's font and fore
// colour, lines, boxes and pictures, each kept as a drawing operation that a face or a page renders.

#include <string>

#include "platform/forms/constants.h"
#include "platform/forms/control.h"

namespace vb {

// One drawing on a surface, in twips within it.
struct DrawOp {
  enum class Kind { Text, Line, Box, FilledBox, Picture } kind = Kind::Text;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;         // a text's line; a picture's resource name
  Color color = 0;          // a text, a line, an outline; the fill of a FilledBox
  Color fillColor = NoColor;  // a Box's inside: NoColor while the fill style is transparent
  Color backColor = NoColor;  // behind an opaque text: NoColor while the font is transparent
  int drawMode = vbCopyPen;
  int drawWidth = 1;  // the pen's width in the device's dots
  FontSpec font;
};

class DrawingSurface {
public:
  virtual ~DrawingSurface() = default;

  // The surface's font and colours: a control keeps its own, the printer its own.
  virtual const FontSpec& Font() const = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual Color ForeColor() const = 0;
  virtual void SetForeColor(Color color) = 0;
  virtual Color BackColor() const = 0;

  // The font by its parts, as the platform's FontName, FontSize, FontBold, FontItalic and FontUnderline.
  const std::string& FontName() const { return Font().Name; }
  void SetFontName(const std::string& name);
  double FontSize() const { return Font().Size; }
  void SetFontSize(double points);
  bool FontBold() const { return Font().Bold; }
  void SetFontBold(bool on);
  bool FontItalic() const { return Font().Italic; }
  void SetFontItalic(bool on);
  bool FontUnderline() const { return Font().Underline; }
  void SetFontUnderline(bool on);
  bool FontTransparent() const { return fontTransparent_; }
  void SetFontTransparent(bool on) { fontTransparent_ = on; }

  float CurrentX() const { return currentX_; }
  void SetCurrentX(float x) { currentX_ = x; }
  float CurrentY() const { return currentY_; }
  void SetCurrentY(float y) { currentY_ = y; }
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c) { fillColor_ = c; }
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int style) { fillStyle_ = style; }
  int DrawMode() const { return drawMode_; }
  void SetDrawMode(int mode) { drawMode_ = mode; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int dots) { drawWidth_ = dots; }

  // The drawing area's size in twips.
  virtual float ScaleWidth() const = 0;
  virtual float ScaleHeight() const = 0;

  // In the surface's font: the widest line of the text, and its lines' height together.
  float TextWidth(const std::string& text);
  float TextHeight(const std::string& text);

  // Prints the text at the pen in the fore colour and ends the line: the pen goes a line down and back to the left
  // edge. A line feed inside the text starts a new line the same way.
  void Print(const std::string& text);
  // A line, an outlined box (filled with the fill colour while the fill style is solid), or a box filled with the
  // colour (fill true); the pen ends at the second corner.
  void Line(float x1, float y1, float x2, float y2, Color color, bool box = false, bool fill = false);
  // A picture, by its resource name, scaled into the rectangle.
  void PaintPicture(const std::string& picture, float x, float y, float width, float height);

protected:
  virtual void Record(DrawOp op) = 0;
  virtual float MeasureWidth(const std::string& line, const FontSpec& font) = 0;
  virtual float LineHeight(const FontSpec& font) = 0;
  // The pen back at the top left.
  void HomePen() { currentX_ = currentY_ = 0; }

private:
  template <class T>
  void SetFontPart(T FontSpec::*part, const T& value) {
    FontSpec f = Font();
    f.*part = value;
    SetFont(f);
  }
  DrawOp Stroke(DrawOp::Kind kind) const;
  float currentX_ = 0, currentY_ = 0;
  Color fillColor_ = 0;
  int fillStyle_ = vbFSTransparent;
  int drawMode_ = vbCopyPen;
  int drawWidth_ = 1;
  bool fontTransparent_ = true;
};

}  // namespace vb
