#pragma once
// Replacing a season's file in one step: the new file is made as a sibling first and is on the disk before it takes
// the file's name, so the file is never missing or half written, whatever fails on the way, a power loss included.

#include <functional>
#include <string>
#include <string_view>

namespace vd {

// The sibling name a new file for `path` is made under, which folder listings never show; and its removal, which
// may fail unnoticed, as the work file is ours.
std::string WorkFileFor(const std::string& path);
void DiscardWorkFile(const std::string& work);

// `make` writes the new file at the path it is given; it then replaces `path` (or becomes it). When `make` or the
// move fails, `path` is as it was and no work file is left; when only the folder's sync after the move fails, `path`
// is the new file and the error is raised all the same.
void ReplaceThrough(const std::string& path, const std::function<void(const std::string& work)>& make);

// The file gets `bytes` and keeps its attributes. A read-only file is refused (75) and left alone.
void ReplaceFileBytes(const std::string& path, std::string_view bytes);

// `destination` becomes a copy of `source` (made when missing); afterwards it has the archive attribute alone.
void ReplaceWithCopy(const std::string& source, const std::string& destination);

}  // namespace vd
