#pragma once
// The syncs and renames of the files layer as they happen, through its test seam, for tests of what a power loss
// would leave: while a DiskSteps lives it records every step in order and can make one fail.

#include <functional>
#include <string>
#include <vector>

#include "platform/files/durable_replace.h"

namespace vb::test {

class DiskSteps {
public:
  struct Step {
    files::DiskStep kind;
    std::string path;       // the file or folder synced, or the file renamed
    std::string renamedTo;  // for a rename
  };

  DiskSteps() {
    files::SetDiskStepHook([this](files::DiskStep kind, const std::string& path, const std::string& to) {
      steps_.push_back({kind, path, to});
      return fail_ ? fail_(steps_.back()) : 0;
    });
  }
  ~DiskSteps() { files::SetDiskStepHook({}); }
  DiskSteps(const DiskSteps&) = delete;
  DiskSteps& operator=(const DiskSteps&) = delete;

  const std::vector<Step>& All() const { return steps_; }
  // From now on a step for which `errnoFor` gives a number fails with it.
  void FailWhen(std::function<int(const Step&)> errnoFor) { fail_ = std::move(errnoFor); }

  // How often a file took `path`'s name, and each time whether that file had been synced just before and the folder
  // is synced just after.
  int RenamesOnto(const std::string& path) const { return static_cast<int>(RenameIndices(path).size()); }
  bool EveryRenameOntoIsSynced(const std::string& path) const {
    const std::vector<std::size_t> renames = RenameIndices(path);
    if (renames.empty()) return false;
    for (const std::size_t i : renames) {
      const Step& rename = steps_[i];
      const bool before = i > 0 && steps_[i - 1].kind == files::DiskStep::SyncFile && steps_[i - 1].path == rename.path;
      const bool after = i + 1 < steps_.size() && steps_[i + 1].kind == files::DiskStep::SyncFolder &&
                         steps_[i + 1].path == FolderOf(path);
      if (!before || !after) return false;
    }
    return true;
  }

  static std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

private:
  std::vector<std::size_t> RenameIndices(const std::string& path) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < steps_.size(); ++i)
      if (steps_[i].kind == files::DiskStep::Rename && steps_[i].renamedTo == path) found.push_back(i);
    return found;
  }

  std::vector<Step> steps_;
  std::function<int(const Step&)> fail_;
};

}  // namespace vb::test
