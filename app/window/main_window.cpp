#include "app/window/main_window.h"

#include "app/window/about_box.h"
#include "app/window/long_operation.h"
#include "app/window/options_window.h"
#include "app/window/season_dialog.h"
#include "app/window/window_helpers.h"
#include "platform/dao/database.h"
#include "platform/forms/constants.h"
#include "platform/shell/help.h"

namespace vd {

MainWindowParts::MainWindowParts(vb::Form& window) : Window(window) {}
MainWindowParts::~MainWindowParts() = default;

vb::Menu& MainWindowParts::DesignedUpTo(vb::ControlArray<vb::Menu>& items, int index) {
  for (int i = items.UBound() + 1; i <= index; ++i) items.Add(i);
  return items(index);
}

// The window as designed and its own handlers; the handlers that reach a subsystem are the wiring's to connect.
FrmVandreth::FrmVandreth()
    : vb::Form("FrmVandreth"),
      MainWindowStorage(static_cast<vb::Form&>(*this)),
      WeekGridRole(Parts),
      WeekStateRole(Parts),
      TotalsListRole(Parts),
      MailboxRole(Parts),
      MenusRole(Parts),
      WindowRole(Parts),
      WindowHooksRole(Parts) {
  SetCaption("Vandreth");
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetKeyPreview(true);
  PlaceControls();
  BuildMenus();
  Parts.Options = std::make_unique<FrmOptions>(*this);
  Parts.SeasonDialog = std::make_unique<FrmNew>(*this);
  SetUpProgressStrip(*this);
  PlaceGridEditors();
  BuildPopupMenus();
  MnuTool.On(&vb::Menu::Click, [this](int i) { MnuTool_Click(i); });
  ToolsItem = [this](int i) { MnuTool_Click(i); };
  Activate = [this] { Form_Activate(); };
  // Every help call names the main window as the help window's owner.
  vb::SetHelpOwner(this);
}

FrmVandreth::~FrmVandreth() {
  ReleaseView();
  if (vb::HelpOwner() == this) vb::SetHelpOwner(nullptr);
}

// The Options window opens topmost beside the disabled main window; the workbook options item asks for its sheet tab.
void FrmVandreth::MnuTool_Click(int Index) {
  if (Index != 5) return;
  SetEnabled(false);
  ClosePicksWindows(*this);
  FrmOptions& o = options();
  o.Load();
  o.NoteTieAtOpen();
  if (SheetTabRequest()) o.TabStrip1.SetSelectedItem(3);
  o.Move(Left() + o.Width() / 2, Top(), o.Width(), o.Height());
  o.SetCaption("Options");
  MakeTopmost(o);
}

void FrmVandreth::Form_Activate() {
  if (!Visible() || !Enabled() || !PicksFilesWindow || !PicksFilesWindow->Visible()) return;
  KeepTopmost(*PicksFilesWindow);
}

}  // namespace vd
