#pragma once
// A picture box: a container with a picture and a drawing surface that keeps what was printed and drawn on it.

#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/drawing_surface.h"
#include "platform/forms/events.h"

namespace vb {

class PictureBox : public Control, public DrawingSurface, public StandardEvents {
public:
  PictureBox(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& resource) { SetProperty(picture_, resource, Property::Picture); }
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool on) { autoRedraw_ = on; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s) { SetProperty(borderStyle_, s, Property::BorderStyle); }

  // The surface's font and colours are the control's own.
  const FontSpec& Font() const override { return Control::Font(); }
  void SetFont(const FontSpec& font) override { Control::SetFont(font); }
  Color ForeColor() const override { return Control::ForeColor(); }
  void SetForeColor(Color color) override { Control::SetForeColor(color); }
  Color BackColor() const override { return Control::BackColor(); }
  float ScaleWidth() const override { return static_cast<float>(Width()); }
  float ScaleHeight() const override { return static_cast<float>(Height()); }

  // Clears the drawings and puts the pen at the top left.
  void Cls();
  const std::vector<DrawOp>& Drawing() const { return drawing_; }
  // The texts printed since the last Cls, in order.
  std::vector<std::string> PrintedLines() const;

  const char* Kind() const override { return "PictureBox"; }

protected:
  void Record(DrawOp op) override;
  float MeasureWidth(const std::string& line, const FontSpec& font) override;
  float LineHeight(const FontSpec& font) override;

private:
  std::string picture_;
  bool autoRedraw_ = false;
  int borderStyle_ = 1;
  std::vector<DrawOp> drawing_;
};

}  // namespace vb
