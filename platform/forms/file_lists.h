#pragma once
// The drive, folder and file list boxes, over the Linux file system. Paths are native. The drives are the user's
// home folder, "/" and the mounted volumes, each named by the folder it is mounted on.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/drop_data.h"
#include "platform/forms/events.h"
#include "platform/forms/list_box.h"

namespace vb {

class DriveListBox : public Control, public StandardEvents {
public:
  DriveListBox(Form& owner, std::string name, int index = -1);

  // The drive chosen: the folder it stands for.
  const std::string& Drive() const { return drive_; }
  // The listed drive that holds the path (a drive's own folder, or any path on it, the deepest drive winning);
  // error 68 for a path on none. A change raises Change. Reading the drive is left to the folder list, whose
  // change to an unreadable drive fails with error 71.
  void SetDrive(const std::string& pathOnDrive);
  int ListCount() const { return static_cast<int>(drives_.size()); }
  std::string List(int index) const;
  int ListIndex() const;
  // The drives listed again (a volume mounted or unmounted meanwhile).
  void Refresh();

  std::function<void()> Change;

  bool CanFocus() const override { return true; }
  const char* Kind() const override { return "DriveListBox"; }

private:
  std::vector<std::string> drives_;
  std::string drive_;
};

// The drives: the home folder, "/", then the mounted volumes in the order they were mounted.
std::vector<std::string> ListedDrives();
// The listed drive that holds the path, or "".
std::string DriveOf(const std::string& path);

class DirListBox : public Control, public StandardEvents {
public:
  DirListBox(Form& owner, std::string name, int index = -1);

  const std::string& Path() const { return path_; }
  // A change raises Change. A folder that cannot be read fails: error 71 for a drive's own folder (the drive is
  // not ready), 76 for a missing folder, 75 for another that cannot be listed.
  void SetPath(const std::string& path);
  // The sub-folders of Path (full paths) in name order, hidden ones left out; List(-1) is Path itself, List(-2)
  // its parent, and so on up to the root.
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

// A list of a folder's files matching a pattern. With extended selection, ListIndex is the file with the focus,
// apart from the selection; every change of the selection or of the focus, by the program or the user, raises
// Click.
class FileListBox : public ListBox {
public:
  FileListBox(Form& owner, std::string name, int index = -1);

  const std::string& Path() const { return path_; }
  // 76 for a folder that does not exist.
  void SetPath(const std::string& path);
  // Patterns separated by ";", matched ignoring case: "*.txt;*.eml".
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(const std::string& pattern);
  bool Hidden() const { return hidden_; }
  void SetHidden(bool on);
  // The name (without folder) of the file with the focus; "" when none has it.
  std::string FileName() const { return List(ListIndex()); }
  // Reads the folder again, names sorted ignoring case; no file is selected and none has the focus. Only plain
  // files are listed (links to them too), as a Windows file list shows them: a pipe, a device or a socket is
  // nothing to open or read.
  void Refresh();

  std::function<void()> PathChange;
  std::function<void()> PatternChange;

  // Drag and drop of files: with OLEDragMode automatic (1) the user drags the selected files out; with OLEDropMode
  // manual (1) files dropped on the list reach OLEDragDrop.
  int OLEDragMode() const { return oleDragMode_; }
  void SetOLEDragMode(int mode) { oleDragMode_ = mode; }
  int OLEDropMode() const { return oleDropMode_; }
  void SetOLEDropMode(int mode) { oleDropMode_ = mode; }
  // The selected files' full paths, in list order: what a drag out of the list carries.
  std::vector<std::string> SelectedPaths() const;

  std::function<void(DropData& Data, int Button, int Shift, float X, float Y)> OLEDragDrop;
  // During a drag out of the list: the effect the target offers; clearing DefaultCursors keeps the standard drag
  // pointers off, so the screen's own pointer shows.
  std::function<void(int& Effect, bool& DefaultCursors)> OLEGiveFeedback;
  std::function<void(int& Effect)> OLECompleteDrag;

  // The user's drop of files on the list; nothing unless the list takes drops and the user can reach it.
  void UserDrop(DropData& data, int button, int shift, float x, float y);
  // The user's drag out of the list: each feedback while it is under way (whether the standard pointers stay is
  // the result), then its end with the effect the target took.
  bool UserDragFeedback(int effect);
  void UserCompleteDrag(int effect);

  const char* Kind() const override { return "FileListBox"; }

private:
  // The full path of a name in the folder shown.
  std::string PathOf(const std::string& name) const;

  int oleDragMode_ = 0;
  int oleDropMode_ = 0;
  std::string path_;
  std::string pattern_ = "*.*";
  bool hidden_ = false;
};

// Whether a file name matches one of the ";"-separated patterns, ignoring case.
bool MatchesPattern(const std::string& name, const std::string& patterns);

}  // namespace vb
