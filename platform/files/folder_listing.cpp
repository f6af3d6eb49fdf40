/*
 * Lists the entries of a folder that match a VB wildcard pattern and the requested attributes.
 * Names and patterns are compared as lowercased code points. The attribute store decides which
 * hidden and system entries are shown, and the result is sorted by text comparison.
 */
#include "platform/files/folder_listing.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

#include "platform/files/attribute_store.h"
#include "platform/files/path_parts.h"
#include "platform/text/letter_case.h"
#include "platform/text/search.h"
#include "platform/text/utf8.h"

namespace vb {

namespace {

std::u32string Folded(std::string_view s) {
  std::u32string out;
  // Lowercases each code point of the UTF-8 text, so matching ignores letter case beyond ASCII.
  for (std::size_t i = 0; i < s.size(); i += utf8::CharLength(s, i)) out += letter_case::Lower(utf8::DecodeAt(s, i));
  return out;
}

// Classic glob with backtracking to the last star.
bool Glob(const std::u32string& name, const std::u32string& pattern) {
  // On a mismatch after a star, the star takes one more character and matching resumes: "a*c"
  // against "abbc" lets the star take "b", then "bb", after which "c" matches.
  std::size_t n = 0, p = 0, starP = std::u32string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (starP != std::u32string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

bool Admitted(int bits, bool isFolder, int attributes) {
  if (isFolder && !(attributes & vbDirectory)) return false;
  if ((bits & vbHidden) && !(attributes & vbHidden)) return false;
  if ((bits & vbSystem) && !(attributes & vbSystem)) return false;
  return true;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Both patterns match every name, with or without a dot.
  if (pattern == "*.*" || pattern == "*") return true;
  return Glob(Folded(name), Folded(pattern));
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern, int attributes) {
  std::string dirPath = folder.empty() ? std::string(".") : files::CleanPath(folder);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(dirPath.c_str()), ::closedir);
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list, not an error.
  if (!dir) return names;
  std::string prefix = dirPath + '/';
  while (const dirent* e = ::readdir(dir.get())) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || files::IsOwnFile(name) || !MatchesPattern(name, pattern)) continue;
    std::string path = prefix;
    path += name;
    struct stat st{};
    // Entries that vanish or cannot be stat'd between readdir and stat are skipped.
    if (::stat(path.c_str(), &st) != 0) continue;
    if (Admitted(files::BitsOf(path, st), S_ISDIR(st.st_mode), attributes)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    int c = StrComp(a, b, vbTextCompare);
    // Names equal apart from letter case are ordered by their bytes, so the order is the same on
    // every call.
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

}  // namespace vb
