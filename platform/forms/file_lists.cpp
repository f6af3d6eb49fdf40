/*
 * Maps paths onto drives (the home folder, "/" and mounted volumes) and backs the drive, folder
 * and file list boxes. Each path setter cleans the path, checks it, stores it and refreshes its
 * list before raising the change event, so handlers already see the new contents. Refresh reports
 * List to the face for the drive and folder lists. The file list refills its ListBox items
 * instead.
 */
#include "platform/forms/file_lists.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/files/folder_listing.h"
#include "platform/files/known_folders.h"
#include "platform/files/mounted_volumes.h"
#include "platform/files/plain_files.h"
#include "platform/forms/user_input.h"
#include "platform/text/search.h"
#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace fs = std::filesystem;

namespace vb {
namespace {

// A name starting with a dot counts as hidden.
bool IsHidden(const fs::path& p) { return p.filename().string().rfind('.', 0) == 0; }

void SortByName(std::vector<std::string>& v) {
  // The comparison ignores case, so "b.txt" sorts after "A.txt".
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return StrComp(a, b, vbTextCompare) < 0; });
}

// The path holds `folder` itself or lies below it.
bool Within(const std::string& path, const std::string& folder) {
  // The root holds every absolute path; any other folder needs an exact match or a following "/",
  // so "/data" does not hold "/database".
  if (folder == "/") return path.rfind('/', 0) == 0;
  return path == folder || path.rfind(folder + "/", 0) == 0;
}

std::string Clean(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// A current folder that went away (deleted behind our back) counts as the root.
std::string CurrentFolder() {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  return ec ? "/" : current.string();
}

bool CanList(const std::string& folder) {
  // Whether opendir succeeds is the test; the handle closes when the unique_ptr leaves scope.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  return dir != nullptr;
}

void RequireReadableFolder(const std::string& path) {
  if (CanList(path)) return;
  // The order of checks picks the error: an unreadable drive folder gives disk not ready, a
  // non-folder gives path not found, any other failure gives path/file access.
  if (DriveOf(path) == path) Raise(ErrDiskNotReady);
  std::error_code ec;
  if (!fs::is_directory(path, ec)) Raise(ErrPathNotFound);
  Raise(ErrPathFileAccess);
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& patterns) {
  std::stringstream parts(patterns);
  std::string p;
  while (std::getline(parts, p, ';')) {
    // Leading spaces are trimmed, so "*.txt; *.eml" works; empty parts are skipped, so an empty
    // pattern string matches nothing.
    p.erase(0, p.find_first_not_of(' '));
    // The string views pick the folder listing's matcher, not this overload.
    if (!p.empty() && MatchesPattern(std::string_view(name), std::string_view(p))) return true;
  }
  return false;
}

std::vector<std::string> ListedDrives() {
  // Home comes first, "/" is added unless home is the root, and volumes already listed are
  // skipped.
  std::vector<std::string> drives{HomeFolder()};
  if (drives.front() != "/") drives.push_back("/");
  for (const std::string& volume : MountedVolumes())
    if (std::find(drives.begin(), drives.end(), volume) == drives.end()) drives.push_back(volume);
  return drives;
}

std::string DriveOf(const std::string& path) {
  const std::string p = Clean(path);
  std::string best;
  for (const std::string& drive : ListedDrives())
    if (Within(p, drive) && drive.size() > best.size()) best = drive;
  return best;
}

DriveListBox::DriveListBox(Form& owner, std::string name, int index)
    : Control(owner, std::move(name), index, WindowBackColor), drives_(ListedDrives()),
      drive_(DriveOf(CurrentFolder())) {}

void DriveListBox::SetDrive(const std::string& pathOnDrive) {
  const std::string drive = DriveOf(pathOnDrive);
  if (drive.empty()) Raise(ErrDeviceUnavailable);
  // A drive missing from the cached list re-reads the drives, so a newly mounted volume appears.
  // Change fires only when the drive actually changed.
  if (std::find(drives_.begin(), drives_.end(), drive) == drives_.end()) Refresh();
  if (SetProperty(drive_, drive, Property::Drive) && Change) Change();
}

std::string DriveListBox::List(int index) const {
  // Out-of-range indexes give "".
  return index >= 0 && index < ListCount() ? drives_[static_cast<std::size_t>(index)] : "";
}

int DriveListBox::ListIndex() const {
  const auto it = std::find(drives_.begin(), drives_.end(), drive_);
  return it == drives_.end() ? -1 : static_cast<int>(it - drives_.begin());
}

void DriveListBox::Refresh() {
  drives_ = ListedDrives();
  Changed(Property::List);
}

DirListBox::DirListBox(Form& owner, std::string name, int index)
    : Control(owner, std::move(name), index, WindowBackColor), path_(CurrentFolder()) {}

void DirListBox::SetPath(const std::string& path) {
  const std::string p = Clean(path);
  // Readability is checked before the no-change test, so setting the current path again still
  // raises if the folder became unreadable.
  RequireReadableFolder(p);
  if (path_ == p) return;
  path_ = p;
  Refresh();
  if (Change) Change();
}

std::string DirListBox::List(int index) const {
  // Negative indexes climb: for "/a/b", List(-1) is "/a/b", List(-2) "/a", and List(-3) or any
  // lower index is "/", because the root has no relative part.
  if (index >= 0) return index < ListCount() ? subfolders_[static_cast<std::size_t>(index)] : "";
  fs::path p(path_);
  for (int up = -1; up > index && p.has_relative_path(); --up) p = p.parent_path();
  return p.string();
}

void DirListBox::Refresh() {
  subfolders_.clear();
  std::error_code ec;
  // Iteration errors land in ec, so an unreadable folder leaves the list empty instead of
  // throwing.
  for (const auto& e : fs::directory_iterator(path_, ec))
    if (e.is_directory(ec) && !IsHidden(e.path())) subfolders_.push_back(e.path().string());
  SortByName(subfolders_);
  Changed(Property::List);
}

FileListBox::FileListBox(Form& owner, std::string name, int index)
    : ListBox(owner, std::move(name), index), path_(CurrentFolder()) {}

void FileListBox::SetPath(const std::string& path) {
  const std::string p = Clean(path);
  std::error_code ec;
  // Unlike the folder list, only existence as a folder is checked, not readability.
  if (!fs::is_directory(p, ec)) Raise(ErrPathNotFound);
  if (path_ == p) return;
  path_ = p;
  Refresh();
  if (PathChange) PathChange();
}

void FileListBox::SetPattern(const std::string& pattern) {
  if (pattern_ == pattern) return;
  pattern_ = pattern;
  Refresh();
  if (PatternChange) PatternChange();
}

void FileListBox::SetHidden(bool on) {
  if (hidden_ == on) return;
  hidden_ = on;
  Refresh();
}

// The root is special-cased to avoid "//name".
std::string FileListBox::PathOf(const std::string& name) const { return (path_ == "/" ? "" : path_) + "/" + name; }

void FileListBox::Refresh() {
  Clear();
  // Every file is fetched and then filtered here by the pattern and the plain-file test; Clear
  // runs first, so nothing stays selected.
  for (const std::string& name : ListFiles(path_, "*.*", hidden_ ? vbHidden : vbNormal))
    if (MatchesPattern(name, pattern_) && IsPlainFile(PathOf(name))) AddItem(name);
}

std::vector<std::string> FileListBox::SelectedPaths() const {
  std::vector<std::string> paths;
  for (int i = 0; i < ListCount(); ++i)
    if (Selected(i)) paths.push_back(PathOf(List(i)));
  return paths;
}

void FileListBox::UserDrop(DropData& data, int button, int shift, float x, float y) {
  // Drops are ignored while OLEDropMode is 0 or the user cannot reach the list.
  if (oleDropMode_ == 0 || !UserCanReach(*this)) return;
  if (OLEDragDrop) OLEDragDrop(data, button, shift, x, y);
}

bool FileListBox::UserDragFeedback(int effect) {
  // The standard pointers stay unless a handler clears the flag.
  bool defaultCursors = true;
  if (OLEGiveFeedback) OLEGiveFeedback(effect, defaultCursors);
  return defaultCursors;
}

void FileListBox::UserCompleteDrag(int effect) {
  if (OLECompleteDrag) OLECompleteDrag(effect);
}

}  // namespace vb
