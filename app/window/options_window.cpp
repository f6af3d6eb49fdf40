/*
 * Runs the Options dialog: each change to a check box, tie choice, folder level or order label is
 * written to the settings at once, and tip frames show and hide as the mouse moves. A check box
 * writes on release: a left mouse-up marks it and the following Click writes it, while other
 * buttons and key-ups write straight away. CloseStep, reached from button 0 or a close request
 * while the main window shows, settles the team-column number. It also asks for totals to be
 * recomputed when the tie choice changed since NoteTieAtOpen, and hands focus back to the main
 * window's grid.
 */
#include "app/window/options_window.h"

#include <array>

#include "app/window/help_topics.h"
#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/settings/settings.h"
#include "app/window/options_window_layout.h"
#include "app/window/window_helpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

struct OrderStep {
  int Number;
  const char* Caption;
};
// The order label's cycle; the players' menus have more orders than the label offers.
constexpr std::array<OrderStep, 6> OrderCycle = {
    {{0, "A to Z"}, {1, "Z to A"}, {3, "Points"}, {4, "Teams"}, {6, "YTD Points"}, {7, "YTD Teams"}}};

constexpr std::array<const char*, 4> TabCaptions = {"General", " Save ", " Search ", " Sheet "};
// PageFrames[t] is the frame shown for TabCaptions[t]. Frames 3 and 4 are the tip frames and are
// never pages.
constexpr std::array<int, 4> PageFrames = {1, 2, 5, 6};

// A stored Tie other than "1" counts as the total score first.
int StoredTie() { return ReadSetting(Setting::Tie) == "1" ? 1 : 0; }

}  // namespace

std::string PlayerOrderCaption(int order) {
  for (const OrderStep& s : OrderCycle)
    if (s.Number == order) return s.Caption;
  return "";
}

FrmOptions::FrmOptions(FrmVandreth& main) : vb::Form("FrmOptions"), main_(main) {
  // Shown over the disabled main window, it goes and comes back with it.
  SetOwner(&main);
  SetCaption("Options");
  SetBorderStyle(vb::vbFixedDialog);
  SetShowInTaskbar(false);
  // Key preview lets F1 reach Form_KeyDown whichever control has the focus.
  SetKeyPreview(true);
  PlaceOptionsWindowControls(*this);
  WireHandlers();
}

void FrmOptions::WireHandlers() {
  LoadEvent = [this] { Form_Load(); };
  QueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
  KeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
  MouseMove = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
  TabStrip1.Change = [this] { TabStrip1_Change(); };
  ChkOpt.On(&vb::CheckBox::Click, [this](int i) { ChkOpt_Click(i); });
  ChkOpt.On(&vb::CheckBox::MouseUp, [this](int i, int b, int s, float x, float y) { ChkOpt_MouseUp(i, b, s, x, y); });
  ChkOpt.On(&vb::CheckBox::KeyUp, [this](int i, int& k, int s) { ChkOpt_KeyUp(i, k, s); });
  OptTie.On(&vb::OptionButton::MouseDown,
            [this](int i, int b, int s, float x, float y) { OptTie_MouseDown(i, b, s, x, y); });
  OptTie.On(&vb::OptionButton::KeyUp, [this](int i, int& k, int s) { OptTie_KeyUp(i, k, s); });
  OptTie.On(&vb::OptionButton::MouseMove,
            [this](int i, int b, int s, float x, float y) { OptTie_MouseMove(i, b, s, x, y); });
  OptFolders.On(&vb::OptionButton::MouseDown,
                [this](int i, int b, int s, float x, float y) { OptFolders_MouseDown(i, b, s, x, y); });
  OptFolders.On(&vb::OptionButton::KeyUp, [this](int i, int& k, int s) { OptFolders_KeyUp(i, k, s); });
  FrmOpt.On(&vb::Frame::MouseMove, [this](int i, int b, int s, float x, float y) { FrmOpt_MouseMove(i, b, s, x, y); });
  CmdOpt.On(&vb::CommandButton::Click, [this](int i) { CmdOpt_Click(i); });
  CmdOpt.On(&vb::CommandButton::MouseMove,
            [this](int i, int b, int s, float x, float y) { CmdOpt_MouseMove(i, b, s, x, y); });
  LblOpt.On(&vb::Label::Click, [this](int i) { LblOpt_Click(i); });
  TxtOpt.KeyPress = [this](int& ascii) { TxtOpt_KeyPress(ascii); };
}

void FrmOptions::Form_Load() {
  while (TabStrip1.TabCount() < static_cast<int>(TabCaptions.size())) TabStrip1.AddTab("");
  for (int i = 0; i < static_cast<int>(TabCaptions.size()); ++i) TabStrip1.SetTabCaption(i, TabCaptions[i]);
  // Picks files are searched from the root of the program's own file system.
  LblOpt(2).SetCaption("Choose the level of folders to search through for Picks Files on drive /");
  TabStrip1.SetSelectedItem(0);
  // Called directly so the General page's frame, FrmOpt(1), shows and the other pages hide,
  // whether or not the selection above raised Change.
  TabStrip1_Change();
}

// Taken once per opening, not at an activation: a press may come first, and a return from the help window
// activates it again.
void FrmOptions::NoteTieAtOpen() { TieAtOpen = StoredTie(); }

void FrmOptions::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
  // While the main window is hidden the close goes ahead; otherwise it is cancelled and the dialog
  // only hides through CloseStep.
  if (!main_.Visible()) return;
  Cancel = 1;
  CloseStep();
}

void FrmOptions::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode == vb::vbKeyF1) OpenDialogHelp(*this, OptionsHelpContext);
}

void FrmOptions::Form_MouseMove(int, int, float, float) { HideAllTips(); }

void FrmOptions::TabStrip1_Change() {
  const std::string& caption = TabStrip1.TabCaption(TabStrip1.SelectedItem());
  for (size_t t = 0; t < TabCaptions.size(); ++t) {
    // A caption that matches none of the four leaves the page frames as they were.
    if (!vb::SameText(caption, TabCaptions[t])) continue;
    for (size_t f = 0; f < PageFrames.size(); ++f) FrmOpt(PageFrames[f]).SetVisible(f == t);
    return;
  }
}

void FrmOptions::ChkOpt_Click(int Index) {
  // The Atc box shows or hides the team-count label and text box on every click, including the one
  // raised when a setting is loaded into it.
  if (Index == BoxIndex(OptionBox::Atc)) {
    bool on = Box(OptionBox::Atc).Value() == vb::vbChecked;
    LblOpt(5).SetVisible(on);
    TxtOpt.SetVisible(on);
  }
  // Only a click that follows a left-button release on the same box writes the setting. A click
  // raised by setting Value in code finds no matching release and writes nothing.
  if (releasedBox_ == Index) {
    releasedBox_ = -1;
    ChkOpt_Change(Index);
  }
}

void FrmOptions::ChkOpt_MouseUp(int Index, int Button, int, float, float) {
  if (Button == vb::vbLeftButton) releasedBox_ = Index;
  else ChkOpt_Change(Index);
}

void FrmOptions::ChkOpt_KeyUp(int Index, int&, int) {
  // Clearing the pending release stops a later click set from code from being taken for the
  // user's.
  releasedBox_ = -1;
  ChkOpt_Change(Index);
}

void FrmOptions::ChkOpt_Change(int Index) {
  HideTipFrames();
  const bool on = ChkOpt(Index).Value() == vb::vbChecked;
  // at throws std::out_of_range for an index outside 0 to 11.
  const OptionBox box = OptionBoxes.at(Index).Box;
  WriteSetting(OptionKey(box), on ? "1" : "0");
  // Turning Show on, or Prompt off, opens that box's tip frame; every change hides them first.
  if (box == OptionBox::Show && on) FrmOpt(3).SetVisible(true);
  if (box == OptionBox::Prompt && !on) FrmOpt(4).SetVisible(true);
  if (box == OptionBox::Position) EnablePositionTimes(on);
}

void FrmOptions::EnablePositionTimes(bool on) {
  Box(OptionBox::PositionOnSave).SetEnabled(on);
  Box(OptionBox::PositionOnOpen).SetEnabled(on);
}

void FrmOptions::OptTie_MouseDown(int Index, int, int, float, float) {
  // The button's index becomes the stored Tie. StoredTie reads only "1" as 1, so any other index
  // counts as 0.
  WriteSetting(Setting::Tie, std::to_string(Index));
}

void FrmOptions::OptTie_KeyUp(int Index, int&, int) { WriteSetting(Setting::Tie, std::to_string(Index)); }

void FrmOptions::OptTie_MouseMove(int, int, int, float, float) { HideTipFrames(); }

void FrmOptions::OptFolders_MouseDown(int Index, int, int, float, float) { WriteLevel(Index); }

void FrmOptions::OptFolders_KeyUp(int Index, int&, int) { WriteLevel(Index); }

void FrmOptions::WriteLevel(int Index) {
  WriteSetting(Setting::Level, std::to_string(Index));
  // Level 4 shows the extra note LblOpt(4). The next mouse move over the form, a button or any
  // frame but 1 hides it.
  LblOpt(4).SetVisible(Index == 4);
}

void FrmOptions::FrmOpt_MouseMove(int Index, int, int, float, float) {
  if (Index != 1) HideAllTips();
}

void FrmOptions::CmdOpt_Click(int Index) {
  if (Index == 0) CloseStep();
  else if (Index == 1) OpenDialogHelp(*this, SheetHelpContext);
}

void FrmOptions::CmdOpt_MouseMove(int, int, int, float, float) { HideAllTips(); }

void FrmOptions::LblOpt_Click(int Index) {
  if (Index != 3) return;
  const std::string current = LblOpt(3).Caption();
  for (size_t i = 0; i < OrderCycle.size(); ++i) {
    if (!vb::SameText(current, OrderCycle[i].Caption)) continue;
    // The modulo wraps the last step around: from "YTD Teams" (7) the label goes to "A to Z" (0).
    // A caption not in the cycle leaves the label, the number and the setting unchanged.
    const OrderStep& next = OrderCycle[(i + 1) % OrderCycle.size()];
    LblOpt(3).SetCaption(next.Caption);
    LblOptNum.SetCaption(std::to_string(next.Number));
    WriteSetting(Setting::PositionNo, LblOptNum.Caption());
    return;
  }
}

void FrmOptions::TxtOpt_KeyPress(int& KeyAscii) {
  // Only digits, backspace and Enter pass; any other key is set to 0, so the box never gets it,
  // and a beep sounds.
  if (KeyAscii == vb::vbKeyBack || KeyAscii == vb::vbKeyReturn) return;
  if (KeyAscii >= '0' && KeyAscii <= '9') return;
  KeyAscii = 0;
  vb::Beep();
}

void FrmOptions::HideTipFrames() {
  FrmOpt(3).SetVisible(false);
  FrmOpt(4).SetVisible(false);
}

void FrmOptions::HideAllTips() {
  HideTipFrames();
  LblOpt(4).SetVisible(false);
}

void FrmOptions::CloseStep() {
  // TieAtOpen is empty unless NoteTieAtOpen ran since the last close. When it holds 0 and the
  // stored Tie now reads 1, totals are recomputed, and the reset makes a second close skip this.
  if (TieAtOpen && StoredTie() != *TieAtOpen && main_.Visible()) {
    ShowWeekTotalsUnlessYtd(main_);
    main_.SetCommandBox(RecomputeTotalsCode);
  }
  TieAtOpen.reset();

  // The team-column number is trimmed and written only if the settings accept it, otherwise the
  // default is written; the box then shows what was stored.
  TxtOpt.SetText(vb::Trim(TxtOpt.Text()));
  WriteSetting(Setting::ATCN, IsValidSetting(Setting::ATCN, TxtOpt.Text()) ? TxtOpt.Text() : DefaultOf(Setting::ATCN));
  TxtOpt.SetText(ReadSetting(Setting::ATCN));

  // The main window is enabled and raised before the dialog hides, so the grid can take the focus.
  main_.SetEnabled(true);
  main_.ZOrder(vb::vbBringToFront);
  if (main_.Visible()) main_.FlexGrid.SetFocus();
  Hide();
}

}  // namespace vd
