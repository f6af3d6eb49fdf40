#include "app/settings/season_names.h"

#include "platform/files/folder_listing.h"
#include "platform/files/known_folders.h"
#include "platform/forms/host.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

constexpr int LongestStoredName = 39;
constexpr int CutNameLength = 35;

}  // namespace

std::string DefaultSeasonName() {
  const vb::DateTime now = vb::host().Now();
  const int year = now.Month == 1 ? now.Year - 1 : now.Year;
  return "Vandreth " + std::to_string(year);
}

std::string WithSeasonExtension(const std::string& name) {
  return vb::SameText(vb::Right(name, 4), SeasonExtension) ? name : name + SeasonExtension;
}

std::string NormalisedLast(const std::string& stored) {
  std::string name = WithSeasonExtension(vb::Trim(stored));
  if (vb::Len(name) > LongestStoredName) name = vb::Left(name, CutNameLength) + SeasonExtension;
  return name;
}

std::string SeasonNameOf(const std::string& fileName) {
  if (vb::InStr(1, fileName, SeasonExtension, vb::vbTextCompare) == 0) return fileName;
  return vb::Left(fileName, vb::Len(fileName) - 4);
}

bool NamesAPath(const std::string& fileName) {
  if (fileName.find_first_of("\\/:") != std::string::npos) return true;
  return vb::Trim(SeasonNameOf(fileName)).empty();
}

namespace {

// How far a listed name lies from the one asked for: 0 spelt so, 1 differing only in the case of its extension, 2 in
// the case of other letters too, 3 not the same name.
int Distance(const std::string& listed, const std::string& wanted) {
  if (listed == wanted) return 0;
  if (!vb::SameText(listed, wanted)) return 3;
  const std::size_t dot = wanted.rfind('.');
  return dot != std::string::npos && listed.compare(0, dot, wanted, 0, dot) == 0 ? 1 : 2;
}

}  // namespace

std::string ProgramFolderFileNamed(const std::string& fileName, int attributes) {
  std::string nearest;
  int distance = 3;
  // The listing matches its pattern ignoring case; a name that holds a wildcard is compared as it is.
  for (const std::string& listed : vb::ListFiles(vb::ProgramFolder(), fileName, attributes)) {
    const int d = Distance(listed, fileName);
    if (d < distance) {
      nearest = listed;
      distance = d;
    }
  }
  return nearest;
}

}  // namespace vd
