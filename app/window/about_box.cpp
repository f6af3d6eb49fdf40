/*
 * Builds the About box and shows it over the main window. ShowAboutBox disables the main window
 * and closes the picks windows. It then replaces main.AboutBox with a new FrmAbout, whose
 * constructor lays out the picture, three labels, two rules and the OK button. It loads, places
 * and raises the box. Loading fills the notice once, and each activation rewrites the caption,
 * version line and web line. Unloading, from OK, Enter or Esc, re-enables the main window.
 */
#include "app/window/about_box.h"

#include <algorithm>

#include "app/window/main_window.h"
#include "app/settings/settings.h"
#include "app/window/window_helpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"

namespace vd {
namespace {

constexpr int BoxWidth = 5595;
constexpr int BoxHeight = 3525;
constexpr int InnerWidth = 5370;  // the notice's width, and the rules'
// (5595 - 5370) / 2 = 112 twips in integer division, so labels and rules started at Margin sit
// centred, with one twip more on the right.
constexpr int Margin = (BoxWidth - InnerWidth) / 2;
constexpr vb::Color TextColor = 0xE0F0F0;
constexpr vb::Color ShadeColor = 0x203010;  // the picture's darkest green, behind a pressed label

vb::FontSpec AboutFont(const char* name, double size, bool bold) {
  vb::FontSpec f;
  f.Name = name;
  f.Size = size;
  f.Bold = bold;
  return f;
}

}  // namespace

std::string AboutWebLine() { return " Web: " + WebAddress() + " "; }

FrmAbout::FrmAbout(FrmVandreth& main) : vb::Form("FrmAbout"), main_(main) {
  // Shown over the disabled main window, it goes and comes back with it.
  SetOwner(&main);
  SetBorderStyle(vb::vbFixedDialog);
  SetShowInTaskbar(false);
  SetCaption(AboutCaption);
  Move(0, 0, BoxWidth, BoxHeight);
  PlaceControls();
  LoadEvent = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  UnloadEvent = [this](int& cancel) { Form_Unload(cancel); };
  LblAbout.On(&vb::Label::MouseDown,
              [this](int i, int b, int s, float x, float y) { LblAbout_MouseDown(i, b, s, x, y); });
  CmdAbout.Click = [this] { CmdAbout_Click(); };
}

void FrmAbout::PlaceControls() {
  Image1.Move(0, 0, BoxWidth, BoxHeight);
  Image1.SetStretch(true);
  Image1.SetPicture("splash");

  // Indexed by label: 0 the version line, 1 the web line, 2 the notice. The notice spans 1200 to
  // 2250, between the rules at 1080 and 2370.
  static const int tops[] = {240, 690, 1200};
  static const int heights[] = {390, 285, 1050};
  static const vb::FontSpec fonts[] = {AboutFont("Times New Roman", 12, true), AboutFont("DejaVu Sans", 8.25, false),
                                       AboutFont("DejaVu Sans", 7.5, false)};
  for (int i = 0; i <= 2; ++i) {
    vb::Label& l = LblAbout.Add(i);
    l.Move(Margin, tops[i], InnerWidth, heights[i]);
    l.SetFont(fonts[i]);
    l.SetForeColor(TextColor);
    l.SetBackColor(ShadeColor);
    // Transparent, so ShadeColor shows only after a press sets BackStyle 1.
    l.SetBackStyle(0);
    l.SetAlignment(vb::vbCenter);
    l.SetMousePointer(vb::vbCustom);
  }
  LblAbout(2).SetWordWrap(true);

  for (int i : {0, 1}) {
    vb::PictureBox& rule = LinAbout.Add(i);
    rule.Move(Margin, i == 0 ? 1080 : 2370, InnerWidth, 15);
    rule.SetBorderStyle(0);
    rule.SetBackColor(TextColor);
  }

  // Left = (5595 - 1215) / 2 = 2190, which centres the button.
  CmdAbout.Move((BoxWidth - 1215) / 2, 2580, 1215, 495);
  CmdAbout.SetCaption("&OK");
  CmdAbout.SetStyle(1);
  CmdAbout.SetPicture("ok");
  // Default and Cancel together make both Enter and Esc click OK, which unloads the box.
  CmdAbout.SetDefault(true);
  CmdAbout.SetCancel(true);
}

// The notice is fixed, so it is set once here, while the caption and the other two lines are
// rewritten on every activation.
void FrmAbout::Form_Load() { LblAbout(2).SetCaption(AboutNotice); }

void FrmAbout::Form_Activate() {
  SetCaption(AboutCaption);
  LblAbout(0).SetCaption(AboutVersionLine);
  LblAbout(1).SetCaption(AboutWebLine());
}

// Cancel is left at its value, so the unload always goes ahead and the main window is always
// enabled again.
void FrmAbout::Form_Unload(int& /*Cancel*/) {
  main_.SetEnabled(true);
  // Focus goes back to the grid only when the main window is shown.
  if (main_.Visible()) main_.FlexGrid.SetFocus();
}

// A press marks the label and gives it the normal pointer; it opens nothing.
void FrmAbout::LblAbout_MouseDown(int Index, int, int, float, float) {
  vb::Label& l = LblAbout(Index);
  l.SetBackStyle(1);
  l.SetBorderStyle(1);
  l.SetMousePointer(vb::vbDefault);
}

void FrmAbout::CmdAbout_Click() { Unload(); }

void PlaceAboutBox(vb::Form& box) {
  // Example: a 15360 by 11520 twip screen gives left = (15360 - 5595) / 2 = 4882 and top = 5760 -
  // 3525 = 2235. max keeps both at 0 or more on a smaller screen.
  const int left = std::max(0, (vb::Screen.Width() - box.Width()) / 2);
  const int top = std::max(0, vb::Screen.Height() / 2 - box.Height());
  box.Move(left, top, box.Width(), box.Height());
}

void ShowAboutBox(FrmVandreth& main) {
  main.SetEnabled(false);
  ClosePicksWindowsBeforeDialog(main);
  // Assigning the new box releases any box still held from an earlier opening.
  main.AboutBox = std::make_unique<FrmAbout>(main);
  FrmAbout& box = *main.AboutBox;
  box.Load();
  PlaceAboutBox(box);
  MakeTopmost(box);
}

}  // namespace vd
