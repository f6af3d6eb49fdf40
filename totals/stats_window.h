#pragma once
// The Stats window FrmStats: the season statistics list under a header that shows a clicked line whole, with
// Copy, Print, help (F1) and Esc. Small, fixed and topmost over the main window's corner; the main window stays
// disabled until it closes.

#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"

namespace vd {

inline constexpr const char* StatsHeaderTitle = " Vandreth Stats";

class FrmStats : public vb::Form {
public:
  explicit FrmStats(WindowRoles<WeekGridRole, MailboxRole, WindowRole, WindowHooksRole> main);
  ~FrmStats() override { ReleaseView(); }

  // Shows the gathered list: at the main window's top-left corner, topmost, not activated.
  void ShowOverMain();

  vb::Frame FrameStats1{*this, "FrameStats1"};
  // The rule under the header.
  vb::PictureBox Line1{*this, "Line1"};
  vb::ListBox List1{*this, "List1"};
  // Made after the rule and the list: a clicked line that wraps grows the header over them, shown whole.
  vb::Frame FrameStats{*this, "FrameStats"};
  vb::Label LblStats{*this, "LblStats"};
  vb::Menu MnuPrint{*this, "MnuPrint"};
  vb::Menu MnuCopy{*this, "MnuCopy"};

  void Form_Unload(int& Cancel);
  void Form_KeyDown(int& KeyCode, int Shift);
  void List1_Click();
  void MnuCopy_Click();
  void MnuPrint_Click();

private:
  // The text Copy puts on the clipboard: the title line, the list up to its footer line, the footer notice.
  std::string CopiedText() const;
  void PlaceControls();
  WindowRoles<WeekGridRole, MailboxRole, WindowRole, WindowHooksRole> main_;
};

}  // namespace vd
