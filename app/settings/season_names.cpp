#include "app/settings/season_names.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

// The name before its extension: what the season list shows of a file.
std::string_view Stem(std::string_view fileName) { return fileName.substr(0, fileName.rfind('.')); }

}  // namespace

std::string ProgramFolderFileNamed(const std::string& fileName, int attributes) {
  // The listing matches its pattern ignoring case; a name that holds a wildcard is compared as it is.
  std::vector<std::string> same;
  for (std::string& listed : vb::ListFiles(vb::ProgramFolder(), fileName, attributes))
    if (vb::SameText(listed, fileName)) same.push_back(std::move(listed));
  if (same.empty()) return "";
  // The listing's order is the season list's: of the names that differ only in case the list takes the first.
  const auto spelt = std::find_if(same.begin(), same.end(),
                                  [&fileName](const std::string& f) { return Stem(f) == Stem(fileName); });
  const std::string stem(Stem(spelt != same.end() ? *spelt : same.front()));
  const auto own = std::find(same.begin(), same.end(), stem + SeasonExtension);
  if (own != same.end()) return *own;
  return *std::find_if(same.begin(), same.end(), [&stem](const std::string& f) { return Stem(f) == stem; });
}

}  // namespace vd
