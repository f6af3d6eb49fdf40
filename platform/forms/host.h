#pragma once
// The services a window layer needs from its surroundings: boxes, dialogs, waiting, the clock, screen, clipboard,
// text metrics, and showing windows. The Qt backend implements it; tests wrap that with scripted answers.

#include <memory>
#include <optional>
#include <string>

#include "platform/forms/control.h"

#include "platform/text/date_time.h"

namespace vb {

class Form;
class Menu;
class TimerControl;

// What an open or save dialog shows. Filter is "Text files (*.txt)|*.txt|All files (*.*)|*.*".
struct FileDialogSpec {
  std::string Title;
  std::string Filter;
  std::string InitDir;
  std::string FileName;
};

// One running timer; destroying it stops the ticks.
class Ticker {
public:
  virtual ~Ticker() = default;
};

class Host {
public:
  virtual ~Host() = default;

  // Prompts. MsgBox returns vbOK..vbNo; InputBox returns "" when cancelled, as the platform does.
  virtual int MsgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
  virtual std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def) = 0;
  virtual void Beep() = 0;

  // Common dialogs; nullopt when the user cancelled.
  virtual std::optional<std::string> OpenFileName(const FileDialogSpec& dialog) = 0;
  virtual std::optional<std::string> SaveFileName(const FileDialogSpec& dialog) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& start) = 0;
  virtual std::optional<FontSpec> ChooseFont(const FontSpec& start) = 0;
  virtual std::optional<Color> ChooseColor(Color start) = 0;
  virtual bool ShowPrinter() = 0;

  // Waiting: both let window events run; Pause returns once the time has passed.
  virtual void Pause(double seconds) = 0;
  virtual void DoEvents() = 0;
  virtual DateTime Now() = 0;

  // The screen, in twips.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  virtual double TwipsPerPixelX() = 0;
  virtual double TwipsPerPixelY() = 0;
  virtual int ScreenMousePointer() = 0;
  virtual void SetScreenMousePointer(int pointer) = 0;

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // The size of a line of text in a font, in twips.
  virtual int TextWidth(const std::string& text, const FontSpec& font) = 0;
  virtual int TextHeight(const std::string& text, const FontSpec& font) = 0;

  // Windows: the face follows them. RunModal returns once the window is hidden.
  virtual void FormShown(Form& form, bool activate) = 0;
  virtual void FormHidden(Form& form) = 0;
  virtual void FormUnloaded(Form& form) = 0;
  virtual void RunModal(Form& form) = 0;
  // Shows a pop-up menu (x, y in twips within the form, or at the pointer) and returns the chosen item, if any.
  virtual Menu* PopupMenu(Form& form, Menu& menu, std::optional<float> x, std::optional<float> y,
                          Menu* defaultItem) = 0;

  // Calls timer.Tick() every intervalMs until the returned ticker is destroyed.
  virtual std::unique_ptr<Ticker> StartTicker(TimerControl& timer, int intervalMs) = 0;

  // The help document (an existing file) at a context's topic, in the one help window, which the owner owns when
  // one is given. A web address handed to the desktop's browser. Neither reports a failure.
  virtual void ShowHelp(Form* owner, const std::string& document, long context) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

// The host in use. Without SetHost, a headless host that shows nothing and answers no prompt.
Host& host();
void SetHost(Host* h);

}  // namespace vb
