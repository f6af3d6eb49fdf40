/*
 * Keeps the picks files window for the main window. NewWindow unloads any earlier window, makes a
 * new one, records it and its player chooser in the main window's pointers, and then loads it; the
 * destructor clears those pointers again. Window, WindowShown, EnableWindow and UnloadWindow act
 * only on a window that exists and is loaded. LookForTeamAlias reads the alias check box while the
 * window is loaded, else the stored setting.
 */
#include "picks/picks_import.h"

#include "app/settings/settings.h"
#include "grid/week/week_scoring.h"
#include "picks/drive_search.h"
#include "picks/picks_files_window.h"
#include "platform/forms/constants.h"

namespace vd {

PicksImport::PicksImport(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> main)
    : SearchForPicks([main] { vd::SearchForPicks(main); }), main_(main) {}

// The main window's pointers go with the window, so that nobody reaches it afterwards.
PicksImport::~PicksImport() {
  // With no window made, the pointers were never set, so they are left alone.
  if (!window_) return;
  main_.PicksFilesWindow = nullptr;
  main_.PicksPlayerChooser = nullptr;
}

FrmFile* PicksImport::Window() const { return window_ && window_->Loaded() ? window_.get() : nullptr; }

bool PicksImport::WindowShown() const { return Window() && window_->Visible(); }

FrmFile& PicksImport::NewWindow() {
  // The old window is unloaded before the unique_ptr replaces it, and its pointers in main_ are
  // overwritten right after.
  if (window_) window_->Unload();
  window_ = std::make_unique<FrmFile>(main_);
  main_.PicksFilesWindow = window_.get();
  main_.PicksPlayerChooser = &window_->CmbPlayers;
  window_->Load();
  return *window_;
}

void PicksImport::UnloadWindow() {
  if (WindowShown()) window_->Unload();
}

void PicksImport::EnableWindow(bool on) {
  if (FrmFile* window = Window()) window->SetEnabled(on);
}

bool PicksImport::LookForTeamAlias() const {
  if (const FrmFile* window = Window()) return window->ChkAlias.Value() == vb::vbChecked;
  // Only the setting "1" counts as on.
  return ValidOrDefault(Setting::Alias) == "1";
}

}  // namespace vd
