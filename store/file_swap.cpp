#include "store/file_swap.h"

#include <filesystem>
#include <system_error>

#include "platform/files/attribute_store.h"
#include "platform/files/attributes.h"
#include "platform/files/durable_replace.h"
#include "platform/files/file_ops.h"
#include "platform/files/path_parts.h"
#include "platform/text/errors.h"
#include "platform/text/file_bytes.h"

namespace vd {

std::string WorkFileFor(const std::string& path) {
  const vb::files::PathParts parts = vb::files::SplitPath(vb::files::CleanPath(path));
  return parts.folder + "/" + vb::files::kOwnFilePrefix + parts.name + ".new";
}

void DiscardWorkFile(const std::string& work) {
  std::error_code ec;
  std::filesystem::remove(work, ec);
  vb::files::ForgetBits(work);
}

void ReplaceThrough(const std::string& path, const std::function<void(const std::string& work)>& make) {
  const std::string work = WorkFileFor(path);
  DiscardWorkFile(work);
  try {
    make(work);
    vb::PutInPlace(work, path);
  } catch (...) {
    DiscardWorkFile(work);
    throw;
  }
}

void ReplaceFileBytes(const std::string& path, std::string_view bytes) {
  const int attributes = vb::GetAttr(path);
  if (attributes & vb::vbReadOnly) vb::Raise(vb::ErrPathFileAccess);
  ReplaceThrough(path, [&](const std::string& work) { vb::WriteBinaryFile(work, bytes); });
  vb::SetAttr(path, attributes);
}

void ReplaceWithCopy(const std::string& source, const std::string& destination) {
  ReplaceThrough(destination, [&](const std::string& work) { vb::FileCopy(source, work); });
  vb::SetAttr(destination, vb::vbArchive);
}

}  // namespace vd
