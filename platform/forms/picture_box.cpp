/*
 * Records each drawing operation in drawing_ and signals Drawing on every record and on Cls; text
 * width and line height are measured by the host.
 */
#include "platform/forms/picture_box.h"

#include "platform/forms/host.h"

namespace vb {

void PictureBox::Cls() {
  drawing_.clear();
  HomePen();
  Changed(Property::Drawing);
}

void PictureBox::Record(DrawOp op) {
  drawing_.push_back(std::move(op));
  Changed(Property::Drawing);
}

float PictureBox::MeasureWidth(const std::string& line, const FontSpec& font) {
  return static_cast<float>(host().TextWidth(line, font));
}

// The line height is the host's height for an empty string in that font.
float PictureBox::LineHeight(const FontSpec& font) { return static_cast<float>(host().TextHeight("", font)); }

std::vector<std::string> PictureBox::PrintedLines() const {
  std::vector<std::string> lines;
  // Only Text operations count as printed lines.
  for (const auto& op : drawing_)
    if (op.kind == DrawOp::Kind::Text) lines.push_back(op.text);
  return lines;
}

}  // namespace vb
