/*
 * Stands in for the Qt host in tests: each prompt the program raises (message box, input box,
 * file-style dialog, pop-up menu, modal window) takes the front entry of a queue that the Expect
 * methods fill in order, and a prompt of another kind or with unmatched text fails the test. Help
 * calls, addresses, beeps and message-box flags are recorded for the test to read instead. The
 * constructor installs the host, print backend and HTML text; the destructor verifies leftovers
 * and uninstalls them in reverse order.
 */
#include "tests/support/scripted_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/printer/printer.h"
#include "platform/qt/control_face.h"
#include "platform/qt/form_face.h"
#include "platform/qt/message_box.h"
#include "platform/qt/twips.h"
#include "tests/support/real_menus.h"

namespace vb::test {
namespace {

const char* KindName(int k) {
  static const char* names[] = {"message box", "input box", "pop-up menu", "file dialog", "modal window"};
  // Indexed by Kind's value, so this order must follow the enum: MsgBox is 0, Modal is 4.
  return names[k];
}

// "Delete > All Files" names an item by its submenu when two submenus hold the same caption.
Menu* FindItem(Menu& menu, const std::string& caption) {
  constexpr std::string_view Step = " > ";
  // Splits at the first " > ": "Delete > All Files" finds "Delete" anywhere below, then "All
  // Files" anywhere below that item.
  const std::size_t step = caption.find(Step);
  if (step != std::string::npos) {
    Menu* parent = FindItem(menu, caption.substr(0, step));
    return parent ? FindItem(*parent, caption.substr(step + Step.size())) : nullptr;
  }
  for (Menu* item : menu.Items()) {
    // Depth-first: an item's own caption is compared before its submenu is searched, so the first
    // visible match in menu order wins; a hidden item's children are still searched.
    if (vb::qt::PlainCaption(item->Caption()).toStdString() == caption && item->Visible()) return item;
    if (Menu* inner = FindItem(*item, caption)) return inner;
  }
  return nullptr;
}

// The items' own captions, "&"s kept, from the menu down to the item that "Week By Week > All Players" names.
QStringList CaptionsOnTheWay(Menu& menu, const std::string& path) {
  QStringList captions;
  Menu* at = &menu;
  // Unlike FindItem, each step looks only among the current item's direct children, and the last
  // visible match wins when two share a caption.
  for (const QString& name : QString::fromStdString(path).split(" > ")) {
    Menu* item = nullptr;
    for (Menu* inner : at->Items())
      if (vb::qt::PlainCaption(inner->Caption()) == name && inner->Visible()) item = inner;
    if (!item) {
      ADD_FAILURE() << "Pop-up menu " << menu.Name() << " has no visible item \"" << name.toStdString() << "\"";
      // The captions found before the missing step are still returned.
      break;
    }
    // The caption keeps its "&" because ClickMenuItems matches it against the shown actions' own
    // text.
    captions << QString::fromStdString(item->Caption());
    at = item;
  }
  return captions;
}

}  // namespace

ScriptedHost::ScriptedHost() {
  vb::SetHost(this);
  vb::SetPrintBackend(&printing_);
  vb::SetHtmlText(&html_);
}

// Verifies first, so leftover answers are reported while the host is still installed; then ends
// any open print job and clears the PDF destination before uninstalling in the reverse of the
// constructor's order.
ScriptedHost::~ScriptedHost() {
  Verify();
  vb::Printer().KillDoc();
  vb::SetPdfDestination("");
  vb::SetHtmlText(nullptr);
  vb::SetPrintBackend(nullptr);
  vb::SetHost(nullptr);
}

ScriptedHost& ScriptedHost::ExpectMsgBox(const std::string& fragment, int answer, std::optional<std::string> title) {
  script_.push_back(Entry{Kind::MsgBox, fragment, std::move(title), answer, std::nullopt, nullptr});
  return *this;
}

ScriptedHost& ScriptedHost::ExpectInputBox(const std::string& fragment, const std::string& answer,
                                           std::optional<std::string> title) {
  script_.push_back(Entry{Kind::InputBox, fragment, std::move(title), 0, answer, nullptr});
  return *this;
}

ScriptedHost& ScriptedHost::ExpectPopupMenu(const std::string& itemCaption) {
  // Take accepts any pop-up without comparing text, so the caption stored in text is only read
  // later by PopupMenu.
  script_.push_back(Entry{Kind::Popup, itemCaption, std::nullopt, 0, itemCaption, nullptr});
  return *this;
}

ScriptedHost& ScriptedHost::ExpectFileDialog(const std::string& titleFragment, std::optional<std::string> answer) {
  script_.push_back(Entry{Kind::FileDialog, titleFragment, std::nullopt, 0, std::move(answer), nullptr});
  return *this;
}

ScriptedHost& ScriptedHost::ExpectModal(const std::string& formName, std::function<void(vb::Form&)> whileShown) {
  script_.push_back(Entry{Kind::Modal, formName, std::nullopt, 0, std::nullopt, std::move(whileShown)});
  return *this;
}

void ScriptedHost::Verify() {
  for (const Entry& e : script_)
    ADD_FAILURE() << "Unused scripted answer: a " << KindName(static_cast<int>(e.kind)) << " with \"" << e.text
                  << "\"" << (e.title ? " titled \"" + *e.title + "\"" : std::string()) << " was never shown";
  // Clearing keeps a second Verify, such as the destructor's after a test's own call, from
  // reporting the same leftovers twice.
  script_.clear();
}

// The next entry must be of this kind and match; anything else is a failure (the entry is used up either way).
std::optional<ScriptedHost::Entry> ScriptedHost::Take(Kind kind, const std::string& text, const std::string& title,
                                                      const std::string& what) {
  if (script_.empty()) {
    ADD_FAILURE() << "Unexpected " << KindName(static_cast<int>(kind)) << ": " << what;
    return std::nullopt;
  }
  // Popped before matching, so a mismatch uses the entry up and the next prompt is checked against
  // the one after it.
  Entry e = script_.front();
  script_.pop_front();
  // Pop-ups match on kind alone, modal windows on the exact form name, and the rest when the
  // entry's text is a fragment: entry "Delete" matches prompt "Delete 3 files?".
  bool textOk = kind == Kind::Popup || (kind == Kind::Modal ? text == e.text : text.find(e.text) != std::string::npos);
  // A title is compared only when the entry gave one, and then exactly.
  if (e.kind != kind || !textOk || (e.title && *e.title != title)) {
    ADD_FAILURE() << "Expected a " << KindName(static_cast<int>(e.kind)) << " with \"" << e.text << "\""
                  << (e.title ? " titled \"" + *e.title + "\"" : std::string()) << ", but got a "
                  << KindName(static_cast<int>(kind)) << ": " << what;
    return std::nullopt;
  }
  return e;
}

int ScriptedHost::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  // Recorded before Take, so even an unexpected box appears in MsgBoxFlags and MsgBoxPrompts.
  flags_.push_back(buttons);
  prompts_.push_back(prompt);
  auto e = Take(Kind::MsgBox, prompt, title, "\"" + prompt + "\" titled \"" + title + "\"");
  if (WhenMsgBoxAnswered) WhenMsgBoxAnswered(prompt);
  // A failed match still returns an answer the caller can handle, derived from the buttons shown.
  return e ? e->button : vb::qt::MsgBoxEscapeAnswer(buttons);
}

std::string ScriptedHost::InputBox(const std::string& prompt, const std::string& title, const std::string&) {
  auto e = Take(Kind::InputBox, prompt, title, "\"" + prompt + "\" titled \"" + title + "\"");
  return e && e->answer ? *e->answer : std::string();
}

std::optional<std::string> ScriptedHost::FileDialog(const std::string& title) {
  // The title serves as both the matched text and the title; ExpectFileDialog never sets an entry
  // title, so only the fragment test applies.
  auto e = Take(Kind::FileDialog, title, title, "titled \"" + title + "\"");
  return e ? e->answer : std::nullopt;
}

// Virtual time: no real waiting, though queued window events still run.
void ScriptedHost::Pause(double seconds) {
  // Queued window events run first, although the clock itself only moves virtually.
  QCoreApplication::processEvents();
  clock_.Pause(seconds);
}

int ScriptedHost::ScreenWidth() {
  // When ScreenPixels is set it replaces the display's size, converted from pixels to twips as the
  // host reports sizes.
  return ScreenPixels ? vb::qt::PixelsToTwipsX(ScreenPixels->first) : QtHost::ScreenWidth();
}

int ScriptedHost::ScreenHeight() {
  return ScreenPixels ? vb::qt::PixelsToTwipsY(ScreenPixels->second) : QtHost::ScreenHeight();
}

void ScriptedHost::RunModal(Form& form) {
  auto e = Take(Kind::Modal, form.Name(), "", "window " + form.Name());
  if (e && e->step) e->step(form);
  // A form still shown is hidden so the modal call can return; the failure is added only when an
  // entry matched, since a missing one already failed in Take.
  if (form.Visible()) {
    if (e) ADD_FAILURE() << "Modal window " << form.Name() << " was still shown after its scripted step";
    form.Hide();
  }
}

void ScriptedHost::ShowHelp(Form* owner, const std::string& document, long context) {
  // A null owner records an empty name, so such calls compare equal to a HelpCall with Owner "".
  helpCalls_.push_back(HelpCall{document, context, owner ? owner->Name() : std::string()});
  if (WhenHelpShown) WhenHelpShown(helpCalls_.back());
  if (ShowsHelpWindow) QtHost::ShowHelp(owner, document, context);
}

void ScriptedHost::OpenUrl(const std::string& url) {
  urls_.push_back(url);
  if (CallsBrowser) QtHost::OpenUrl(url);
}

Menu* ScriptedHost::PopupMenu(Form& form, Menu& menu, std::optional<float> x, std::optional<float> y,
                              Menu* defaultItem) {
  auto e = Take(Kind::Popup, "", "", "menu " + menu.Name());
  // An empty caption dismisses: nothing is returned and the menu is never shown.
  if (!e || e->text.empty()) return nullptr;
  if (ClicksPopupMenus) {
    // The click is queued on a zero timer so it runs inside the pop-up's own event loop once
    // QtHost::PopupMenu shows it; the caption path is worked out now, before the menu opens.
    QTimer::singleShot(0, [path = CaptionsOnTheWay(menu, e->text)] {
      // On any failed click every open pop-up is closed, so the menu call returns with nothing
      // chosen instead of waiting.
      if (ClickMenuItems(qobject_cast<QMenu*>(QApplication::activePopupWidget()), path)) return;
      while (QWidget* open = QApplication::activePopupWidget()) open->close();  // the pop-up returns, not chosen
    });
    Menu* chosen = QtHost::PopupMenu(form, menu, x, y, defaultItem);
    // Offscreen the menu took the window's activation; a desktop's pop-up menu never does, so the window has it
    // back before the chosen item runs.
    if (QWidget* face = vb::qt::FormFace::Find(form)) {
      face->activateWindow();
      (void)QTest::qWaitForWindowActive(face, 1000);
    }
    return chosen;
  }
  // Without real clicks the item is found in the menu tree and returned as if chosen.
  Menu* item = FindItem(menu, e->text);
  if (!item) ADD_FAILURE() << "Pop-up menu " << menu.Name() << " has no visible item \"" << e->text << "\"";
  return item;
}

}  // namespace vb::test
