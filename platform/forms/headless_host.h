/*
 * Answers every Host call without a window system: prompts throw, dialogs report a cancel, window
 * notices, help and links do nothing, and the screen, pointer and clipboard are fixed values or
 * plain fields; host() falls back to it when no host is set.
 */
#pragma once
// A host for code that runs without a window system: it measures text roughly, keeps time, and refuses prompts.

#include "platform/forms/host.h"

namespace vb {

class HeadlessHost : public Host {
public:
  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def) override;
  void Beep() override {}
  // Each dialog reports a cancel, as if the user closed it.
  std::optional<std::string> OpenFileName(const FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::string> SaveFileName(const FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<FontSpec> ChooseFont(const FontSpec&) override { return std::nullopt; }
  std::optional<Color> ChooseColor(Color) override { return std::nullopt; }
  bool ShowPrinter() override { return false; }
  void Pause(double seconds) override;
  void DoEvents() override {}
  DateTime Now() override;
  // A 1024 by 768 pixel screen at 15 twips per pixel: 15360 by 11520 twips.
  int ScreenWidth() override { return 1024 * 15; }
  int ScreenHeight() override { return 768 * 15; }
  double TwipsPerPixelX() override { return 15; }
  double TwipsPerPixelY() override { return 15; }
  // The pointer and clipboard live only in this object; nothing outside it sees them.
  int ScreenMousePointer() override { return pointer_; }
  void SetScreenMousePointer(int p) override { pointer_ = p; }
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(const std::string& t) override { clipboard_ = t; }
  int TextWidth(const std::string& text, const FontSpec& font) override;
  int TextHeight(const std::string& text, const FontSpec& font) override;
  // Window notices change nothing, so shown windows have no face.
  void FormShown(Form&, bool) override {}
  void FormHidden(Form&) override {}
  void FormUnloaded(Form&) override {}
  void RunModal(Form& form) override;
  // No item is ever chosen, so Form::PopupMenu runs no Click.
  Menu* PopupMenu(Form&, Menu&, std::optional<float>, std::optional<float>, Menu*) override { return nullptr; }
  // The ticker returned never calls Tick.
  std::unique_ptr<Ticker> StartTicker(TimerControl&, int) override;
  void ShowHelp(Form*, const std::string&, long) override {}
  void OpenUrl(const std::string&) override {}

  // The local time now, from the system clock; shared by hosts that keep real time.
  static DateTime SystemNow();

private:
  int pointer_ = 0;
  std::string clipboard_;
};

}  // namespace vb
