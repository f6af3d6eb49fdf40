#pragma once
// The host for real: Qt's message boxes and dialogs, its event loop for waiting and modal windows, the screen,
// the clipboard and font metrics; each window gets its FormFace when first shown.

#include <QFontMetrics>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/host.h"
#include "platform/qt/text_advances.h"

namespace vb::qt {

class HelpWindow;

class QtHost : public vb::Host {
public:
  ~QtHost() override;

  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def) override;
  void Beep() override;

  std::optional<std::string> OpenFileName(const FileDialogSpec& dialog) override;
  std::optional<std::string> SaveFileName(const FileDialogSpec& dialog) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& start) override;
  std::optional<FontSpec> ChooseFont(const FontSpec& start) override;
  std::optional<Color> ChooseColor(Color start) override;
  bool ShowPrinter() override;

  void Pause(double seconds) override;
  void DoEvents() override;
  DateTime Now() override;

  int ScreenWidth() override;
  int ScreenHeight() override;
  double TwipsPerPixelX() override;
  double TwipsPerPixelY() override;
  int ScreenMousePointer() override { return pointer_; }
  void SetScreenMousePointer(int pointer) override;
  std::string ScreenMouseIcon() override { return mouseIcon_; }
  void SetScreenMouseIcon(const std::string& resource) override;

  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;

  int TextWidth(const std::string& text, const FontSpec& font) override;
  int TextHeight(const std::string& text, const FontSpec& font) override;

  void FormShown(Form& form, bool activate) override;
  void FormHidden(Form& form) override;
  void FormUnloaded(Form& form) override;
  void RunModal(Form& form) override;
  Menu* PopupMenu(Form& form, Menu& menu, std::optional<float> x, std::optional<float> y,
                  Menu* defaultItem) override;

  std::unique_ptr<Ticker> StartTicker(TimerControl& timer, int intervalMs) override;

  // One help window for every call, owned by the owner's face once it has one.
  void ShowHelp(Form* owner, const std::string& document, long context) override;
  // Through the shell's opener (xdg-open); a failure is silent.
  void OpenUrl(const std::string& url) override;
  HelpWindow* ShownHelp() const;

private:
  void OverrideCursor();
  const QFontMetrics& MetricsOf(const FontSpec& font);
  int pointer_ = 0;
  std::string mouseIcon_;
  QPointer<QWidget> help_;  // a HelpWindow
  // The font last measured: making a font and its metrics costs more than most measuring, and texts are measured
  // in one font after another.
  FontSpec metricsFont_;
  int metricsLoads_ = 0;
  std::optional<QFontMetrics> metrics_;
  TextAdvances& AdvancesOf(const FontSpec& font);
  // Each font's character advances, learnt as texts are measured; a program font loaded may change what a name
  // stands for, and the fonts measured start over.
  std::vector<std::pair<FontSpec, std::unique_ptr<TextAdvances>>> advances_;
  int advancesLoads_ = 0;
};

// The platform's filter "Text (*.txt)|*.txt|All (*.*)|*.*" in Qt's form "Text (*.txt);;All (*.*)".
QString QtFilter(const std::string& filter);

}  // namespace vb::qt
