// Creating, opening and closing files: passwords, files that are no database, exclusive holds.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "dao_test_support.h"

namespace vb::dao::testing {
namespace {

class OpenClose : public DaoTest {
protected:
  void MakeSeason(const std::string& name) {
    Database db = NewDatabase(name);
    MakeWeekTable(db, "Week1");
    db.Close();
  }

  // Another process's attempt to open the file exclusively: the error number it got, 0 when it opened.
  int ProbeFromAnotherProcess(const std::string& name) {
    const std::string command = std::string(DAO_OPEN_PROBE) + " '" + Path(name) + "' '" + SeasonPassword + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    int number = -1;
    if (pipe && std::fscanf(pipe, "%d", &number) != 1) number = -1;
    if (pipe) ::pclose(pipe);
    return number;
  }

  void InsertMarkers(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    bytes.insert(19, "~");
    bytes.insert(43, "~~");
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(OpenClose, CreatedFileOpensWithItsPasswordAndShowsItsTables) {
  MakeSeason("Season.vdr");
  Database db = Open("Season.vdr", true);
  ASSERT_EQ(db.TableDefs().Count(), 1);
  EXPECT_EQ(db.TableDefs()[0].Name(), "Week1");
  EXPECT_EQ(db.OpenRecordset("Week1").RecordCount(), 21);
  db.Close();
  EXPECT_FALSE(db.IsOpen());
  EXPECT_EQ(ErrorOf([&] { db.TableDefs(); }), err::ObjectInvalid);
}

TEST_F(OpenClose, CreatingOverAnExistingFileFails) {
  MakeSeason("Season.vdr");
  EXPECT_EQ(ErrorOf([&] { DBEngine::CreateDatabase(Path("Season.vdr"), dbLangGeneral, dbEncrypt); }),
            err::DatabaseExists);
  EXPECT_EQ(Open("Season.vdr").OpenRecordset("Week1").RecordCount(), 21);  // untouched
}

TEST_F(OpenClose, BadOpensFailAtOnceWithTheirJetNumber) {
  MakeSeason("Season.vdr");
  MakeSeason("Marked.vdr");
  InsertMarkers("Marked.vdr");
  std::ofstream(Path("Text.vdr")) << "This is a plain text file, not a database at all, long enough to be read.";
  struct Case {
    const char* file;
    std::string connect;
    int number;
  } cases[] = {
      {"Season.vdr", ";pwd=wrong password", err::NotValidPassword},
      {"Season.vdr", "", err::NotValidPassword},
      {"Season.vdr", ";PWD=" + SeasonPassword.substr(1), err::NotValidPassword},
      {"Marked.vdr", ";pwd=" + SeasonPassword, err::NotValidPassword},
      {"Text.vdr", ";pwd=" + SeasonPassword, err::NotValidPassword},
      {"Missing.vdr", ";pwd=" + SeasonPassword, err::FileNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.connect);
    EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabase(Path(c.file), true, false, c.connect); }), c.number);
  }
  EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabase(Path("Season.vdr"), false, false, ";PWD=" + SeasonPassword); }), 0);
}

TEST_F(OpenClose, ExclusiveOpenRefusesEverySecondConnectionOfThisProcess) {
  MakeSeason("Season.vdr");
  Database held = Open("Season.vdr", true);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), err::FileInUse);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", false); }), err::OpenedExclusively);
  held.Close();
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), 0);
}

TEST_F(OpenClose, ExclusiveOpenRefusesAnotherProcessFromTheMomentItOpens) {
  MakeSeason("Season.vdr");
  ASSERT_EQ(ProbeFromAnotherProcess("Season.vdr"), 0);
  {
    Database held = Open("Season.vdr", true);  // nothing written yet
    EXPECT_EQ(ProbeFromAnotherProcess("Season.vdr"), err::FileInUse);
  }
  EXPECT_EQ(ProbeFromAnotherProcess("Season.vdr"), 0);
}

TEST_F(OpenClose, ReadOnlyOpenReadsButRefusesWrites) {
  MakeSeason("Season.vdr");
  Database db = DBEngine::OpenDatabase(Path("Season.vdr"), false, true, ";pwd=" + SeasonPassword);
  EXPECT_EQ(db.OpenRecordset("Week1").RecordCount(), 21);
  EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE Week1 SET Visitor = 'x';"); }), err::ReadOnly);
}

TEST_F(OpenClose, PasswordCanBeChangedAndTheOldOneNoLongerOpens) {
  MakeSeason("Season.vdr");
  {
    Database db = Open("Season.vdr", true);
    EXPECT_EQ(ErrorOf([&] { db.NewPassword("not it", OtherPassword); }), err::NotValidPassword);
    db.NewPassword(SeasonPassword, OtherPassword);
  }
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr"); }), err::NotValidPassword);
  EXPECT_EQ(Open("Season.vdr", false, OtherPassword).OpenRecordset("Week1").RecordCount(), 21);
}

TEST_F(OpenClose, ConnectTextGivesThePassword) {
  EXPECT_EQ(PasswordFromConnect(";pwd=abc"), "abc");
  EXPECT_EQ(PasswordFromConnect(";LANGID=0x0409;PWD=a b;c"), "a b");
  EXPECT_EQ(PasswordFromConnect(";LANGID=0x0409"), "");
}

}  // namespace
}  // namespace vb::dao::testing
