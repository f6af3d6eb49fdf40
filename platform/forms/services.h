#pragma once
// The platform's statements and objects that go through the host: MsgBox, InputBox, Beep, Pause, DoEvents,
// the clock (Timer, Now, Date), Screen, Clipboard and the common dialogs.

#include <optional>
#include <string>

#include "platform/forms/constants.h"
#include "platform/forms/host.h"

namespace vb {

// buttons: vbYesNo + vbQuestion + vbDefaultButton2 and so on; returns vbOK..vbNo.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");
std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& def = "");
void Beep();

// Waits the given seconds while window events run; a wait across midnight still ends on time.
void Pause(double seconds);
void DoEvents();

// Seconds since midnight, with fractions.
double Timer();
DateTime Date();  // today at midnight

class ScreenObject {
public:
  int Width() const { return host().ScreenWidth(); }
  int Height() const { return host().ScreenHeight(); }
  double TwipsPerPixelX() const { return host().TwipsPerPixelX(); }
  double TwipsPerPixelY() const { return host().TwipsPerPixelY(); }
  int MousePointer() const { return host().ScreenMousePointer(); }
  void SetMousePointer(int p) const { host().SetScreenMousePointer(p); }
  std::string MouseIcon() const { return host().ScreenMouseIcon(); }
  void SetMouseIcon(const std::string& resource) const { host().SetScreenMouseIcon(resource); }
};
inline constexpr ScreenObject Screen{};

class ClipboardObject {
public:
  std::string GetText() const { return host().ClipboardText(); }
  void SetText(const std::string& t) const { host().SetClipboardText(t); }
  void Clear() const { host().SetClipboardText(""); }
};
inline constexpr ClipboardObject Clipboard{};

}  // namespace vb
