#pragma once
// The host of tests: the real Qt host (offscreen) with the prompts answered from a script. Each expected box names
// a fragment of its prompt (and its title, if given) and the answer; an unexpected prompt, or an answer left over
// when the host is verified, fails the test with a clear message. Time is virtual (TestClock). Help and web pages are
// recorded, not shown. Printing is real, into PDF files; its print dialog is scripted as a file dialog titled "Print".

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/html_plain_text.h"
#include "platform/qt/qt_host.h"
#include "tests/support/scripted_printing.h"
#include "tests/support/test_clock.h"

namespace vb::test {

class ScriptedHost : public vb::qt::QtHost {
public:
  // Installs itself as the host; the destructor verifies and puts the headless host back.
  ScriptedHost();
  ~ScriptedHost() override;

  ScriptedHost& ExpectMsgBox(const std::string& promptFragment, int answer,
                             std::optional<std::string> title = std::nullopt);
  ScriptedHost& ExpectInputBox(const std::string& promptFragment, const std::string& answer,
                               std::optional<std::string> title = std::nullopt);
  // The pop-up item to choose, by its caption without "&" ("Submenu > Item" where two submenus hold the caption);
  // "" dismisses the menu.
  ScriptedHost& ExpectPopupMenu(const std::string& itemCaption);
  // An open, save or folder dialog whose title holds the fragment; nullopt cancels it.
  ScriptedHost& ExpectFileDialog(const std::string& titleFragment, std::optional<std::string> answer);
  // A window shown modally: the step acts in it and must close it (or it is hidden afterwards with a failure).
  ScriptedHost& ExpectModal(const std::string& formName, std::function<void(vb::Form&)> whileShown);

  // Fails the test for every answer not used; clears them.
  void Verify();

  // A help call as the help system received it: the document's path, the context, the owner's name ("" for none).
  struct HelpCall {
    std::string Document;
    long Context = 0;
    std::string Owner;
    bool operator==(const HelpCall&) const = default;
  };
  const std::vector<HelpCall>& HelpCalls() const { return helpCalls_; }
  // Runs as each help call is recorded, to see the windows as they stand at that moment.
  std::function<void(const HelpCall&)> WhenHelpShown;
  // The addresses handed to the browser, in order.
  const std::vector<std::string>& OpenedUrls() const { return urls_; }
  // A test of the real help window or of the real browser call sets these: the call is recorded and then made.
  bool ShowsHelpWindow = false;
  bool CallsBrowser = false;
  // A test of the real pop-up menus sets this: the pop-up is shown and its scripted item clicked in it, submenu by
  // submenu ("Week By Week > All Players"), so the item runs once the menu has closed, as the user's choice does.
  bool ClicksPopupMenus = false;

  // Runs as each message box is answered, before its answer returns: a test acts at that moment of a command.
  std::function<void(const std::string& prompt)> WhenMsgBoxAnswered;
  // The flag words of the message boxes shown, in order.
  const std::vector<int>& MsgBoxFlags() const { return flags_; }
  // The prompts of the message boxes shown, in order.
  const std::vector<std::string>& MsgBoxPrompts() const { return prompts_; }
  int Beeps() const { return beeps_; }
  TestClock& Clock() { return clock_; }
  ScriptedPrinting& Printing() { return printing_; }
  // A screen of this many pixels, width and height, in place of the display's.
  std::optional<std::pair<int, int>> ScreenPixels;

  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def) override;
  void Beep() override { ++beeps_; }
  std::optional<std::string> OpenFileName(const FileDialogSpec& dialog) override { return FileDialog(dialog.Title); }
  std::optional<std::string> SaveFileName(const FileDialogSpec& dialog) override { return FileDialog(dialog.Title); }
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string&) override {
    return FileDialog(title);
  }
  // The font, colour and print dialogs are scripted as file dialogs titled "Font", "Color" and "Print": any answer
  // accepts them (keeping the start value), nullopt cancels.
  std::optional<FontSpec> ChooseFont(const FontSpec& start) override {
    return FileDialog("Font") ? std::optional<FontSpec>(start) : std::nullopt;
  }
  std::optional<Color> ChooseColor(Color start) override {
    return FileDialog("Color") ? std::optional<Color>(start) : std::nullopt;
  }
  bool ShowPrinter() override { return FileDialog("Print").has_value(); }
  void Pause(double seconds) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  DateTime Now() override { return clock_.Now(); }
  void RunModal(Form& form) override;
  Menu* PopupMenu(Form& form, Menu& menu, std::optional<float> x, std::optional<float> y,
                  Menu* defaultItem) override;
  std::unique_ptr<Ticker> StartTicker(TimerControl& timer, int intervalMs) override {
    return clock_.StartTicker(timer, intervalMs);
  }
  void ShowHelp(Form* owner, const std::string& document, long context) override;
  void OpenUrl(const std::string& url) override;

private:
  enum class Kind { MsgBox, InputBox, Popup, FileDialog, Modal };
  struct Entry {
    Kind kind;
    std::string text;
    std::optional<std::string> title;
    int button = 0;
    std::optional<std::string> answer;
    std::function<void(vb::Form&)> step;
  };
  std::optional<Entry> Take(Kind kind, const std::string& text, const std::string& title, const std::string& what);
  std::optional<std::string> FileDialog(const std::string& title);

  std::deque<Entry> script_;
  std::vector<int> flags_;
  std::vector<std::string> prompts_;
  std::vector<HelpCall> helpCalls_;
  std::vector<std::string> urls_;
  int beeps_ = 0;
  TestClock clock_;
  ScriptedPrinting printing_{[this] { return FileDialog("Print"); }};
  vb::qt::QtHtmlText html_;
};

}  // namespace vb::test
