/*
 * Handles picks files dropped with the mouse on the week grid and on the picks files window's
 * list, and marks a drag that starts in that list. A grid drop closes the editors and keeps only
 * the picks files. Two or more go to the batch, and a single one goes to SingleFileDrop, which
 * chooses its column by the file's name, by the column under the pointer, or by offering a season
 * player. GridDragOver keeps the pointer's x for that choice. PicksListDragFeedback sets
 * PicksListDrag and a custom pointer, which GridFilesDropped checks to learn whether the files
 * came from the list.
 */
#include "picks/picks_drops.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/window/mailbox_words.h"
#include "app/window/picks_chooser.h"
#include "app/window/product_title.h"
#include "grid/row_highlight.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "picks/batch_picks.h"
#include "app/window/grid_self_move.h"
#include "picks/picks_file_names.h"
#include "picks/picks_file_text.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "picks/picks_notices.h"
#include "picks/picks_parser.h"
#include "picks/single_file_load.h"
#include "store/season_players.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_listing.h"
#include "platform/files/mounted_volumes.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/drop_data.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"
#include "platform/text/errors.h"
#include "platform/text/file_bytes.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

// More than this many dropped files (so 11 or more) bring up the hourglass while copying, as does
// a removable drive.
constexpr std::size_t HourglassFromItems = 10;

const char* const InvalidGridFile =
    "Invalid file format.\n\nA player picks file must be in one of the following formats:\n.txt    .eml";
const char* const InvalidListFile =
    "Invalid file format.\n\nOnly files in one of the following formats can be copied here.\n.txt    .eml";

std::string PlayerFileErrorText(int number) {
  return "Vandreth has encountered an error with this player file. (" + std::to_string(number) + ")";
}

// Turns the arguments around: the header comes first here, while FileNamedAfter takes the searched
// text first.
bool NamedAfter(const std::string& header, const std::string& searchText) {
  return FileNamedAfter(searchText, header);
}

// The editors closed, and a column opened for a player being named taken back.
void CloseEditors(WindowRoles<WeekGridRole, MailboxRole> w) {
  for (vb::Control* editor : std::initializer_list<vb::Control*>{&w.CmbTeam, &w.CmbTieB, &w.LstPic, &w.LstScore,
                                                                  &w.TxtPts, &w.TxtScore(0), &w.TxtScore(1)})
    editor->SetVisible(false);
  vb::FlexGrid& g = w.FlexGrid;
  // A name box still open over a column with an empty header means a player was being named. His
  // column moves to the last place, so lowering Cols by one removes it, and that happens only when
  // NewColumnMark holds NewColumnWord.
  if (w.TxtName.Visible() && g.TextMatrix(HeaderRow, w.EditCol).empty()) {
    g.SetColPosition(w.EditCol, g.Cols() - 1);
    if (w.NewColumnMark == NewColumnWord) g.SetCols(g.Cols() - 1);
  }
  w.TxtName.SetVisible(false);
  w.TxtBreaker.SetVisible(false);
}

// The picks files among the dropped items, sorted ignoring case; folders and vanished files go without a word.
// False when only other files were dropped: the message has been shown.
bool TakePicksFiles(WindowRoles<WeekStateRole, MailboxRole> w, vb::DropData& data) {
  std::vector<std::string>& taken = w.picks().DroppedFileList;
  taken.clear();
  // Data.Files is rebuilt with only the picks files, in their dropped spelling, while the shared
  // list gets the repaired paths.
  std::vector<std::string> remaining = data.Files;
  data.Files.clear();
  for (std::size_t i = 0; i < remaining.size(); ++i) {
    const std::string path = RepairDroppedPath(remaining[i]);
    if (!vb::FileExists(path)) continue;
    if (IsPicksFileName(path)) {
      taken.push_back(path);
      data.Files.push_back(remaining[i]);
      continue;
    }
    // The message comes only when the last item is reached with nothing taken. [a.doc, b.txt]
    // takes b.txt quietly and [a.doc] shows the message, but a last item that no longer exists
    // skips this test, so true comes back with an empty list.
    if (taken.empty() && i + 1 == remaining.size()) {
      vb::Screen.SetMousePointer(vb::vbDefault);
      w.PicksListDrag = 0;
      vb::MsgBox(InvalidGridFile, NoticeButtons, ProductTitle);
      return false;
    }
  }
  std::sort(taken.begin(), taken.end(),
            [](const std::string& a, const std::string& b) { return vb::StrComp(a, b, vb::vbTextCompare) < 0; });
  return true;
}

class SingleFileDrop {
public:
  SingleFileDrop(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
                 std::string path)
      : w_(w), g_(w.FlexGrid), path_(std::move(path)) {}

  void Run() {
    try {
      Load();
    } catch (const std::exception& e) {
      Fail(vb::ErrorNumberOf(e));
    }
  }

private:
  void Load() {
    if (!vb::FileExists(path_)) return CleanUp();
    const long length = LoadPicksFile(w_, path_);
    if (length > PicksFileLimit) {
      vb::Screen.SetMousePointer(vb::vbDefault);
      w_.SetEnabled(true);
      w_.PicksListDrag = 0;
      vb::MsgBox(PicksFileSizeMessage(length), NoticeButtons, ProductTitle);
      return;
    }
    w_.PicksListDrag = 0;
    // Redraw is turned back on by ToTarget and by an added player.
    g_.SetRedraw(false);
    // Columns are tried in order: a player column named after the file, then the column under the
    // pointer (with none, the path again), then that column if its header names the file, then a
    // season player named by the file, offered and added. Otherwise the drop goes to that column
    // by its header, or ends quietly when the header is empty.
    if (PlayerColumnWhere(w_, NamedAfter, path_) >= 0) return ToTarget(path_);
    const int col = ColumnUnderPointer();
    if (col < 0) return ToTarget(path_);
    const std::string header = g_.TextMatrix(HeaderRow, col);
    if (!header.empty() && FileNamedAfter(path_, header)) return ToTarget("/" + header + ".");
    if (AddedEarlierPlayer()) return;
    if (header.empty()) return EndQuietly();
    ToTarget("/" + header + ".");
  }

  // The later column wins on a border.
  int ColumnUnderPointer() const {
    // Hidden and zero-width columns are skipped. Both edges count, so with column 2 at 1000 and
    // 500 wide and column 3 at 1500, x = 1500 gives 3.
    const long x = std::lround(w_.GridDropX);
    int under = -1;
    for (int c = 0; c < g_.Cols(); ++c) {
      if (!g_.ColIsVisible(c) || g_.ColWidth(c) <= 0) continue;
      if (g_.ColPos(c) <= x && x <= g_.ColPos(c) + g_.ColWidth(c)) under = c;
    }
    return under;
  }

  // True when the drop has ended with the file read into a newly added player's column.
  bool AddedEarlierPlayer() {
    const std::vector<std::string> season = NamedSeasonPlayers(w_);
    // With no season players named, the drop ends quietly even over a player's column, since Load
    // returns on true.
    if (season.empty()) {
      EndQuietly();
      return true;
    }
    for (const std::string& name : season) {
      if (!FileNamedAfter(path_, name)) continue;
      // Only the first season name the file matches is tried. A refused offer returns false, and
      // Load goes on with the column's header.
      if (!OfferEarlierPlayer(w_, name)) return false;
      ParseHeldText(w_, true);
      {
        GridSelfMoveScope quiet(w_);
        g_.SetCol(w_.EditCol);
        CarryHighlight();
      }
      g_.SetRedraw(true);
      return true;
    }
    return false;
  }

  void CarryHighlight() {
    // With row highlighting on, the edit row follows the highlighted row, and the new column's
    // cell there takes the highlight colour.
    if (!w_.RowHighlightOn()) return;
    const int row = HighlightedRow(w_);
    if (row < 0) return;
    w_.EditRow = row;
    g_.SetRow(row);
    g_.SetCellBackColor(HighlightBackColor);
  }

  void ToTarget(const std::string& searchText) {
    w_.GridDropX = 0;
    ColumnBackToEditCol();
    g_.SetRedraw(true);
    // A game column's header gives a search text such as "/Home." here, so a drop on a game column
    // ends quietly.
    for (const char* game : {"/Visitor", "/Home", "/Winner"})
      if (vb::SameText(vb::Left(searchText, vb::Len(game)), game)) return EndQuietly();
    const int col = PlayerColumnWhere(w_, NamedAfter, searchText);
    if (col < 0) return EndQuietly();
    LoadIntoColumn(w_, col);
  }

  void ColumnBackToEditCol() {
    GridSelfMoveScope quiet(w_);
    // EditCol can lie past the last column once CloseEditors has dropped a newly added one.
    if (w_.EditCol < g_.Cols()) g_.SetCol(w_.EditCol);
  }

  void EndQuietly() { EndLoadQuietly(w_); }

  void CleanUp() {
    w_.PicksListDrag = 0;
    EndFailedLoad(w_, true);
  }

  void Fail(int number) {
    CleanUp();
    vb::MsgBox(PlayerFileErrorText(number), NoticeButtons, ProductTitle);
  }

  WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w_;
  vb::FlexGrid& g_;
  std::string path_;
};

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // A missing target is an error, and the error_code form then returns false rather than throwing.
  return std::filesystem::equivalent(a, b, ec);
}

// Copies every picks file into the list's folder; the first failure ends the copying.
void CopyIntoFolder(const std::string& folder, const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    const std::string source = RepairDroppedPath(item);
    if (!vb::FileExists(source) || !IsPicksFileName(source)) continue;
    const std::string name = source.substr(source.find_last_of('/') + 1);
    const std::string target = RepairDroppedPath(PathInFolder(folder, name));
    // Copying a file onto itself would empty it.
    if (SameFile(source, target)) throw vb::VbError(vb::ErrPermissionDenied, "Permission denied");
    vb::FileCopy(source, target);
  }
}

}  // namespace

void GridDragOver(WeekGridRole& w, float X) { w.GridDropX = static_cast<float>(std::lround(X)); }

void GridFilesDropped(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
                      vb::DropData& Data) {
  // Only a drag from the picks list leaves the custom pointer set by PicksListDragFeedback; any
  // other pointer means the files came from elsewhere.
  if (vb::Screen.MousePointer() != vb::vbCustom) w.PicksListDrag = 0;
  vb::Screen.SetMousePointer(vb::vbDefault);
  CloseEditors(w);
  if (w.PicksListDrag == 0) w.NeutralOption().SetFocus();
  vb::Pause(0.1);
  // Nothing is read unless the grid has games, the week list has players and the drop has files.
  if (!GridHasGames(w.FlexGrid) || w.WeekPlayerList().ListCount() == 0 || !Data.HasFiles()) return;
  if (!TakePicksFiles(w, Data)) return;
  std::vector<std::string>& taken = w.picks().DroppedFileList;
  // Two or more files go to the batch, which is told whether they came from the list; the shared
  // list is cleared afterwards.
  if (taken.size() >= 2) {
    const bool fromList = w.PicksListDrag == 1;
    w.PicksListDrag = 0;
    GetPicksForPlayers(w, fromList ? BatchSource::FromPicksWindow : BatchSource::FromDroppedFiles);
    taken.clear();
    return;
  }
  if (taken.empty()) {
    if (w.picks().WindowShown()) w.picks().Window()->File1.Refresh();
    return;
  }
  const std::string path = taken.front();
  taken.clear();
  SingleFileDrop(w, path).Run();
}

void PicksListDragFeedback(WindowRoles<WeekGridRole, MailboxRole> w, FrmFile& f, bool& DefaultCursors) {
  if (!f.Enabled()) return;
  DefaultCursors = false;
  vb::Screen.SetMouseIcon(w.NeutralOption().MouseIcon());
  vb::Screen.SetMousePointer(vb::vbCustom);
  w.PicksListDrag = 1;
}

void PicksListDragEnded() { vb::Screen.SetMousePointer(vb::vbDefault); }

void PicksListFilesDropped(WindowRole& w, FrmFile& f, vb::DropData& Data) {
  const auto endSteps = [&] {
    vb::Screen.SetMousePointer(vb::vbDefault);
    vb::Pause(0.1);
    w.SetEnabled(true);
    f.SetEnabled(true);
    f.File1.SetFocus();
  };
  // A drop that reports the copy effect, or that brings no files, only restores the pointer and
  // the windows.
  if (Data.Effect == vb::vbDropEffectCopy || !Data.HasFiles()) return endSteps();
  // Only a single dropped non-picks file is refused with a message; among several, such files are
  // skipped by CopyIntoFolder.
  if (Data.Files.size() == 1 && !IsPicksFileName(Data.Files.front())) {
    vb::MsgBox(InvalidListFile, NoticeButtons, ProductTitle);
    return endSteps();
  }
  w.SetEnabled(false);
  f.SetEnabled(false);
  // A removable volume shown in the drive list is slow to write to, as many files are.
  const std::vector<std::string> volumes = vb::MountedVolumes();
  const bool removable = std::find(volumes.begin(), volumes.end(), f.Drive1.Drive()) != volumes.end();
  if (Data.Files.size() > HourglassFromItems || removable) vb::Screen.SetMousePointer(vb::vbHourglass);
  try {
    CopyIntoFolder(f.File1.Path(), Data.Files);
    f.File1.Refresh();
  } catch (const vb::NotPlainFileError& e) {
    // A pipe or a device named like a picks file is told as a drop on the grid tells it; what was copied stays.
    vb::MsgBox(PlayerFileErrorText(e.Number), NoticeButtons, ProductTitle);
  } catch (const std::exception&) {
    // the files copied so far stay; nothing is reported
  }
  endSteps();
}

}  // namespace vd
