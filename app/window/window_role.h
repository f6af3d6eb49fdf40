#pragma once
// The main window as a whole: whether it shows and takes input, where it stands, its pop-up menus, the toolbar and
// title, and the progress strip's bar and notice.

#include <functional>
#include <optional>

namespace vb {
class CommandButton;
class Form;
class Frame;
class Label;
class Menu;
class PictureBox;
template <class T>
class ControlArray;
}  // namespace vb

namespace vd {

struct MainWindowParts;

struct WindowRole {
  explicit WindowRole(MainWindowParts& parts);

  bool Visible() const;
  bool Enabled() const;
  void SetEnabled(bool on) const;
  void ZOrder(int position = 0) const;
  int Left() const;
  int Top() const;
  // Shows a menu under the pointer (or at x, y twips in the window), `defaultItem` in bold, and runs the chosen
  // item's Click before returning.
  void PopupMenu(vb::Menu& menu, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                 vb::Menu* defaultItem = nullptr) const;
  // The window as a form, for what takes any window (disabling it with others, owning a dialog).
  vb::Form& MainForm() const;
  // Esc while a long operation runs.
  std::function<void()>& CancelKeyHook;

  // The toolbar: ten picture buttons in their frame; the title beside the week list.
  vb::Frame& FrmTool;
  vb::ControlArray<vb::CommandButton>& CmdTool;
  vb::Label& LblTitle;

  // The progress strip PicBar and its companions: ProgBar's width is the bar's length; LblFrm(1) is the cancel
  // notice.
  vb::PictureBox& PicBar;
  vb::Label& ProgBar;
  vb::ControlArray<vb::Label>& LblFrm;
  // The "Press Esc to Cancel" notice LblFrm(1) beside the progress strip; shown, it lies over what it covers.
  bool CancelNoticeShown() const;
  void SetCancelNoticeShown(bool shown) const;

private:
  MainWindowParts& parts_;
};

}  // namespace vd
