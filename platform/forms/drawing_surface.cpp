/*
 * Turns the surface's drawing calls into DrawOp records: text is split into lines, each operation
 * is stamped by Stroke with the current draw mode and width, and the result goes to the derived
 * Record. Measurement uses the derived MeasureWidth and LineHeight, and the font-part setters
 * rebuild a whole FontSpec and hand it to SetFont.
 */
#include "platform/forms/drawing_surface.h"

#include <algorithm>
#include <vector>

namespace vb {

namespace {

// The lines of a text: split at each line feed, a carriage return before it dropped.
std::vector<std::string> TextLines(const std::string& text) {
  // "a\r\nb\n" gives "a", "b" and a final ""; empty text gives one empty line. So TextHeight("")
  // is one line high, and Print("") records an op and moves the pen down.
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (true) {
    const auto feed = text.find('\n', start);
    std::string line = text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (feed == std::string::npos) return lines;
    start = feed + 1;
  }
}

}  // namespace

// Each part setter copies the whole font, changes one member and passes it back through SetFont,
// so the derived surface always receives a complete font.
void DrawingSurface::SetFontName(const std::string& name) { SetFontPart(&FontSpec::Name, name); }
void DrawingSurface::SetFontSize(double points) { SetFontPart(&FontSpec::Size, points); }
void DrawingSurface::SetFontBold(bool on) { SetFontPart(&FontSpec::Bold, on); }
void DrawingSurface::SetFontItalic(bool on) { SetFontPart(&FontSpec::Italic, on); }
void DrawingSurface::SetFontUnderline(bool on) { SetFontPart(&FontSpec::Underline, on); }

float DrawingSurface::TextWidth(const std::string& text) {
  float widest = 0;
  // For "ab\ncdef" the result is the width of "cdef".
  for (const std::string& line : TextLines(text)) widest = std::max(widest, MeasureWidth(line, Font()));
  return widest;
}

float DrawingSurface::TextHeight(const std::string& text) {
  // "a\nb" measures twice the line height.
  return LineHeight(Font()) * static_cast<float>(TextLines(text).size());
}

void DrawingSurface::Print(const std::string& text) {
  const float lineHeight = LineHeight(Font());
  for (const std::string& line : TextLines(text)) {
    DrawOp op = Stroke(DrawOp::Kind::Text);
    op.x1 = currentX_;
    op.y1 = currentY_;
    op.text = line;
    op.color = ForeColor();
    op.font = Font();
    // While the font is transparent, backColor stays NoColor.
    if (!fontTransparent_) op.backColor = BackColor();
    Record(std::move(op));
    // Every following line starts at x 0, not at the starting CurrentX; printing at x 500 indents
    // only the first line.
    currentX_ = 0;
    currentY_ += lineHeight;
  }
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, Color color, bool box, bool fill) {
  // Fill wins over box: fill true draws a FilledBox even when box is false.
  DrawOp op = Stroke(fill ? DrawOp::Kind::FilledBox : box ? DrawOp::Kind::Box : DrawOp::Kind::Line);
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.color = color;
  // Only an outlined box takes the fill colour, and only with a solid fill style; a FilledBox is
  // painted in op.color.
  if (box && !fill && fillStyle_ == vbFSSolid) op.fillColor = fillColor_;
  Record(std::move(op));
  currentX_ = x2;
  currentY_ = y2;
}

// The pen does not move; the second corner comes from the size.
void DrawingSurface::PaintPicture(const std::string& picture, float x, float y, float width, float height) {
  DrawOp op = Stroke(DrawOp::Kind::Picture);
  op.text = picture;
  op.x1 = x;
  op.y1 = y;
  op.x2 = x + width;
  op.y2 = y + height;
  Record(std::move(op));
}

DrawOp DrawingSurface::Stroke(DrawOp::Kind kind) const {
  DrawOp op;
  op.kind = kind;
  op.drawMode = drawMode_;
  op.drawWidth = drawWidth_;
  return op;
}

}  // namespace vb
