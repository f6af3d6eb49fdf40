/*
 * Thin wrappers over the platform attribute calls that set or test hidden, read-only and archive
 * bits.
 */
#include "tests/store/file_attributes.h"

#include "platform/files/attributes.h"

namespace vd::test {

void MakeHiddenReadOnly(const std::string& path) { vb::SetAttr(path, vb::vbHidden | vb::vbReadOnly); }
bool IsHiddenOrReadOnly(const std::string& path) { return (vb::GetAttr(path) & (vb::vbHidden | vb::vbReadOnly)) != 0; }
// Equality, not a bit test: any other bit set makes this false.
bool IsArchiveOnly(const std::string& path) { return vb::GetAttr(path) == vb::vbArchive; }

}  // namespace vd::test
