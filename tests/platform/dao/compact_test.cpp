// Compaction into a new file that keeps the encryption, the password, the fields and the records.
#include <fstream>

#include "dao_test_support.h"
#include "full_disk.h"

namespace vb::test {

using namespace vb::dao;

namespace {

class Compact : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    Database db = NewDatabase("Season.vdr");
    MakeWeekTable(db, "Week1", {"Ann"});
    db.Execute("UPDATE Week1 SET Visitor = 'Team ' & [Row];");
  }
  void CompactSeason(const std::string& to) {
    DBEngine::CompactDatabase(Path("Season.vdr"), Path(to), dbLangGeneral, 0, ";pwd=" + SeasonPassword);
  }
  // The salt SQLCipher keeps at the head of an encrypted file; the key is derived from the password and it.
  std::string SaltOf(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    std::string salt(16, '\0');
    in.read(salt.data(), static_cast<std::streamsize>(salt.size()));
    return salt;
  }
  void ExpectCopyKeepsEverything(const std::string& name) {
    EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabase(Path(name), true); }), err::NotValidPassword);
    Database copy = Open(name, true);
    Recordset rs = copy.OpenRecordset("Week1");
    ASSERT_EQ(rs.RecordCount(), 21);
    for (int r = 0; !rs.Eof(); ++r, rs.MoveNext()) {
      EXPECT_EQ(rs.Fields("Row").Value(), vb::Variant(r));
      EXPECT_EQ(rs.Fields("Visitor").Value(), vb::Variant("Team " + std::to_string(r)));
    }
    Field ann = copy.TableDefs()["Week1"].Fields()["Ann"];
    EXPECT_EQ(ann.Size(), 30);
    EXPECT_TRUE(ann.AllowZeroLength());
    rs.MoveFirst();
    rs.Edit();
    rs.Fields("Ann").SetValue(std::string(31, 'x'));
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), err::FieldTooSmall);  // the rules travel with the copy
  }
};

TEST_F(Compact, CopyOpensWithThePasswordOnlyAndKeepsEverything) {
  CompactSeason("Vdrkeep.bck");
  ExpectCopyKeepsEverything("Vdrkeep.bck");
}

// The copy is keyed with the key the source's opening derived, so it carries the source's salt: one derivation
// for both files, and the password still opens the copy on its own.
TEST_F(Compact, TheCopyTakesTheKeyTheSourceDerived) {
  CompactSeason("Vdrkeep.bck");
  EXPECT_EQ(SaltOf("Vdrkeep.bck"), SaltOf("Season.vdr"));
  DBEngine::CompactDatabase(Path("Season.vdr"), Path("Plain.vdr"), dbLangGeneral, dbDecrypt, SeasonPassword);
  EXPECT_EQ(SaltOf("Plain.vdr").substr(0, 15), "SQLite format 3");
  EXPECT_EQ(Open("Plain.vdr", true, "").TableDefs()["Week1"].Fields().Count(), 5);
}

TEST_F(Compact, AnOpenDatabaseCompactsIntoACopyOfItsOwnKey) {
  Database season = Open("Season.vdr", true);
  season.CompactCopy(Path("Weeks.bck"));
  EXPECT_EQ(SaltOf("Weeks.bck"), SaltOf("Season.vdr"));
  ExpectCopyKeepsEverything("Weeks.bck");
  season.Execute("UPDATE Week1 SET Ann = 'still open' WHERE Row = 1;");  // the source stays open and usable
  EXPECT_EQ(ErrorOf([&] { season.CompactCopy(Path("Weeks.bck")); }), err::DatabaseExists);
  EXPECT_EQ(Open("Weeks.bck", true).OpenRecordset("SELECT Ann FROM Week1 WHERE Row = 1;").Fields("Ann").Value(),
            vb::Variant(""));
}

TEST_F(Compact, RefusesAnExistingDestinationAndLeavesItAlone) {
  std::ofstream(Path("Vdrkeep.bck")) << "older backup";
  EXPECT_EQ(ErrorOf([&] { CompactSeason("Vdrkeep.bck"); }), err::DatabaseExists);
  std::ifstream in(Path("Vdrkeep.bck"));
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "older backup");
}

TEST_F(Compact, FailedCompactionLeavesNoDestination) {
  struct Case {
    std::string source, destination, password;
    int number;
  } cases[] = {
      {"Season.vdr", "Copy.vdr", ";pwd=wrong", err::NotValidPassword},
      {"Missing.vdr", "Copy.vdr", ";pwd=" + SeasonPassword, err::FileNotFound},
      {"Season.vdr", "no such folder/Copy.vdr", ";pwd=" + SeasonPassword, err::PathFileAccess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source + " -> " + c.destination);
    EXPECT_EQ(ErrorOf([&] { DBEngine::CompactDatabase(Path(c.source), Path(c.destination), dbLangGeneral, 0, c.password); }),
              c.number);
    EXPECT_FALSE(std::filesystem::exists(Path(c.destination)));
  }
}

TEST_F(Compact, SourceHeldOpenElsewhereIsRefused) {
  Database held = Open("Season.vdr", true);
  EXPECT_EQ(ErrorOf([&] { CompactSeason("Vdrkeep.bck"); }), err::FileInUse);
  EXPECT_FALSE(std::filesystem::exists(Path("Vdrkeep.bck")));
}

// A compaction that cannot finish tells why by the number the file care and the start-up know.
TEST_F(Compact, AFullDiskOrADamagedSourceFailsWithItsOwnNumber) {
  Database week = Open("Season.vdr");
  MakeWeekTable(week, "Week2", {"Ann"});
  const int page = RootPage(week, "Week2");
  week.Close();
  {
    FullDisk disk(Path("Vdrkeep.bck"), 3000);
    EXPECT_EQ(ErrorOf([&] { CompactSeason("Vdrkeep.bck"); }), err::DiskFull);
  }
  EXPECT_FALSE(std::filesystem::exists(Path("Vdrkeep.bck")));
  DamagePage("Season.vdr", page);
  EXPECT_EQ(ErrorOf([&] { CompactSeason("Vdrkeep.bck"); }), err::DamagedDatabase);
  EXPECT_FALSE(std::filesystem::exists(Path("Vdrkeep.bck")));
}

}  // namespace
}  // namespace vb::test
