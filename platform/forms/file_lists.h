#pragma once
// The drive, folder and file list boxes, over the real file system. Paths are native; the one drive is "c:",
// rooted at $VANDRETH_DRIVE_ROOT (or "/").

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/events.h"
#include "platform/forms/list_box.h"

namespace vb {

class DriveListBox : public Control, public StandardEvents {
public:
  DriveListBox(Form& owner, std::string name, int index = -1)
      : Control(owner, std::move(name), index, WindowBackColor) {}

  const std::string& Drive() const { return drive_; }
  // Another drive than the machine's one fails with error 68; a change raises Change.
  void SetDrive(const std::string& drive);
  int ListCount() const { return 1; }
  std::string List(int index) const;
  // The folder a drive name stands for.
  static std::string RootOf(const std::string& drive);

  std::function<void()> Change;

  bool CanFocus() const override { return true; }
  const char* Kind() const override { return "DriveListBox"; }

private:
  std::string drive_ = "c:";
};

class DirListBox : public Control, public StandardEvents {
public:
  DirListBox(Form& owner, std::string name, int index = -1);

  const std::string& Path() const { return path_; }
  // A folder that does not exist fails with error 76; a change raises Change.
  void SetPath(const std::string& path);
  // The sub-folders of Path (full paths) in name order, hidden ones left out.
  int ListCount() const { return static_cast<int>(subfolders_.size()); }
  std::string List(int index) const;
  void Refresh();

  std::function<void()> Change;

  bool CanFocus() const override { return true; }
  const char* Kind() const override { return "DirListBox"; }

private:
  std::string path_;
  std::vector<std::string> subfolders_;
};

class FileListBox : public ListBox {
public:
  FileListBox(Form& owner, std::string name, int index = -1);

  const std::string& Path() const { return path_; }
  void SetPath(const std::string& path);
  // Patterns separated by ";", matched ignoring case: "*.txt;*.eml".
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(const std::string& pattern);
  bool Hidden() const { return hidden_; }
  void SetHidden(bool on);
  // The chosen file's name (without folder).
  std::string FileName() const { return List(ListIndex()); }
  // Reads the folder again; the selection is dropped.
  void Refresh();

  std::function<void()> PathChange;
  std::function<void()> PatternChange;

  const char* Kind() const override { return "FileListBox"; }

private:
  std::string path_;
  std::string pattern_ = "*.*";
  bool hidden_ = false;
};

// Whether a file name matches one of the ";"-separated patterns, ignoring case.
bool MatchesPattern(const std::string& name, const std::string& patterns);

}  // namespace vb
