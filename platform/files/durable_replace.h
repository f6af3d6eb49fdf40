#pragma once
// Putting a finished file in place of another so that a power loss leaves the old file or the whole new one, never a
// name that stands while its data do not: the new file reaches the disk before the rename, the rename before the call
// returns.

#include <functional>
#include <string>
#include <string_view>

namespace vb {

// `written`, a finished file in the same folder, takes `path`'s name, replacing a file there; its attributes go with
// it. Errors as the system gives them (61 for a full disk, 75 for a failing one); when the rename fails, `path` is as
// it was and `written` is left for the caller.
void PutInPlace(std::string_view written, std::string_view path);

// The file's data on the disk.
void SyncFile(std::string_view path);
// The folder's entries on the disk: the names made, removed or renamed in it.
void SyncFolder(std::string_view folder);

}  // namespace vb

namespace vb::files {

// PutInPlace for a file of our own that has no attributes to carry: the attribute store itself.
void PutOwnFileInPlace(std::string_view written, std::string_view path);

// A test seam, empty unless a test sets it: it sees each step of the calls above before the step is made, in their
// order (`renamedTo` only for a rename), and returns the errno the step fails with, or 0 to let it run.
enum class DiskStep { SyncFile, Rename, SyncFolder };
using DiskStepHook = std::function<int(DiskStep step, const std::string& path, const std::string& renamedTo)>;
void SetDiskStepHook(DiskStepHook hook);

}  // namespace vb::files
