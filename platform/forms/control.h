#pragma once
// The base of every control of a window: identity, geometry in twips, state, and the face that follows it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/property.h"

namespace vb {

class Form;

// Colours are &HBBGGRR values; NoColor marks a colour that is not set.
using Color = std::int32_t;
inline constexpr Color NoColor = -1;
// The system's colour of a control's face (&H8000000F): such a control shows the face colour of what contains it.
inline constexpr Color vbButtonFace = static_cast<Color>(0x8000000F);
// The system's colour of text in windows (&H80000008).
inline constexpr Color vbWindowText = static_cast<Color>(0x80000008);
// The back colour of the kinds that show a text to edit or a list to choose from.
inline constexpr Color WindowBackColor = 0xFFFFFF;

struct FontSpec {
  std::string Name = "DejaVu Sans";
  double Size = 8.0;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const FontSpec&) const = default;
};

// A face (the Qt backend) attaches one view per control and is told of every property change.
class ControlView {
public:
  virtual ~ControlView() = default;
  virtual void PropertyChanged(Property property) = 0;
};

class Control {
public:
  // Captioned kinds (labels, buttons, boxes, frames) start in the face colour; `backColor` sets another start.
  Control(Form& owner, std::string name, int index = -1, Color backColor = vbButtonFace);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Parent() const { return *owner_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 outside a control array

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int twips);
  void SetTop(int twips);
  virtual void SetWidth(int twips);
  virtual void SetHeight(int twips);
  void Move(int left, int top, int width, int height);

  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f);
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color c);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);

  std::string Tag;

  // The control that contains this one (a frame, a picture box, a tab page); null means the window itself.
  Control* Container() const { return container_; }
  void SetContainer(Control* c);

  // Focus moves through the window: LostFocus on the control that had it, then GotFocus here.
  virtual bool CanFocus() const { return false; }
  void SetFocus();
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  ControlView* View() const { return view_; }
  void AttachView(ControlView* v) { view_ = v; }

  // A short name of the control's kind ("Label", "TextBox", "FlexGrid"), used by faces and messages.
  virtual const char* Kind() const = 0;

  // Enabled, and every container up to the window enabled too: what decides whether the user reaches it.
  bool EffectivelyEnabled() const;
  // Visible, and every container visible too.
  bool EffectivelyVisible() const;

  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer);
  // The picture (a resource name) of the custom pointer vbCustom.
  const std::string& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(const std::string& resource);
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const std::string& text);
  // Whether Tab stops at the control; the program may still give it the focus.
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool on);

  // Asks the face to repaint.
  void Refresh() { Changed(Property::Refresh); }
  // In front of the other controls of its container (vbBringToFront), or behind them.
  void ZOrder(int position = 0) { Changed(position == 0 ? Property::BringToFront : Property::SendToBack); }

  // A member loaded into a control array at run time starts as a copy of the array's lowest member.
  virtual void CopyDesign(const Control& from);

protected:
  void Changed(Property property);
  // Stores a property and tells of the change; an unchanged value is no change. True when it changed.
  template <class T, class U>
  bool SetProperty(T& field, const U& value, Property property) {
    if (field == value) return false;
    field = value;
    Changed(property);
    return true;
  }
  // Called on every property change before the face hears of it; kinds that derive values (auto size) react here.
  virtual void PropertyWasSet(Property /*property*/) {}

private:
  Form* owner_;
  std::string name_;
  int index_;
  bool enabled_ = true;
  bool visible_ = true;
  int left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
  FontSpec font_;
  Color foreColor_ = 0x000000;
  Color backColor_;
  Control* container_ = nullptr;
  ControlView* view_ = nullptr;
  int mousePointer_ = 0;
  std::string mouseIcon_;
  std::string toolTip_;
  bool tabStop_ = true;
};

}  // namespace vb
