/*
 * Thin wrappers over the platform's file calls: ReplaceThrough has the caller fill a work file
 * that then takes the path's place, and the other two write or copy over a file and set its
 * attributes afterwards.
 */
#include "store/file_swap.h"

#include "platform/files/attributes.h"
#include "platform/files/file_ops.h"
#include "platform/files/work_file.h"
#include "platform/text/errors.h"

namespace vd {

std::string WorkFileFor(const std::string& path) { return vb::WorkNameFor(path); }

void DiscardWorkFile(const std::string& work) {
  try {
    vb::ClearLeftover(work);
  } catch (const vb::VbError&) {
    // a work file that stays is cleared by the next make under its name
  }
}

void ReplaceThrough(const std::string& path, const std::function<void(const std::string& work)>& make) {
  vb::WorkFile work(path);
  make(work.Name());
  work.PutInPlace();
}

void ReplaceFileBytes(const std::string& path, std::string_view bytes) {
  // Read before the write so they can be put back after it; a read-only file raises before
  // anything is written.
  const int attributes = vb::GetAttr(path);
  if (attributes & vb::vbReadOnly) vb::Raise(vb::ErrPathFileAccess);
  vb::WriteFileThrough(path, bytes);
  vb::SetAttr(path, attributes);
}

void ReplaceWithCopy(const std::string& source, const std::string& destination) {
  vb::CopyOver(source, destination);
  vb::SetAttr(destination, vb::vbArchive);
}

}  // namespace vd
