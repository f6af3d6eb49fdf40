#pragma once
// A window: its state, its life (load, show, hide, unload), its controls in creation order and the focus among them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class Menu;

// The face of a window (the Qt backend) hears of the window's own changes and of controls coming and going.
class FormView {
public:
  virtual ~FormView() = default;
  virtual void FormPropertyChanged(Property property) = 0;
  virtual void ControlAdded(Control& c) = 0;
  virtual void ControlRemoved(Control& c) = 0;
  virtual void FocusChanged(Control* now) = 0;
  virtual void FormDestroyed() = 0;
};

class Form : public StandardEvents {
public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // Life. Show loads the window first; a modal Show returns once the window is hidden again.
  bool Loaded() const { return loaded_; }
  void Load();
  void Show(int modal = 0);
  void ShowNoActivate();
  void Hide();
  // Asks QueryUnload and Unload; returns false when either handler cancelled.
  bool Unload(int unloadMode = 1);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool Modal() const { return modal_; }

  // The active window of the program, the one whose Activate ran last.
  static Form* ActiveForm();
  // The modal window on top, if any: while one is shown, no other window takes user input.
  static Form* TopModal();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  int WindowState() const { return windowState_; }
  void SetWindowState(int s);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int p);
  const std::string& Icon() const { return icon_; }
  void SetIcon(const std::string& resource);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s);
  // The title bar's minimise and maximise buttons; a fixed dialog or tool window has neither, whatever these say.
  bool MinButton() const { return minButton_; }
  void SetMinButton(bool on);
  bool MaxButton() const { return maxButton_; }
  void SetMaxButton(bool on);
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void SetShowInTaskbar(bool on);
  bool Topmost() const { return topmost_; }
  void SetTopmost(bool on);
  // The window this one stays above, whether topmost or not (the platform's owner window); none by default.
  Form* Owner() const { return owner_; }
  void SetOwner(Form* owner) { owner_ = owner; }
  // Brings the window to the top of its band (vbBringToFront) or sends it to the bottom.
  void ZOrder(int position = 0);
  int ZOrderRequests() const { return zorderRequests_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  void Move(int left, int top, int width, int height);
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  std::string Tag;

  // Controls in the order they were created, run-time loaded members of control arrays last.
  const std::vector<Control*>& Controls() const { return controls_; }
  // The menus of the menu bar, in creation order.
  std::vector<Menu*> MenuBar() const;
  Control* ActiveControl() const { return active_; }

  // Shows a menu under the pointer (or at x, y twips in the window) and runs the chosen item's Click before returning.
  void PopupMenu(Menu& menu, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                 Menu* defaultItem = nullptr);

  // Events. Load and Unload are statements as well, hence the longer names of their events.
  std::function<void()> LoadEvent;
  std::function<void(int& Cancel)> UnloadEvent;
  std::function<void(int& Cancel, int UnloadMode)> QueryUnload;
  std::function<void()> Activate;
  std::function<void()> Deactivate;
  std::function<void()> Resize;

  FormView* View() const { return view_; }
  // Cuts the face off before the window's own controls go: a derived window calls it first in its destructor,
  // so that no widget event reaches a control already destroyed.
  void ReleaseView();
  void AttachView(FormView* v) { view_ = v; }
  // Control arrays announce a member loaded at run time once it is fully built, so the face can show it.
  void ControlLoaded(Control& c);

  // Esc pressed in the shown window reaches this hook first, even while the window is disabled: a long piece of
  // work disables its window yet must stay cancellable. Empty by default.
  std::function<void()> CancelKeyHook;

private:
  friend class Control;
  void AddControl(Control* c);
  void RemoveControl(Control* c);
  void MoveFocus(Control* c);
  void Changed(Property property);
  void MakeActive();
  void DropActive();

  std::string name_;
  std::string caption_;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool unloading_ = false;
  bool enabled_ = true;
  int windowState_ = 0;
  bool keyPreview_ = false;
  int mousePointer_ = 0;
  std::string icon_;
  int borderStyle_ = 2;
  bool minButton_ = true;
  bool maxButton_ = true;
  bool showInTaskbar_ = true;
  bool topmost_ = false;
  Form* owner_ = nullptr;
  int zorderRequests_ = 0;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  FontSpec font_;
  Color backColor_ = 0xC0C0C0;
  std::vector<Control*> controls_;
  Control* active_ = nullptr;
  FormView* view_ = nullptr;
};

}  // namespace vb
