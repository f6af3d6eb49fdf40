#pragma once
// A picture box: a container with a picture and a drawing surface that keeps what was printed and drawn on it.

#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

// One drawing on a picture box, in twips within it.
struct DrawOp {
  enum class Kind { Text, Line, Box, FilledBox } kind = Kind::Text;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  Color color = 0;
  int drawMode = 13;
  FontSpec font;
};

class PictureBox : public Control, public StandardEvents {
public:
  PictureBox(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& resource) { SetProperty(picture_, resource, Property::Picture); }
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool on) { autoRedraw_ = on; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s) { SetProperty(borderStyle_, s, Property::BorderStyle); }
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c) { fillColor_ = c; }
  int DrawMode() const { return drawMode_; }
  void SetDrawMode(int m) { drawMode_ = m; }
  float CurrentX() const { return currentX_; }
  void SetCurrentX(float x) { currentX_ = x; }
  float CurrentY() const { return currentY_; }
  void SetCurrentY(float y) { currentY_ = y; }

  // Clears the drawings and puts the pen at the top left.
  void Cls();
  // Prints a line of text at the pen in the fore colour; the pen goes to the start of the next line.
  void Print(const std::string& text);
  // A line, an outlined box, or a box filled with the fill colour (fill true), in the current draw mode.
  void Line(float x1, float y1, float x2, float y2, Color color, bool box = false, bool fill = false);
  const std::vector<DrawOp>& Drawing() const { return drawing_; }
  // The texts printed since the last Cls, in order.
  std::vector<std::string> PrintedLines() const;

  const char* Kind() const override { return "PictureBox"; }

private:
  std::string picture_;
  bool autoRedraw_ = false;
  int borderStyle_ = 1;
  Color fillColor_ = 0;
  int drawMode_ = 13;
  float currentX_ = 0, currentY_ = 0;
  std::vector<DrawOp> drawing_;
};

}  // namespace vb
