/*
 * Tells picks files by name alone: an extension test on the last four characters, the player as
 * the name less those four, and a case-blind prefix test on a path's last component. Two joins
 * repair and build folder paths.
 */
#include "picks/picks_file_names.h"

#include <algorithm>

#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {
constexpr const char* MailExtension = ".eml";
}  // namespace

bool IsPicksFileName(const std::string& name) {
  // Only the last four characters count, so "Ann.TXT" passes and "Ann.text" does not.
  const std::string extension = vb::Right(name, 4);
  return vb::SameText(extension, ".txt") || vb::SameText(extension, MailExtension);
}

bool IsMailFileName(const std::string& name) { return vb::SameText(vb::Right(name, 4), MailExtension); }

std::string PlayerOfFileName(const std::string& name) {
  // The max keeps the count from going negative for names under four characters; "Ann.txt" (7)
  // keeps 3, giving "Ann".
  return vb::Left(name, std::max(vb::Len(name) - 4, 0L));
}

bool FileNamedAfter(const std::string& path, const std::string& player) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The prefix carries the full stop, so player "Ann" matches "ann.txt" but not "Anna.txt".
  const std::string prefix = player + ".";
  return !player.empty() && vb::SameText(vb::Left(name, vb::Len(prefix)), prefix);
}

std::string RepairDroppedPath(const std::string& path) {
  std::string repaired = path;
  // The search resumes where the erase happened, so "a///b" becomes "a//b", then "a/b".
  for (std::size_t at = repaired.find("//"); at != std::string::npos; at = repaired.find("//", at))
    repaired.erase(at, 1);
  return repaired;
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
  // A folder already ending in "/" gets no second one; an empty folder gives "/name".
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace vd
