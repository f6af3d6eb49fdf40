/*
 * Carries out the Players menu's two picks entries. Player Picks reuses the picks files window
 * while it is shown, choosing the current column's player in it; otherwise it builds a new window
 * whose chooser lists every named player column and whose file list points at the picks folder.
 * The window is then shown only when the grid has games; otherwise it is closed and the menu item
 * disabled. Search For Picks first asks a question that states the depth set in the Options
 * window, and runs the search hook only on OK.
 */
#include "picks/players_menu_picks.h"

#include "app/window/menu_design.h"
#include "app/window/options_window.h"
#include "app/window/picks_chooser.h"
#include "app/window/product_title.h"
#include "app/window/window_helpers.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "picks/picks_browser.h"
#include "picks/picks_files_window.h"
#include "picks/picks_help_list.h"
#include "picks/picks_import.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"

namespace vd {

namespace {

// Search depths that the Options window's OptFolders buttons 1 to 4 stand for; DefaultLevel is
// used when none is set.
constexpr int LowestLevel = 1;
constexpr int DeepestLevel = 4;
constexpr int DefaultLevel = 2;

std::string CurrentColumnHeader(const WeekGridRole& w) {
  return w.FlexGrid.TextMatrix(HeaderRow, w.FlexGrid.Col());
}

// The first entry that names the player of the grid's current column chosen; an empty header chooses nothing.
void ChooseCurrentPlayer(WeekGridRole& w, FrmFile& f) {
  const std::string header = CurrentColumnHeader(w);
  for (int i = 0; i < f.CmbPlayers.ListCount() && !header.empty(); ++i) {
    // Empty entries, such as the chooser's first, never match, and the first matching entry wins.
    if (f.CmbPlayers.List(i).empty() || !vb::SameText(f.CmbPlayers.List(i), header)) continue;
    f.CmbPlayers.SetListIndex(i);
    return;
  }
}

void FillChooser(WeekGridRole& w, FrmFile& f) {
  vb::ComboBox& chooser = f.CmbPlayers;
  chooser.Clear();
  // The three fixed entries come first, so player names start at index 3; the empty entry at 0 is
  // what EndFailedLoad selects to empty the chooser.
  for (const char* entry : {"", ManyFilesEntry, SeparatorEntry}) chooser.AddItem(entry);
  const vb::FlexGrid& g = w.FlexGrid;
  const std::string current = CurrentColumnHeader(w);
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c) {
    const std::string& name = g.TextMatrix(HeaderRow, c);
    if (name.empty()) continue;
    chooser.AddItem(name);
    // An exact, case-sensitive match, unlike ChooseCurrentPlayer's SameText; with duplicate names
    // the last such entry stays selected.
    if (name == current) chooser.SetListIndex(chooser.NewIndex());
  }
}

FrmFile& SetUpWindow(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w) {
  FrmFile& f = w.picks().NewWindow();
  FillChooser(w, f);
  // The season's folders are made before Dir1 is pointed at PicksFolder(), so the path exists when
  // it is set.
  w.fileCare().MakeSeasonFolders();
  f.Dir1.SetPath(PicksFolder());
  f.File1.SetPath(f.Dir1.Path());
  f.SetCaption(PicksFilesCaption);
  f.List1.Clear();
  for (const std::string& line : PicksHelpList()) f.List1.AddItem(line);
  // Placed at the main window's top-left corner, keeping its own size.
  f.Move(w.Left(), w.Top(), f.Width(), f.Height());
  f.File1.SetPattern(PicksFilesPattern);
  return f;
}

void ShowBesideMainWindow(WindowHooksRole& w, FrmFile& f) {
  OfferExplorerButton(w, f.CmdFile(ExplorerButton));
  vb::Pause(0.1);
  MakeTopmost(f);
  f.File1.SetFocus();
  // A single file is selected at once; with several, nothing is selected.
  if (f.File1.ListCount() == 1) f.File1.SetSelected(0, true);
}

// Without games there is nothing to load picks into.
void CloseForWeekWithoutGames(WindowRoles<WeekStateRole, MenusRole, WindowHooksRole> w) {
  if (FrmFile* f = w.picks().Window()) f->CmdFile(GetPicksButton).SetEnabled(false);
  ClosePicksWindows(w);
  w.MnuAPlayers(PlayerPicksItem).SetEnabled(false);
}

void SearchForPicksCommand(WindowRoles<WeekGridRole, WeekStateRole> w) {
  const bool shown = w.picks().WindowShown();
  // While the picks window is shown the question is system modal, and after OK the grid takes the
  // focus back from it.
  const int buttons = vb::vbOKCancel + vb::vbInformation + (shown ? vb::vbSystemModal : 0);
  if (vb::MsgBox(SearchForPicksQuestion(SearchLevels(w)), buttons, ProductTitle) != vb::vbOK) return;
  if (shown) w.FlexGrid.SetFocus();
  w.fileCare().MakeSeasonFolders();
  // SearchForPicks is a hook that may be unset; then the command ends once the folders are made.
  if (w.picks().SearchForPicks) w.picks().SearchForPicks();
}

}  // namespace

// The lowest level whose button exists and is set wins: with buttons 3 and 4 both set the result
// is 3; with none set it is 2.
int SearchLevels(const WeekStateRole& w) {
  for (int level = LowestLevel; level <= DeepestLevel; ++level)
    if (w.options().OptFolders.Exists(level) && w.options().OptFolders(level).Value()) return level;
  return DefaultLevel;
}

void PlayersMenuPicksCommand(WindowRoles<WeekGridRole, WeekStateRole, MenusRole, WindowRole, WindowHooksRole> w,
                             int Index) {
  // Any other index does nothing here.
  if (Index == PlayerPicksItem) ShowPicksFilesWindow(w);
  else if (Index == SearchForPicksItem) SearchForPicksCommand(w);
}

void ShowPicksFilesWindow(WindowRoles<WeekGridRole, WeekStateRole, MenusRole, WindowRole, WindowHooksRole> w) {
  // Only a shown window is reused; a hidden one counts as absent and SetUpWindow is called.
  FrmFile* shown = w.picks().WindowShown() ? w.picks().Window() : nullptr;
  if (shown) ChooseCurrentPlayer(w, *shown);
  FrmFile& f = shown ? *shown : SetUpWindow(w);
  if (GridHasGames(w.FlexGrid)) ShowBesideMainWindow(w, f);
  else CloseForWeekWithoutGames(w);
}

std::string SearchForPicksQuestion(int levels) {
  // For example, 1 gives "first level" and 3 gives "first 3 levels".
  const std::string depth = levels == 1 ? "first level" : "first " + std::to_string(levels) + " levels";
  std::string question = "Vandreth will search the " + depth + " of folders on drive " + DriveSearchRoot() +
                         " for Player Picks Files and move them " +
                         "to the 'Player Picks' folder of the program folder.  If files already in this folder "
                         "have the same name as found " +
                         "files, they will be overwritten.";
  // The note is added only at the deepest level, 4.
  if (levels == DeepestLevel) question += "\n\nNote: Only the 1st folder of the 4th level will be searched.";
  return question;
}

}  // namespace vd
