/*
 * Moves picks files named after a season player from the program's drive into the picks folder.
 * Start disables the windows and collects the players' names in lower case. Walk then takes the
 * search root's own files and folders, and SearchBranch descends each top-level folder to the
 * depth from SearchLevels, stepping a progress strip whose Step returning false stops the search.
 * Each candidate goes through MoveFile, which copies it over any file of its name in the picks
 * folder and deletes the source when the lengths agree. End, or Fail on an exception, puts the
 * windows, run state and pointer back.
 */
#include "picks/drive_search.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/window/long_operation.h"
#include "app/window/options_window.h"
#include "app/window/product_title.h"
#include "picks/picks_file_names.h"
#include "picks/picks_file_text.h"
#include "picks/picks_files_window.h"
#include "picks/picks_help_list.h"
#include "picks/picks_import.h"
#include "picks/players_menu_picks.h"
#include "picks/single_file_load.h"
#include "store/season_players.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_listing.h"
#include "platform/files/known_folders.h"
#include "platform/files/plain_files.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"
#include "store/season_layout.h"

namespace vd {

namespace {

namespace fs = std::filesystem;

constexpr float FolderTextX = 120;
constexpr int ThirdLevel = 3;
constexpr int FourthLevel = 4;

// True only when both paths exist and name the same file or folder; an error, such as a missing
// path, gives false instead of throwing.
bool SamePath(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// The folders in a folder, in name order; hidden ones and links to folders are left out.
std::vector<std::string> Subfolders(const std::string& folder) {
  std::vector<std::string> folders;
  for (const std::string& name : vb::ListFiles(folder, "*", vb::vbDirectory)) {
    const std::string path = PathInFolder(folder, name);
    if (vb::FolderExists(path) && !fs::is_symlink(path)) folders.push_back(path);
  }
  return folders;
}

class DriveSearch {
public:
  // depth_ is the search depth from SearchLevels, read once per search.
  explicit DriveSearch(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w) : w_(w), depth_(SearchLevels(w)) {}

  void Run() {
    try {
      Start();
      if (!players_.empty()) Walk();
      End();
    } catch (const std::exception& e) {
      Fail(vb::ErrorNumberOf(e));
    }
  }

private:
  // Names are stored lower-cased so MoveFile can look up a file's player case-insensitively. With
  // no named player, Run skips the walk.
  void Start() {
    w_.SetEnabled(false);
    w_.picks().EnableWindow(false);
    vb::Screen.SetMousePointer(vb::vbHourglass);
    w_.RunState = Idle;
    for (const std::string& name : NamedSeasonPlayers(w_)) players_.insert(vb::LCase(name));
  }

  // At the root, folders are kept for level one and their picks files are moved at once. Other
  // entries whose name contains ".txt" or ".eml" anywhere go to MoveFile, which applies its own
  // checks. Links are passed over. Depth 1 stops here; deeper searches step the strip once per
  // top-level folder, and the program folder's subfolders are not searched.
  void Walk() {
    const std::string root = DriveSearchRoot();
    std::vector<std::string> level1;
    for (const std::string& name : vb::ListFiles(root, "*", vb::vbDirectory)) {
      const std::string path = PathInFolder(root, name);
      if (fs::is_symlink(path)) continue;
      if (vb::FolderExists(path)) {
        level1.push_back(path);
        MoveFolderFiles(path);
      } else if (vb::InStr(1, name, ".txt", vb::vbTextCompare) > 0 || vb::InStr(1, name, ".eml", vb::vbTextCompare) > 0) {
        MoveFile(root, name);
      }
    }
    if (depth_ == 1 || level1.empty()) return;
    LongOperation strip(w_, {"", FolderTextX, static_cast<int>(level1.size()), true, {w_.picks().Window()}});
    for (std::size_t i = 0; i < level1.size(); ++i) {
      if (SamePath(level1[i], vb::ProgramFolder())) continue;
      if (!SearchBranch(strip, static_cast<int>(i) + 1, level1[i])) break;
    }
  }

  // False when the search is cancelled.
  bool SearchBranch(LongOperation& strip, int step, const std::string& f1) {
    // Levels two to four skip the picks folder. Meeting the program folder at level three or four
    // ends the rest of that level-three loop. Level four looks only at the first subfolder of each
    // level-three folder.
    for (const std::string& f2 : Subfolders(f1)) {
      if (!strip.Step(step, f2)) return false;
      if (SamePath(f2, PicksFolder())) continue;
      if (SamePath(f2, vb::ProgramFolder())) continue;
      MoveFolderFiles(f2);
      if (depth_ < ThirdLevel) continue;
      for (const std::string& f3 : Subfolders(f2)) {
        if (SamePath(f3, PicksFolder())) continue;
        if (SamePath(f3, vb::ProgramFolder())) break;
        if (!strip.Step(step, f3)) return false;
        MoveFolderFiles(f3);
        if (depth_ < FourthLevel) continue;
        const std::vector<std::string> f4 = Subfolders(f3);
        if (f4.empty() || SamePath(f4.front(), PicksFolder())) continue;
        if (SamePath(f4.front(), vb::ProgramFolder())) break;
        if (!strip.Step(step, f4.front())) return false;
        MoveFolderFiles(f4.front());
      }
      if (!strip.Step(step, f2)) return false;
    }
    return true;
  }

  // Only entries that IsPicksFileName accepts are handed on.
  void MoveFolderFiles(const std::string& folder) {
    for (const std::string& name : vb::ListFiles(folder, "*.*"))
      if (IsPicksFileName(name)) MoveFile(folder, name);
  }

  // A candidate is told by its name and its directory entry before it is opened: a stranger's file, a link and
  // anything but a plain file within its bound stay unread. A copy never goes onto its own source, and the source
  // goes only once the copy is whole.
  void MoveFile(const std::string& folder, const std::string& name) {
    if (!players_.count(vb::LCase(PlayerOfFileName(name)))) return;
    const std::string source = PathInFolder(folder, name);
    const std::optional<std::int64_t> size = vb::PlainEntrySize(source);
    if (!size || !PicksFileSizeMayFit(name, *size) || !PicksFileFits(w_, source)) return;
    const std::string target = PathInFolder(PicksFolder(), name);
    if (SamePath(source, target)) return;
    // SetAttr with vbArchive alone clears other attributes such as read-only, so Kill can delete
    // the source afterwards. The source is deleted only when the copy's length equals its own.
    vb::SetAttr(source, vb::vbArchive);
    // A VbError from copying or deleting is swallowed; any other exception goes on to Fail.
    try {
      vb::FileCopy(source, target);
      if (vb::FileLen(target) == vb::FileLen(source)) vb::Kill(source);
    } catch (const vb::VbError&) {
      // a file that cannot be moved stays where it is
    }
    // The list is refreshed after each attempt, whether or not the file moved.
    RefreshPicksList();
  }

  // Refreshes only when the window is shown and its list shows the picks folder.
  void RefreshPicksList() {
    if (!w_.picks().WindowShown()) return;
    vb::FileListBox& list = w_.picks().Window()->File1;
    if (SamePath(list.Path(), PicksFolder())) list.Refresh();
  }

  void End() {
    w_.RunState = Idle;
    w_.SetCancelNoticeShown(false);
    if (w_.picks().WindowShown()) {
      w_.picks().EnableWindow(true);
      w_.picks().Window()->File1.Refresh();
    }
    w_.SetEnabled(true);
    w_.FlexGrid.SetFocus();
    HideProgressStrip(w_);
    ClearProgressStrip(w_);
    vb::Screen.SetMousePointer(vb::vbDefault);
  }

  // Like End, but without clearing the strip or focusing the grid; it shows the error number
  // instead.
  void Fail(int number) {
    w_.RunState = Idle;
    w_.SetCancelNoticeShown(false);
    w_.picks().EnableWindow(true);
    RefreshPicksList();
    w_.SetEnabled(true);
    HideProgressStrip(w_);
    vb::Screen.SetMousePointer(vb::vbDefault);
    vb::MsgBox("Vandreth has encountered an error. (" + std::to_string(number) + ")\nUse Windows Explorer to move files.",
               vb::vbExclamation, ProductTitle);
  }

  WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w_;
  int depth_;
  std::set<std::string> players_;
};

}  // namespace

// Builds one DriveSearch per call, so the players set starts empty each time.
void SearchForPicks(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w) { DriveSearch(w).Run(); }

}  // namespace vd
