/*
 * Runs the picks files window. The drive, folder and file lists and the chooser react to each
 * other's events, deciding which entry sits at the chooser's position 1 and whether Get Picks is
 * enabled. When the window changes its own chooser or list selection, their click events run
 * again. The SelectionGuard, a word in the hidden Label1(2), makes those handlers return early
 * while it is set. Get Picks only sets the main window's ChkPicks to one file or many. The pop-up
 * menu, drags, drops and key-ups go to outside functions, which are given the main window roles
 * and this window.
 */
#include "picks/picks_files_window.h"

#include "app/window/help_topics.h"
#include "app/window/long_operation.h"
#include "app/window/mailbox_words.h"
#include "app/window/menu_design.h"
#include "app/window/picks_chooser.h"
#include "app/settings/settings.h"
#include "app/window/window_helpers.h"
#include "grid/editors_shown.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "picks/picks_browser.h"
#include "picks/picks_drops.h"
#include "picks/picks_file_commands.h"
#include "picks/picks_file_names.h"
#include "picks/picks_files_window_layout.h"
#include "picks/picks_import.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/text_box.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

// The guard is this word in Label1(2), compared ignoring case; any other caption, the empty one
// included, counts as clear.
constexpr const char* GuardWord = "Stop";
constexpr int HelpListGap = 150;  // twips between the buttons and the help list

}  // namespace

FrmFile::FrmFile(WindowRoles<WeekGridRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> main)
    : vb::Form("FrmFile"), main_(main) {
  // The main window is made owner first; handlers are wired last, after the menus exist.
  SetOwner(&main.MainForm());
  PlacePicksFilesWindowControls(*this);
  BuildPopupMenu();
  WireHandlers();
}

// Adds each missing item from the upper bound plus one up to index, so MnuGet and MnuDel can be
// parented on MnuFile(0) and MnuFile(1) while the members are still being built; an index already
// present adds nothing.
vb::Menu& FrmFile::ItemUpTo(vb::ControlArray<vb::Menu>& items, int index) {
  for (int i = items.UBound() + 1; i <= index; ++i) items.Add(i);
  return items(index);
}

void FrmFile::BuildPopupMenu() {
  // The pop-up parent is kept hidden so it never shows on a menu bar; "-" items are separators.
  MnuPopUp.SetVisible(false);
  DesignMenuItems(MnuFile, {{0, "&Get Picks For:"}, {1, "&Delete"}, {2, "-"}, {3, "&Open File"}, {4, "&Refresh List"},
                            {5, "-"}, {6, "&Search for Picks"}});
  DesignMenuItems(MnuGet, {{0, "&Player"}, {1, "&Player Named Files"}});
  DesignMenuItems(MnuDel, {{0, "&Delete"}, {1, "&All Files"}});
}

void FrmFile::WireHandlers() {
  LoadEvent = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  KeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
  Dir1.Change = [this] { Dir1_Change(); };
  Drive1.Change = [this] { Drive1_Change(); };
  File1.Click = [this] { File1_Click(); };
  CmbPlayers.Click = [this] { CmbPlayers_Click(); };
  ChkAlias.Click = [this] { ChkAlias_Click(); };
  CmdFile.On(&vb::CommandButton::Click, [this](int i) { CmdFile_Click(i); });
  // One handler serves every MouseMove taking these four arguments; CmdFile's array event also
  // passes the index, so it gets its own.
  const auto refresh = [this](int, int, float, float) { RefreshExplorerButton(); };
  MouseMove = refresh;
  Frame1.MouseMove = refresh;
  ChkAlias.MouseMove = refresh;
  Dir1.MouseMove = refresh;
  File1.MouseMove = refresh;
  List1.MouseMove = refresh;
  CmdFile.On(&vb::CommandButton::MouseMove, [this](int, int, int, float, float) { RefreshExplorerButton(); });
  Drive1.GotFocus = [this] { RefreshExplorerButton(); };
  File1.MouseDown = [this](int Button, int, float, float) { ShowPicksListMenu(*this, Button); };
  File1.DblClick = [this] { PicksListDoubleClicked(*this); };
  KeyUp = [this](int& KeyCode, int) { PicksListKeyUp(main_, *this, KeyCode); };
  MnuGet.On(&vb::Menu::Click, [this](int i) { PicksListGetClicked(main_, *this, i); });
  MnuDel.On(&vb::Menu::Click, [this](int i) { PicksListDeleteClicked(main_, *this, i); });
  MnuFile.On(&vb::Menu::Click, [this](int i) { PicksListMenuClicked(main_, *this, i); });
  File1.OLEGiveFeedback = [this](int&, bool& DefaultCursors) { PicksListDragFeedback(main_, *this, DefaultCursors); };
  File1.OLECompleteDrag = [](int&) { PicksListDragEnded(); };
  File1.OLEDragDrop = [this](vb::DropData& Data, int, int, float, float) { PicksListFilesDropped(main_, *this, Data); };
  CmbPlayers.GotFocus = [this] { RefreshExplorerButton(); };
}

bool FrmFile::SelectionGuardSet() const { return vb::SameText(Label1(2).Caption(), GuardWord); }

void FrmFile::SetSelectionGuard(bool on) { Label1(2).SetCaption(on ? GuardWord : ""); }

// A throw from the change clears the guard before passing on, so a failed change cannot leave the
// chooser and list handlers ignoring every later click.
void FrmFile::UnderSelectionGuard(const std::function<void()>& change) {
  Label1(2).SetCaption(GuardWord);
  try {
    change();
  } catch (...) {
    Label1(2).SetCaption("");
    throw;
  }
  Label1(2).SetCaption("");
}

// The alias option as stored; a stored text other than "0" and "1" keeps it checked.
void FrmFile::Form_Load() {
  // While the stored value is shown, ChkAlias_Click writes nothing, so showing the setting cannot
  // write it back.
  loadingAlias_ = true;
  ChkAlias.SetValue(ValidOrDefault(Setting::Alias) == "1" ? vb::vbChecked : vb::vbUnchecked);
  loadingAlias_ = false;
}

void FrmFile::ChkAlias_Click() {
  if (!loadingAlias_) WriteSetting(Setting::Alias, ChkAlias.Value() == vb::vbChecked ? "1" : "0");
}

void FrmFile::Form_Activate() {
  TidyTheGrid();
  RefreshExplorerButton();
  // A player is chosen for the current column only when nothing is chosen yet and the window is
  // shown.
  if (CmbPlayers.Text().empty() && Visible()) ChooseEntryOfCurrentColumn();
}

void FrmFile::TidyTheGrid() {
  vb::FlexGrid& g = main_.FlexGrid;
  const int row = g.Row();
  // A missing label for the row counts as unlit; a lit cell is reset only when its row's label is
  // not also lit.
  const bool labelLit = main_.LblHiLite.Exists(row) && main_.LblHiLite(row).BackColor() == HighlightBackColor;
  if (g.Col() >= FirstPlayerColumn && g.CellBackColor() == HighlightBackColor && !labelLit)
    g.SetCellBackColor(GridBackColor);
  // An empty name editor left open is hidden; if its column has no header, the column moves to the
  // end and, when NewColumnMark says it was newly added, is dropped as the last column.
  if (main_.TxtName.Visible() && main_.TxtName.Text().empty()) {
    main_.TxtName.SetVisible(false);
    if (g.TextMatrix(HeaderRow, g.Col()).empty()) {
      g.SetColPosition(g.Col(), g.Cols() - 1);
      if (main_.NewColumnMark == NewColumnWord) g.SetCols(g.Cols() - 1);
    }
  }
  HideEditors(main_, false);
}

// The current column's player chosen; when there is none to choose, the window stays on top of the main window.
void FrmFile::ChooseEntryOfCurrentColumn() {
  const vb::FlexGrid& g = main_.FlexGrid;
  const std::string header = g.TextMatrix(HeaderRow, g.Col());
  // An empty header matches nothing, so the loop does not run and the window is kept on top.
  for (int i = 0; i < CmbPlayers.ListCount() && !header.empty(); ++i) {
    if (!vb::SameText(CmbPlayers.List(i), header)) continue;
    CmbPlayers.SetListIndex(i);
    return;
  }
  KeepTopmost(*this);
}

void FrmFile::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  // Keys are ignored while the main window is busy or either window is disabled.
  if (BusyFlag(main_) || !main_.Enabled() || !Enabled()) return;
  switch (KeyCode) {
    case 'B': main_.SetCommandBox(BlankPicksCode); break;
    case 'Z': main_.SetCommandBox(ZeroPointPicksCode); break;
    case 'X': main_.SetCommandBox(BlankOrZeroPicksCode); break;
    case vb::vbKeyEscape: Close(); break;
    case vb::vbKeyF1: OpenDialogHelp(*this, PicksFilesHelpContext); break;
    default: break;
  }
}

void FrmFile::Dir1_Change() {
  HideFileCounter();
  File1.SetPath(Dir1.Path());
  // After a folder change, SelectedFilesEntry is swapped back to ManyFilesEntry and chosen, under
  // the guard so the chooser's click does nothing.
  if (ManyFilesEntryText() == SelectedFilesEntry)
    UnderSelectionGuard([this] { SetManyFilesEntry(ManyFilesEntry, true); });
  // Here Get Picks is enabled only for the many-files entry with files present.
  EnableGetPicks(ChooserShows(ManyFilesEntry) && File1.ListCount() > 0);
}

// The folder shown stays when it lies on the chosen drive; a drive that cannot be read gives way to the folder's.
void FrmFile::Drive1_Change() {
  HideFileCounter();
  const bool onDrive = vb::DriveOf(Dir1.Path()) == Drive1.Drive();
  try {
    Dir1.SetPath(onDrive ? Dir1.Path() : Drive1.Drive());
    EnableGetPicks(ChooserShows(ManyFilesEntry) && File1.ListCount() > 0);
  } catch (const vb::VbError&) {
    Drive1.SetDrive(Dir1.Path());
    // After the fall-back, Get Picks is also enabled when SelectedFilesEntry is at position 1 and
    // ManyFilesEntry is not chosen.
    const bool named = ChooserShows(ManyFilesEntry) && File1.ListCount() > 0;
    const bool selected = !ChooserShows(ManyFilesEntry) && ManyFilesEntryText() == SelectedFilesEntry;
    EnableGetPicks(named || selected);
  }
}

void FrmFile::File1_Click() {
  HideFileCounter();
  // A click the window caused itself, under the guard, is ignored.
  if (SelectionGuardSet()) return;
  int counted = 0;
  int last = -1;
  // The loop stops at the second selected file: SelectedFileCount becomes 2 for any count of two
  // or more, and the chooser's second entry becomes SelectedFilesEntry, chosen.
  for (int i = 0; i < File1.ListCount(); ++i) {
    if (!File1.Selected(i)) continue;
    last = i;
    if (++counted < 2) continue;
    SelectedFileCount = 2;
    EnableGetPicks(true);
    if (ManyFilesEntryText() == ManyFilesEntry)
      UnderSelectionGuard([this] { SetManyFilesEntry(SelectedFilesEntry, true); });
    return;
  }
  SelectedFileCount = counted;
  const int current = File1.ListIndex();
  // One selected file at another index than the current one is moved to the current one: selected
  // 2 with current 5 leaves only 5 selected.
  if (counted == 1 && last != current && current >= 0)
    UnderSelectionGuard([&] {
      File1.SetSelected(last, false);
      File1.SetSelected(current, true);
    });
  // Back to one file, the second entry reverts to ManyFilesEntry without being chosen.
  if (ManyFilesEntryText() == SelectedFilesEntry) SetManyFilesEntry(ManyFilesEntry, false);
  if (!IsPicksFileName(File1.FileName())) return EnableGetPicks(false);
  if (CmbPlayers.Text().empty()) {
    EnableGetPicks(false);
  } else if (ChooserShows(ManyFilesEntry)) {
    // With ManyFilesEntry chosen, selecting a single file clears the choice and disables Get
    // Picks.
    if (CurrentFileSelected()) {
      ClearChoice();
      EnableGetPicks(false);
    }
  } else if (GridHasGames(main_.FlexGrid)) {
    EnableGetPicks(true);
  }
  if (Visible() && CurrentFileSelected()) ChoosePlayerOfCurrentFile();
}

// A file named after a player (his name, a full stop, the extension) chooses him.
void FrmFile::ChoosePlayerOfCurrentFile() {
  const std::string file = File1.FileName();
  // The extension is the last three characters, so "Ann.txt" matches player "Ann" as "Ann" + "." +
  // "txt", ignoring case.
  const std::string extension = vb::Right(file, 3);
  for (int i = 0; i < CmbPlayers.ListCount(); ++i) {
    if (!vb::SameText(CmbPlayers.List(i) + "." + extension, file)) continue;
    // Guarded so CmbPlayers_Click does not react to this choice.
    UnderSelectionGuard([&] { CmbPlayers.SetListIndex(i); });
    EnableGetPicks(true);
    return;
  }
}

void FrmFile::CmbPlayers_Click() {
  if (SelectionGuardSet()) return;
  const std::string entry = CmbPlayers.Text();
  // Choosing any entry but SelectedFilesEntry while several files are selected, or while the batch
  // counter shows, clears the file selection and the count.
  if (entry != SelectedFilesEntry && (SelectedFileCount > 1 || Label1(1).Visible())) {
    UnderSelectionGuard([this] { DeselectAllFiles(); });
    SelectedFileCount = 0;
    if (ManyFilesEntryText() == SelectedFilesEntry) SetManyFilesEntry(ManyFilesEntry, false);
  }
  HideFileCounter();
  if (entry.empty()) {
    EnableGetPicks(false);
    File1.Refresh();
  } else if (entry == SeparatorEntry) {
    ClearChoice();
    EnableGetPicks(false);
  } else if (entry == ManyFilesEntry) {
    // ManyFilesEntry needs only a non-empty list; the current file is deselected under the guard.
    EnableGetPicks(File1.ListCount() > 0);
    if (CurrentFileSelected()) UnderSelectionGuard([this] { File1.SetSelected(File1.ListIndex(), false); });
  } else if (entry == SelectedFilesEntry) {
    EnableGetPicks(true);
  } else {
    // A player entry needs the current file selected.
    EnableGetPicks(CurrentFileSelected());
  }
}

void FrmFile::CmdFile_Click(int Index) {
  if (BusyFlag(main_)) return;
  switch (Index) {
    case GetPicksButton: return GetPicks();
    case CloseButton: return Close();
    case HelpListButton: return ToggleHelpList();
    case ExplorerButton:
      HideFileCounter();
      StartPicksBrowser(main_, CmdFile(ExplorerButton), Dir1.Path());
      return;
    default: return;
  }
}

void FrmFile::GetPicks() {
  HideFileCounter();
  const std::string entry = CmbPlayers.Text();
  // Nothing happens with no choice or an empty list; the separator entry only clears the choice.
  if (entry.empty() || File1.ListCount() == 0) return;
  if (entry == SeparatorEntry) return ClearChoice();
  const bool many = entry == ManyFilesEntry || entry == SelectedFilesEntry;
  // Both many-files entries ask the main window for ManyPlayerFiles; a player asks for
  // OnePlayerFile.
  main_.ChkPicks.SetValue(many ? ManyPlayerFiles : OnePlayerFile);
}

void FrmFile::ToggleHelpList() {
  // The window grows or shrinks by the list's height plus the gap, so showing and hiding return it
  // to the same size.
  const int room = List1.Height() + HelpListGap;
  const bool show = !List1.Visible();
  List1.SetVisible(show);
  SetHeight(Height() + (show ? room : -room));
  if (CmdFile(GetPicksButton).Enabled()) CmdFile(GetPicksButton).SetFocus();
  else CmdFile(CloseButton).SetFocus();
}

void FrmFile::Close() {
  Unload();
  // The grid gets the focus only when the main window is shown.
  if (main_.Visible()) main_.FlexGrid.SetFocus();
}

void FrmFile::RefreshExplorerButton() { vd::RefreshExplorerButton(main_, CmdFile(ExplorerButton)); }

void FrmFile::SetManyFilesEntry(const std::string& text, bool choose) {
  // The chooser is sorted, so the added text is placed by its sort; NewIndex is where it went.
  CmbPlayers.RemoveItem(1);
  CmbPlayers.AddItem(text);
  if (choose) CmbPlayers.SetListIndex(CmbPlayers.NewIndex());
}

void FrmFile::ClearChoice() {
  // Guarded so clearing the index does not run CmbPlayers_Click.
  UnderSelectionGuard([this] { CmbPlayers.SetListIndex(-1); });
}

void FrmFile::EnableGetPicks(bool on) { CmdFile(GetPicksButton).SetEnabled(on); }

bool FrmFile::ChooserShows(const char* entry) const { return CmbPlayers.Text() == entry; }

bool FrmFile::CurrentFileSelected() const {
  const int current = File1.ListIndex();
  // A ListIndex of -1, with no current file, counts as not selected.
  return current >= 0 && File1.Selected(current);
}

void FrmFile::DeselectAllFiles() {
  for (int i = 0; i < File1.ListCount(); ++i)
    if (File1.Selected(i)) File1.SetSelected(i, false);
}

}  // namespace vd
