#include "platform/forms/file_lists.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/files/folder_listing.h"
#include "platform/text/search.h"
#include "platform/vb_error.h"

namespace fs = std::filesystem;

namespace vb {
namespace {

bool IsHidden(const fs::path& p) { return p.filename().string().rfind('.', 0) == 0; }

void SortByName(std::vector<std::string>& v) {
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return StrComp(a, b, vbTextCompare) < 0; });
}

void RequireFolder(const std::string& path) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) throw VbError(76, "Path not found");
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& patterns) {
  std::stringstream parts(patterns);
  std::string p;
  while (std::getline(parts, p, ';')) {
    p.erase(0, p.find_first_not_of(' '));
    // The string views pick the folder listing's matcher, not this overload.
    if (!p.empty() && MatchesPattern(std::string_view(name), std::string_view(p))) return true;
  }
  return false;
}

std::string DriveListBox::RootOf(const std::string& drive) {
  (void)drive;
  const char* root = std::getenv("VANDRETH_DRIVE_ROOT");
  return root && *root ? root : "/";
}

void DriveListBox::SetDrive(const std::string& drive) {
  std::string name = drive.substr(0, 2);
  if (!SameText(name, "c:")) throw VbError(68, "Device unavailable");
  if (SetProperty(drive_, std::string("c:"), Property::Drive) && Change) Change();
}

std::string DriveListBox::List(int index) const { return index == 0 ? drive_ : ""; }

DirListBox::DirListBox(Form& owner, std::string name, int index)
    : Control(owner, std::move(name), index, WindowBackColor), path_(fs::current_path().string()) {}

void DirListBox::SetPath(const std::string& path) {
  RequireFolder(path);
  if (path_ == path) return;
  path_ = path;
  Refresh();
  if (Change) Change();
}

std::string DirListBox::List(int index) const {
  if (index == -1) return path_;
  return index >= 0 && index < ListCount() ? subfolders_[index] : "";
}

void DirListBox::Refresh() {
  subfolders_.clear();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(path_, ec))
    if (e.is_directory(ec) && !IsHidden(e.path())) subfolders_.push_back(e.path().string());
  SortByName(subfolders_);
  Changed(Property::List);
}

FileListBox::FileListBox(Form& owner, std::string name, int index)
    : ListBox(owner, std::move(name), index), path_(fs::current_path().string()) {}

void FileListBox::SetPath(const std::string& path) {
  RequireFolder(path);
  if (path_ == path) return;
  path_ = path;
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

void FileListBox::Refresh() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(path_, ec)) {
    if (!e.is_regular_file(ec) || (!hidden_ && IsHidden(e.path()))) continue;
    std::string name = e.path().filename().string();
    if (MatchesPattern(name, pattern_)) names.push_back(name);
  }
  SortByName(names);
  Clear();
  for (const auto& n : names) AddItem(n);
}

}  // namespace vb
