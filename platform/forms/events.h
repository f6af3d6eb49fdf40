#pragma once
// The mouse and keyboard events that most kinds of control raise, as one set to mix into a control class.

#include <functional>

namespace vb {

struct StandardEvents {
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
  std::function<void(int Button, int Shift, float X, float Y)> MouseUp;
  std::function<void(int Button, int Shift, float X, float Y)> MouseMove;
  std::function<void(int& KeyCode, int Shift)> KeyDown;
  std::function<void(int& KeyAscii)> KeyPress;
  std::function<void(int& KeyCode, int Shift)> KeyUp;

  void RaiseClick() const {
    if (Click) Click();
  }
};

}  // namespace vb
