/*
 * Reads many players' picks files into their week-grid columns in one run. Run is a fixed
 * sequence. Entry decides whether there is anything to do, and Start freezes the windows and the
 * grid. Gather collects up to BatchFileLimit entries from a drop, from the window's player-named
 * files or from its selected files, and Read loads each entry into the column of the player it
 * names. Finish recomputes totals and tie-breaker standings once. EndSteps, or Fail after an
 * exception, gives back the pointer, the windows, the guard and the grid. The fields carry state
 * between these steps.
 */
#include "picks/batch_picks.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/window/long_operation.h"
#include "app/window/picks_chooser.h"
#include "app/window/product_title.h"
#include "app/window/sound_cue.h"
#include "grid/editor_commits.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "grid/winner_marking.h"
#include "app/window/grid_self_move.h"
#include "picks/picks_browser.h"
#include "picks/picks_file_names.h"
#include "picks/picks_file_text.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "picks/picks_notices.h"
#include "picks/picks_parser.h"
#include "picks/single_file_load.h"
#include "platform/files/file_ops.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

// Index in the players combo of its first player entry; PlayerEntries skips the entries before it.
constexpr int FirstPlayerEntry = 3;
// The gathered-file count at which Append first shows the progress strip, so batches of one or two
// files never show "Looking for Player Files...".
constexpr std::size_t StripFromFile = 3;
// X positions of the strip's text for the looking, getting and counter messages.
constexpr float LookingTextX = 1450;
constexpr float GettingTextX = 1350;
constexpr float CounterTextX = 1850;

// Singular only for exactly "1": "1" gives "1 Player File", while "0" and "12" give "0 Player
// Files" and "12 Player Files".
std::string CounterSuffix(const std::string& count) { return count == "1" ? " Player File" : " Player Files"; }

class PicksBatch {
public:
  // f_ may be null. It is dereferenced unchecked only on paths that need the window shown or a
  // window source, and Entry refuses a window run unless shown_.
  PicksBatch(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, BatchSource source)
      : w_(w), g_(w.FlexGrid), f_(w.picks().Window()), shown_(w.picks().WindowShown()),
        dropped_(source == BatchSource::FromDroppedFiles) {}

  // Read and Finish run only when gathering found files. EndSteps runs after every early stop too,
  // so the windows come back enabled. An exception from any step goes to Fail instead, which does
  // the giving back itself.
  void Run() {
    try {
      if (Entry() && GridHasGames(w_.FlexGrid)) {
        Start();
        Gather();
        if (AfterGathering()) {
          Read();
          Finish();
        }
      }
      EndSteps();
    } catch (const std::exception& e) {
      Fail(vb::ErrorNumberOf(e));
    }
  }

private:
  // Clears and hides the file counter first, so a run that stops here leaves no old count showing.
  // A drop always proceeds. A window run needs the window shown, a real combo choice (not empty or
  // the separator) and at least one listed file.
  bool Entry() {
    if (f_) {
      f_->Label1(1).SetCaption("");
      f_->HideFileCounter();
    }
    if (dropped_) return true;
    if (!shown_) return false;
    const std::string chosen = f_->CmbPlayers.Text();
    return !chosen.empty() && chosen != SeparatorEntry && f_->File1.ListCount() > 0;
  }

  // started_ lets CompleteCounter show the counter at the end. named_ is true only for a window
  // run whose combo shows ManyFilesEntry; any other window run takes the list's selected files.
  // The selection guard stays on while gathering changes the list's selections, and AfterGathering
  // drops it.
  void Start() {
    started_ = true;
    vb::Screen.SetMousePointer(vb::vbHourglass);
    EnableWindows(false);
    g_.SetRedraw(false);
    g_.SetFocusRect(vb::flex::FocusRect::None);
    files_.clear();
    named_ = !dropped_ && f_->CmbPlayers.Text() == ManyFilesEntry;
    if (named_) f_->File1.Refresh();
    SetGuard(true);
    if (dropped_ && shown_) OfferNamedFiles();
    players_ = PlayerEntries();
  }

  // A drop reads files from elsewhere; the window goes back to offering its own player-named files.
  void OfferNamedFiles() {
    f_->File1.Refresh();
    if (f_->ManyFilesEntryText() == SelectedFilesEntry) f_->SetManyFilesEntry(ManyFilesEntry, false);
    f_->CmbPlayers.SetListIndex(1);
    f_->CmdFile(GetPicksButton).SetEnabled(f_->File1.ListCount() > 0);
  }

  // The chooser's players while the window is shown, else the grid's named player columns.
  std::vector<std::string> PlayerEntries() const {
    std::vector<std::string> players;
    if (shown_) {
      for (int i = FirstPlayerEntry; i < f_->CmbPlayers.ListCount(); ++i) players.push_back(f_->CmbPlayers.List(i));
      return players;
    }
    for (int c = FirstPlayerColumn; c < g_.Cols(); ++c)
      if (!g_.TextMatrix(HeaderRow, c).empty()) players.push_back(g_.TextMatrix(HeaderRow, c));
    return players;
  }

  // Every file is matched against every player: names that begin alike and files of several folders all count.
  void Gather() {
    if (dropped_) GatherDropped();
    else if (named_) GatherNamed();
    else GatherSelected();
  }

  // Checked before each addition, so a 100th file is still taken and only a further candidate
  // counts as over the limit.
  bool Full() const { return files_.size() >= static_cast<std::size_t>(BatchFileLimit); }

  // A path counts only if it has a picks file name and FileNamedAfter accepts it for at least one
  // gathered player.
  bool SomePlayerOwns(const std::string& path) const {
    if (!IsPicksFileName(path)) return false;
    return std::any_of(players_.begin(), players_.end(),
                       [&](const std::string& player) { return FileNamedAfter(path, player); });
  }

  // An .eml file and the .txt file of the same name beside it: the .eml file wins.
  static bool TwinAfterEml(const std::string& eml, const std::string& next) {
    if (!IsMailFileName(eml)) return false;
    return vb::SameText(PlayerOfFileName(eml) + ".txt", next);
  }

  // Drop entries are kept as full paths. Reaching the limit with paths still left sets overLimit_
  // and stops. When a kept .eml path is directly followed by its .txt twin, the loop steps past
  // the twin; a twin anywhere else is not skipped.
  void GatherDropped() {
    const std::vector<std::string>& paths = w_.picks().DroppedFileList;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      if (Full()) {
        overLimit_ = 1;
        return;
      }
      if (!SomePlayerOwns(paths[i])) continue;
      Append(paths[i]);
      if (i + 1 < paths.size() && TwinAfterEml(paths[i], paths[i + 1])) ++i;
    }
  }

  // Takes at most one file per player: the first listed picks file whose player part equals the
  // name case-insensitively and which exists in the list's folder. The bare name is kept and
  // selected in the list. The limit is checked per player, so overLimit_ is set only when players
  // remain after 100 files.
  void GatherNamed() {
    vb::FileListBox& list = f_->File1;
    for (const std::string& player : players_) {
      if (Full()) {
        overLimit_ = 1;
        break;
      }
      for (int i = 0; i < list.ListCount(); ++i) {
        const std::string name = list.List(i);
        if (!IsPicksFileName(name) || !vb::SameText(PlayerOfFileName(name), player)) continue;
        if (!vb::FileExists(PathInFolder(list.Path(), name))) continue;
        Append(name);
        list.SetSelected(i, true);
        break;
      }
    }
    vb::Pause(StepPauseSeconds);
  }

  // Walks the selected entries and deselects those left out: each one past the limit (counted in
  // overLimit_), missing files and files no player owns. After a kept .eml, a selected .txt twin
  // directly below it is deselected, so the Selected test passes over it next.
  void GatherSelected() {
    vb::FileListBox& list = f_->File1;
    for (int i = 0; i < list.ListCount(); ++i) {
      if (!list.Selected(i)) continue;
      const std::string name = list.List(i);
      if (Full()) ++overLimit_;
      if (Full() || !vb::FileExists(PathInFolder(list.Path(), name)) || !SomePlayerOwns(name)) {
        list.SetSelected(i, false);
        continue;
      }
      Append(name);
      if (i + 1 < list.ListCount() && list.Selected(i + 1) && TwinAfterEml(name, list.List(i + 1)))
        list.SetSelected(i + 1, false);
    }
    vb::Pause(StepPauseSeconds);
  }

  void Append(const std::string& entry) {
    files_.push_back(entry);
    if (files_.size() != StripFromFile) return;
    DrawProgressStrip(w_, "Looking for Player Files...", LookingTextX, 0);
    ShowProgressStrip(w_);
    vb::Pause(StepPauseSeconds);
  }

  // False when nothing is to be read.
  bool AfterGathering() {
    SetGuard(false);
    count_ = 0;
    SetCounter("0");
    if (files_.empty()) return false;
    if (overLimit_ == 0) return true;
    vb::Screen.SetMousePointer(vb::vbDefault);
    g_.SetRedraw(true);
    const std::string which = named_ ? "Only the first 100 player files in this folder will be choosen."
                                     : "Only the first 100 selected player files will be choosen.";
    vb::MsgBox("There is a limit of 100 files when getting picks for more than one player.\n" + which, NoticeButtons,
               ProductTitle);
    vb::Screen.SetMousePointer(vb::vbHourglass);
    g_.SetRedraw(false);
    return true;
  }

  // reading_ names the entry in hand so that Fail's message can name it. It is cleared after the
  // loop, so errors in later steps get the general message.
  void Read() {
    const int total = static_cast<int>(files_.size());
    for (int i = 0; i < total; ++i) {
      reading_ = files_[static_cast<std::size_t>(i)];
      ReadFile(i, total);
    }
    reading_.clear();
  }

  // Window entries are bare names joined to the list's folder, while drop entries are already
  // paths. A file whose load result exceeds PicksFileLimit is skipped. count_ and the counter rise
  // only for files that load and match a column.
  void ReadFile(int i, int total) {
    if (reading_.empty()) return;
    const std::string path = dropped_ ? reading_ : PathInFolder(f_->File1.Path(), reading_);
    if (!vb::FileExists(path)) return;
    if (LoadPicksFile(w_, path) > PicksFileLimit) return SkipOverlong();
    // A file whose player has no column is not read into anybody's.
    const int col = ColumnOf(reading_);
    if (col < 0) return;
    SetCounter(std::to_string(++count_));
    PointAt(col, HeaderRow);
    if (BusyFlag(w_)) {
      // The product is taken before dividing. With a PicBar 3000 wide and 4 files, the first file
      // gives 750 and the last the full 3000. A skipped file makes the next update jump by two
      // shares.
      const int width = (i + 1) * w_.PicBar.Width() / total;
      w_.ProgBar.SetWidth(width);
      DrawProgressStrip(w_, "Getting Picks For: " + g_.TextMatrix(HeaderRow, col), GettingTextX, width);
    }
    ParseBatchPicks(w_);
    if (w_.WeekDirty() == 1) w_.SetUndoItemsShown(true);
    // Puts the cursor back on the column at whatever row EditRow holds after parsing.
    PointAt(col, w_.EditRow);
  }

  // Only a window run has a list entry to deselect, and it is done under the window's selection
  // guard; a drop only pauses.
  void SkipOverlong() {
    if (!dropped_) {
      vb::FileListBox& list = f_->File1;
      for (int i = 0; i < list.ListCount(); ++i) {
        if (!vb::SameText(list.List(i), reading_)) continue;
        f_->UnderSelectionGuard([&] { list.SetSelected(i, false); });
        break;
      }
    }
    vb::Pause(StepPauseSeconds);
  }

  // Returns the first column whose non-empty header matches, or -1. Drop paths match by
  // FileNamedAfter, as in gathering; window names need a player part equal to the header,
  // case-insensitively.
  int ColumnOf(const std::string& entry) const {
    for (int c = FirstPlayerColumn; c < g_.Cols(); ++c) {
      const std::string& header = g_.TextMatrix(HeaderRow, c);
      if (header.empty()) continue;
      if (dropped_ ? FileNamedAfter(entry, header) : vb::SameText(PlayerOfFileName(entry), header)) return c;
    }
    return -1;
  }

  // Moves the grid's cell inside a GridSelfMoveScope and keeps EditCol and EditRow in step with
  // it.
  void PointAt(int col, int row) {
    GridSelfMoveScope quiet(w_);
    g_.SetCol(col);
    g_.SetRow(row);
    w_.EditCol = col;
    w_.EditRow = row;
  }

  // With the strip showing, the bar is filled and the count is drawn, for example "7 Player
  // Files".
  void Finish() {
    if (BusyFlag(w_)) {
      const std::string counter = Counter();
      w_.ProgBar.SetWidth(w_.PicBar.Width());
      DrawProgressStrip(w_, counter + CounterSuffix(counter), CounterTextX, w_.PicBar.Width());
    }
    vb::Pause(StepPauseSeconds);
    Recompute();
    SoundCue(w_, PicksReadSound);
  }

  // Refreshes totals for every player column, then runs the tie-breaker standings commit with
  // HoldRedraw on and restores the earlier HoldRedraw value.
  void Recompute() {
    RefreshPlayerTotals(w_, TotalsScope::EveryPlayerColumn);
    const bool held = w_.HoldRedraw();
    w_.SetHoldRedraw(true);
    RunCommitEdit(w_, CommitKind::TieBreakerStandings);
    w_.SetHoldRedraw(held);
  }

  // Does nothing unless BusyFlag is set; otherwise the strip is hidden and cleared between two
  // pauses.
  void PutAwayStrip() {
    if (!BusyFlag(w_)) return;
    vb::Pause(StepPauseSeconds);
    HideProgressStrip(w_);
    ClearProgressStrip(w_);
    vb::Pause(StepPauseSeconds);
  }

  // Get Picks is disabled only when the counter reads "0", meaning files were gathered but none
  // was read, while the many-files entry shows SelectedFilesEntry. An early stop leaves the
  // caption empty. Focus goes to Get Picks if it is enabled, else to Close, unless the picks
  // browser runs.
  void EndSteps() {
    PutAwayStrip();
    if (shown_ && Counter() == "0" && f_->ManyFilesEntryText() == SelectedFilesEntry)
      f_->CmdFile(GetPicksButton).SetEnabled(false);
    GiveBack();
    if (shown_ && !PicksBrowserRuns(w_)) {
      vb::CommandButton& getPicks = f_->CmdFile(GetPicksButton);
      (getPicks.Enabled() ? getPicks : f_->CmdFile(CloseButton)).SetFocus();
    }
  }

  // What every way out puts back: the guard, the counter, the pointer, the windows and the grid.
  void GiveBack() {
    SetGuard(false);
    CompleteCounter();
    vb::Screen.SetMousePointer(vb::vbDefault);
    files_.clear();
    EnableWindows(true);
    // Leaves the grid's cursor on the first player column at the current edit row.
    PointAt(FirstPlayerColumn, w_.EditRow);
    g_.SetRedraw(true);
    g_.SetFocusRect(vb::flex::FocusRect::Heavy);
  }

  // Each clean-up step is wrapped so that a second error cannot stop the message. Recompute runs
  // only when some file was read.
  void Fail(int number) {
    try {
      PutAwayStrip();
      GiveBack();
      if (shown_) ResetWindow();
    } catch (const std::exception&) {
      // the message below still tells of the first error
    }
    // The columns read so far keep their picks; their totals and standings follow them.
    try {
      if (count_ > 0) Recompute();
    } catch (const std::exception&) {
      // the message below still tells of the first error
    }
    const std::string message =
        reading_.empty()
            ? "Vandreth has encountered an error accessing the player files. (" + std::to_string(number) + ")"
            : "Vandreth has encountered an error with this player file:  '" + reading_ + "' (" +
                  std::to_string(number) + ")";
    vb::MsgBox(message, NoticeButtons, ProductTitle);
    files_.clear();
  }

  // After a failure: Get Picks is disabled, the combo goes back to its first entry when it has
  // any, the list is refreshed and focus goes to Close.
  void ResetWindow() {
    f_->CmdFile(GetPicksButton).SetEnabled(false);
    if (f_->CmbPlayers.ListCount() > 0) f_->CmbPlayers.SetListIndex(0);
    f_->File1.Refresh();
    f_->CmdFile(CloseButton).SetFocus();
  }

  void EnableWindows(bool on) {
    w_.SetEnabled(on);
    w_.picks().EnableWindow(on);
  }

  void SetGuard(bool on) {
    if (f_) f_->SetSelectionGuard(on);
  }

  // Without a window the count comes from count_, so Finish and EndSteps still get a number.
  std::string Counter() const { return f_ ? f_->Label1(1).Caption() : std::to_string(count_); }
  void SetCounter(const std::string& text) {
    if (f_) f_->Label1(1).SetCaption(text);
  }
  // An early stop leaves the counter hidden: nothing was looked at.
  void CompleteCounter() {
    if (!f_ || !started_) return;
    const std::string counter = Counter();
    f_->Label1(1).SetCaption(counter + CounterSuffix(counter));
    f_->Label1(1).SetVisible(true);
  }

  WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w_;
  vb::FlexGrid& g_;
  // The picks files window; may be null.
  FrmFile* f_;
  bool shown_;
  bool dropped_;
  bool named_ = false;
  bool started_ = false;
  std::vector<std::string> players_;
  std::vector<std::string> files_;  // the BatchFileList
  std::string reading_;
  // Only tested against 0. GatherSelected counts the entries turned away by the limit; the other
  // gatherers set 1.
  int overLimit_ = 0;
  // Files read into a column during this run; Fail recomputes only when it is above 0.
  int count_ = 0;
};

}  // namespace

// Builds a fresh PicksBatch for each call, so no state carries over between runs.
void GetPicksForPlayers(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                        BatchSource Source) {
  PicksBatch(w, Source).Run();
}

}  // namespace vd
