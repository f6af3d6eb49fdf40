#pragma once
// The one way a file is made: under a work name beside it, cleared of whatever a crash or a stranger left there,
// opened only as a new regular file, and put in place whole and durably, so that a kill at any moment leaves the old
// file or the whole new one and nothing in the work name's place can make the make wait.

#include <string>
#include <string_view>
#include <sys/types.h>

namespace vb {

// The name a file for `path` is made under: a sibling that folder listings never show.
std::string WorkNameFor(std::string_view path);

// Takes away whatever stands at the path, of any kind: a file, a link (not what it names), a pipe, a device, a
// socket, a folder with all it holds. Nothing is opened, so nothing waits. A missing entry is no failure.
void ClearLeftover(std::string_view path);

// A new regular file at the path, opened for writing, close-on-exec; the caller closes it. The open makes the file:
// anything already there, a link included, is refused (58), and it never waits. Errors as the system gives them.
int OpenNewFile(std::string_view path, mode_t mode = 0666);

// A file being made for `path`. Made when constructed: its work name cleared. Unless put in place, the work file is
// taken away when this ends, whatever ended the make.
class WorkFile {
public:
  explicit WorkFile(std::string_view path);
  ~WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  // The path the file is made for.
  const std::string& Path() const { return path_; }
  // The work name, for a library that makes the file by its path itself.
  const std::string& Name() const { return work_; }
  // The work file made and opened for our own writing; the descriptor stays ours.
  int Open(mode_t mode = 0666);
  void Write(std::string_view bytes);

  // The file, whole, takes the path's name (vb::PutInPlace): its descriptor closed, its data and the rename on the
  // disk. On a failure the work file is taken away and the path is as it was.
  void PutInPlace();
  // The same for a file of the files layer's own, which has no attributes to carry.
  void PutOwnFileInPlace();

private:
  void Close();

  std::string path_;
  std::string work_;
  int fd_ = -1;
  bool placed_ = false;
};

// `path` holds `bytes`, put in place through a work file.
void WriteFileThrough(std::string_view path, std::string_view bytes);
// The same for a file the user sees, which a read-only file refuses (75), as writing over it would.
void WriteFileOver(std::string_view path, std::string_view bytes);

}  // namespace vb
