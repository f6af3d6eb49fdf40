#include "platform/forms/picture_box.h"

#include "platform/forms/host.h"

namespace vb {

void PictureBox::Cls() {
  drawing_.clear();
  currentX_ = currentY_ = 0;
  Changed(Property::Drawing);
}

void PictureBox::Print(const std::string& text) {
  DrawOp op;
  op.kind = DrawOp::Kind::Text;
  op.x1 = currentX_;
  op.y1 = currentY_;
  op.text = text;
  op.color = ForeColor();
  op.drawMode = drawMode_;
  op.font = Font();
  drawing_.push_back(op);
  currentX_ = 0;
  currentY_ += static_cast<float>(host().TextHeight(text, Font()));
  Changed(Property::Drawing);
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Color color, bool box, bool fill) {
  DrawOp op;
  op.kind = fill ? DrawOp::Kind::FilledBox : box ? DrawOp::Kind::Box : DrawOp::Kind::Line;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.color = fill ? fillColor_ : color;
  op.drawMode = drawMode_;
  drawing_.push_back(op);
  currentX_ = x2;
  currentY_ = y2;
  Changed(Property::Drawing);
}

std::vector<std::string> PictureBox::PrintedLines() const {
  std::vector<std::string> lines;
  for (const auto& op : drawing_)
    if (op.kind == DrawOp::Kind::Text) lines.push_back(op.text);
  return lines;
}

}  // namespace vb
