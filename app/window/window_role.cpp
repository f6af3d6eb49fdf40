/*
 * Binds the toolbar, title and progress-strip controls. The window's visibility, enabling,
 * z-order, position and pop-up menus are forwarded to the form held in the parts.
 */
#include "app/window/window_role.h"

#include "app/window/main_window_parts.h"

namespace vd {

WindowRole::WindowRole(MainWindowParts& parts)
    : CancelKeyHook(parts.Window.CancelKeyHook),
      FrmTool(parts.FrmTool),
      CmdTool(parts.CmdTool),
      LblTitle(parts.LblTitle),
      PicBar(parts.PicBar),
      ProgBar(parts.ProgBar),
      LblFrm(parts.LblFrm),
      parts_(parts) {}

vb::Form& WindowRole::MainForm() const { return parts_.Window; }
bool WindowRole::Visible() const { return parts_.Window.Visible(); }
bool WindowRole::Enabled() const { return parts_.Window.Enabled(); }
void WindowRole::SetEnabled(bool on) const { parts_.Window.SetEnabled(on); }
void WindowRole::ZOrder(int position) const { parts_.Window.ZOrder(position); }
int WindowRole::Left() const { return parts_.Window.Left(); }
int WindowRole::Top() const { return parts_.Window.Top(); }
void WindowRole::PopupMenu(vb::Menu& menu, std::optional<float> x, std::optional<float> y,
                           vb::Menu* defaultItem) const {
  // All four arguments are passed through unchanged, so an unset x or y leaves the menu's place to
  // the form.
  parts_.Window.PopupMenu(menu, x, y, defaultItem);
}

// The notice's state is the label's visibility alone; no separate flag is kept.
bool WindowRole::CancelNoticeShown() const { return LblFrm(1).Visible(); }
void WindowRole::SetCancelNoticeShown(bool shown) const {
  LblFrm(1).SetVisible(shown);
  // Raised only when shown, so it lies over what it covers; hiding it leaves its z-order
  // unchanged.
  if (shown) LblFrm(1).ZOrder(0);
}

}  // namespace vd
