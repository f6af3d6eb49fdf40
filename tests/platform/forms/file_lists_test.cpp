// The drive, folder and file lists over real folders.
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/constants.h"
#include "platform/vb_error.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

struct FileWindow : Form {
  FileWindow() : Form("FrmFile") { File1.SetPattern("*.txt;*.eml"); }
  DriveListBox Drive1{*this, "Drive1"};
  DirListBox Dir1{*this, "Dir1"};
  FileListBox File1{*this, "File1"};
};

using FileLists = test::FormsTest;

TEST_F(FileLists, FileListShowsMatchingVisibleFilesInNameOrder) {
  auto picks = folders.Program() / "Player Picks";
  for (const char* f : {"Zed.txt", "amy.EML", "Bob.txt", "notes.doc", ".hidden.txt"}) folders.Write(picks / f, "x");
  FileWindow w;
  int changes = 0;
  w.File1.PathChange = [&] { ++changes; };
  w.File1.SetPath(picks.string());
  std::vector<std::string> names;
  for (int i = 0; i < w.File1.ListCount(); ++i) names.push_back(w.File1.List(i));
  EXPECT_EQ(names, (std::vector<std::string>{"amy.EML", "Bob.txt", "Zed.txt"}));
  EXPECT_EQ(changes, 1);
  w.File1.SetListIndex(1);
  EXPECT_EQ(w.File1.FileName(), "Bob.txt");
}

TEST_F(FileLists, FolderListShowsSubfoldersAndRefusesAMissingPath) {
  std::filesystem::create_directories(folders.Program() / "Vandreth 2024" / "Reports");
  std::filesystem::create_directories(folders.Program() / "Player Picks");
  std::filesystem::create_directories(folders.Program() / ".cache");
  FileWindow w;
  int changes = 0;
  w.Dir1.Change = [&] { ++changes; };
  w.Dir1.SetPath(folders.Program().string());
  ASSERT_EQ(w.Dir1.ListCount(), 2);
  EXPECT_EQ(w.Dir1.List(0), (folders.Program() / "Player Picks").string());
  EXPECT_EQ(w.Dir1.List(-1), folders.Program().string());
  EXPECT_EQ(changes, 1);
  try {
    w.Dir1.SetPath((folders.Program() / "missing").string());
    FAIL() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, 76);
  }
}

TEST_F(FileLists, TheOneDriveIsRootedInTheTestsDriveFolder) {
  FileWindow w;
  EXPECT_EQ(w.Drive1.Drive(), "c:");
  EXPECT_EQ(DriveListBox::RootOf("c:"), folders.Drive().string());
  try {
    w.Drive1.SetDrive("a:");
    FAIL() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, 68);
  }
}

TEST(FilePatterns, MatchIgnoringCaseAcrossPatterns) {
  struct Case {
    const char* name;
    const char* patterns;
    bool match;
  } cases[] = {{"Amy.TXT", "*.txt;*.eml", true}, {"amy.eml", "*.txt; *.eml", true}, {"amy.doc", "*.txt;*.eml", false},
               {"Week1.txt", "Week?.txt", true}, {"Week12.txt", "Week?.txt", false}, {"x", "*.*", true}};
  for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.patterns), c.match) << c.name << " " << c.patterns;
}

}  // namespace
}  // namespace vb
