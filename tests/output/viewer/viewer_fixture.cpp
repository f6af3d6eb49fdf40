/*
 * Helpers for the viewer tests. They start the program on a saved week 3 and drive the Tools >
 * Viewer menu. They plant fake programs as shell scripts that append their own path to a shared
 * "started" file under the test root, then poll that file. They also read the viewer database back
 * as field names and text rows. Install and Started work as a pair: each script run adds one line,
 * and Started rereads the whole file until enough lines are there. The database helpers are static
 * and work on a Database that OpenViewer has opened.
 */
#include "tests/output/viewer/viewer_fixture.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/settings/file_passwords.h"
#include "output/viewer/viewer_file.h"

namespace vd::test {

namespace fs = std::filesystem;

void ViewerTest::StartOnWeekThree(const std::string& seasonFile) {
  MakeSavedSeason(seasonFile, ViewerWeek, ViewerWeek);
  Start();
  ASSERT_TRUE(w.Visible());
  // The expected text keeps the combo's leading blank before "Week 3".
  ASSERT_EQ(w.CmbWeek.Text(), " Week 3");
}

void ViewerTest::ClickViewer(int Index) {
  w.MnuTools.RaiseClick();
  // Item 2 of Tools must be enabled; if it is not, the failed assertion returns from this helper
  // before the viewer item is clicked.
  ASSERT_TRUE(w.MnuTool(2).Enabled());
  w.MnuViewer(Index).RaiseClick();
}

std::string ViewerTest::ViewerFile() const { return ViewerFilePath(w); }

fs::path ViewerTest::DefaultViewerProgram() const {
  return folders.Home() / "Vandreth Viewer" / "Vandreth Viewer.exe";
}
fs::path ViewerTest::DefaultPlayerSheetProgram() const {
  return folders.Home() / "Vandreth Player Sheet" / "Vandreth Player Sheet.exe";
}
fs::path ViewerTest::ProgramFolderPlayerSheet() const { return folders.Program() / "Vandreth Player Sheet.exe"; }

void ViewerTest::Install(const fs::path& program) const {
  fs::create_directories(program.parent_path());
  // The script appends "$0", the path it was run by, to the started file, so each run adds exactly
  // one line and the line count is the number of starts.
  std::ofstream(program) << "#!/bin/sh\necho \"$0\" >> '" << (folders.Root() / "started").string() << "'\n";
  // owner_all replaces the permissions with read, write and execute for the owner, which makes the
  // script runnable.
  fs::permissions(program, fs::perms::owner_all);
}

std::vector<std::string> ViewerTest::Started(std::size_t count) const {
  std::vector<std::string> started;
  // 500 tries 10 ms apart, so about five seconds of sleeping at most; on timeout the shorter list
  // is returned and the caller's comparison fails.
  for (int wait = 0; wait < 500; ++wait) {
    // The list is rebuilt each round because the scripts run on their own and may add lines
    // between reads; a file not yet written reads as empty.
    started.clear();
    std::ifstream list(folders.Root() / "started");
    for (std::string line; std::getline(list, line);) started.push_back(line);
    // With count 0 the first round returns at once, whatever has started by then.
    if (started.size() >= count) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return started;
}

vb::dao::Database ViewerTest::OpenViewer(const std::string& path) {
  // Opened non-exclusive and read-only, the connect string carrying the viewer password.
  return vb::dao::DBEngine::OpenDatabase(path, false, true, ";pwd=" + ViewerPassword());
}

std::vector<std::string> ViewerTest::FieldNames(vb::dao::Database& db, const std::string& table) {
  std::vector<std::string> names;
  vb::dao::FieldsCollection& fields = db.TableDefs()[table].Fields();
  for (int i = 0; i < fields.Count(); ++i) names.push_back(fields[i].Name());
  return names;
}

std::vector<std::vector<std::string>> ViewerTest::Records(vb::dao::Database& db, const std::string& table,
                                                          const std::string& order) {
  std::vector<std::vector<std::string>> records;
  // Brackets quote the table and column names, so names with spaces work; ORDER BY makes the row
  // order repeatable.
  vb::dao::Recordset rs = db.OpenRecordset("SELECT * FROM [" + table + "] ORDER BY [" + order + "];");
  for (; !rs.Eof(); rs.MoveNext()) {
    std::vector<std::string> values;
    for (int i = 0; i < rs.Fields().Count(); ++i) {
      const vb::Variant value = rs.Fields(i).Value();
      // A null becomes the text "<null>" so it stays distinct from an empty string.
      values.push_back(value.IsNull() ? "<null>" : value.ToText());
    }
    records.push_back(values);
  }
  return records;
}

}  // namespace vd::test
