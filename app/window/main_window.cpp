#include "app/window/main_window.h"

#include "app/settings/season_names.h"
#include "app/window/about_box.h"
#include "app/window/long_operation.h"
#include "app/window/measure_label.h"
#include "app/window/options_window.h"
#include "app/window/season_dialog.h"
#include "app/window/window_helpers.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/database.h"
#include "platform/forms/constants.h"
#include "platform/shell/help.h"
#include "platform/text/search.h"

namespace vd {

vb::Menu& FrmVandreth::DesignedUpTo(vb::ControlArray<vb::Menu>& items, int index) {
  for (int i = items.UBound() + 1; i <= index; ++i) items.Add(i);
  return items(index);
}

// The window as designed and its own handlers; the handlers that reach a subsystem are the wiring's to connect.
FrmVandreth::FrmVandreth() : vb::Form("FrmVandreth") {
  SetCaption("Vandreth");
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetKeyPreview(true);
  PlaceControls();
  BuildMenus();
  options_ = std::make_unique<FrmOptions>(*this);
  seasonDialog_ = std::make_unique<FrmNew>(*this);
  SetUpProgressStrip(*this);
  PlaceGridEditors();
  BuildPopupMenus();
  MnuTool.On(&vb::Menu::Click, [this](int i) { MnuTool_Click(i); });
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

void FrmVandreth::EndProgram() {
  ProgramEnded = true;
  UnloadSplash(SplashWindow);
  Hide();
  if (EndHook) EndHook();
}

// The file is the shown season's only while its name is the one shown: a name set alone has the usual spelling.
std::string FrmVandreth::ShownSeasonFile() const {
  const std::string season = ShownSeason();
  if (!shownSeasonFile_.empty() && SeasonNameOf(shownSeasonFile_) == season) return shownSeasonFile_;
  return season + SeasonExtension;
}

void FrmVandreth::SetShownSeasonFile(const std::string& fileName) {
  shownSeasonFile_ = fileName;
  SetShownSeason(SeasonNameOf(fileName));
}

void FrmVandreth::SetWeekDirty(int dirty) {
  weekDirty_ = dirty;
  if (dirty == 1) SetUndoItemsShown(true);
}

void FrmVandreth::SetUndoItemsShown(bool shown) {
  MnuFile(7).SetVisible(shown);
  MnuFile(8).SetVisible(shown);
}

bool FrmVandreth::RowHighlightOn() const { return OptSelect(2).BackColor() == HighlightBackColor; }
void FrmVandreth::SetRowHighlightOn(bool on) { OptSelect(2).SetBackColor(on ? HighlightBackColor : HeaderBackColor); }

bool FrmVandreth::SheetTabRequest() const { return vb::SameText(MnuSStyle(3).Caption(), "&Options"); }

int FrmVandreth::MeasureText(const std::string& text) { return cellTextWidths_.Width(text, MeasureLabel(*this).Font()); }

}  // namespace vd
