#pragma once
// The About box: the version, the web address and the notice over the splash picture, a small topmost window over
// the disabled main window. It is made anew each time it opens, so a label pressed last time looks normal again.

#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace vd {

class FrmVandreth;

inline constexpr const char* AboutCaption = " About Vandreth";
inline constexpr const char* AboutVersionLine = " Vandreth Version 1.20 ";
// Five lines: the program, where it keeps its files, no warranty.
inline constexpr const char* AboutNotice =
    "Vandreth runs an office football pool for its organiser.\n"
    "Each season is a password-protected file in the program folder,\n"
    "with a folder of the same name beside it for its other files.\n"
    "Settings are kept for each user and installation folder.\n"
    "This program comes with no warranty of any kind.";
// " Web: ", the WebAddress and a blank.
std::string AboutWebLine();

class FrmAbout : public vb::Form {
public:
  explicit FrmAbout(FrmVandreth& main);
  ~FrmAbout() override { ReleaseView(); }

  vb::Image Image1{*this, "Image1"};
  // 0 the version line, 1 the web line, 2 the notice.
  vb::ControlArray<vb::Label> LblAbout{*this, "LblAbout"};
  // The two rules, above and below the notice.
  vb::ControlArray<vb::PictureBox> LinAbout{*this, "LinAbout"};
  vb::CommandButton CmdAbout{*this, "CmdAbout"};

private:
  void PlaceControls();
  void Form_Load();
  void Form_Activate();
  void Form_Unload(int& Cancel);
  void LblAbout_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void CmdAbout_Click();

  FrmVandreth& main_;
};

// The box's place: centred across the screen with its lower edge on the screen's middle line, but never above or
// left of the screen.
void PlaceAboutBox(vb::Form& box);

// Help > About: the main window disabled, the companion PicksBrowser and the picks files window closed, then a new
// box placed and made topmost.
void ShowAboutBox(FrmVandreth& main);

}  // namespace vd
