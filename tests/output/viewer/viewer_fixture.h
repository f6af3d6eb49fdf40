#pragma once
// The program started on a season whose week 3 was saved with games and three players (Ann, Bob, Cid), for the
// viewer file and the sibling programs; programs "installed" as small scripts that note each start.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dao/dao.h"
#include "tests/app/support/saved_week_fixture.h"

namespace vd::test {

class ViewerTest : public SavedWeekTest {
protected:
  static constexpr int ViewerWeek = 3;

  // The season file written, then the program started on its week 3.
  void StartOnWeekThree(const std::string& seasonFile = "Pool.vdr");
  // Tools > Viewer's item, as the user chooses it after opening the Tools menu.
  void ClickViewer(int Index);

  std::string ViewerFile() const;
  // The defaults of the settings ViewerProgram and PlayerSheetProgram, and the program folder's player sheet.
  std::filesystem::path DefaultViewerProgram() const;
  std::filesystem::path DefaultPlayerSheetProgram() const;
  std::filesystem::path ProgramFolderPlayerSheet() const;

  // An executable that writes its own path into the started list when it runs.
  void Install(const std::filesystem::path& program) const;
  // The paths of the programs started so far, waiting up to two seconds for `count` of them.
  std::vector<std::string> Started(std::size_t count) const;

  // The file opened read-only with the viewer password, as the sibling programs open it.
  static vb::dao::Database OpenViewer(const std::string& path);
  static std::vector<std::string> FieldNames(vb::dao::Database& db, const std::string& table);
  // Every record of a table, in Row (or Player) order, its values as texts.
  static std::vector<std::vector<std::string>> Records(vb::dao::Database& db, const std::string& table,
                                                       const std::string& order);
};

}  // namespace vd::test
