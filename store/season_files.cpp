#include "store/season_files.h"

#include "platform/files/attributes.h"
#include "platform/files/file_ops.h"
#include "platform/vb_error.h"

namespace vd {

bool FileThere(const std::string& path) { return vb::FileExists(path); }

void RemoveFile(const std::string& path) {
  vb::SetAttr(path, vb::vbArchive);
  vb::Kill(path);
}

void MakeFolderIfMissing(const std::string& folder) {
  try {
    if (!vb::FolderExists(folder)) vb::MkDir(folder);
  } catch (const vb::VbError&) {
    // an optional step: a file written into the folder tells of its own failure
  }
}

void CopyAsArchive(const std::string& source, const std::string& destination) {
  vb::FileCopy(source, destination);
  vb::SetAttr(destination, vb::vbArchive);
}

}  // namespace vd
