// A real SQLCipher client reads a file this layer wrote, with the password and only with it.
#include <cstdio>

#include "dao_test_support.h"

namespace vb::test {

using namespace vb::dao;

namespace {

class SqlcipherShell : public DaoTest {
protected:
  // Runs the shell on the file with the given statements on its standard input; returns what it printed.
  std::string Shell(const std::string& input, const std::string& file = "Season.vdr") {
    const std::string script = Path("script.sql");
    if (FILE* f = std::fopen(script.c_str(), "w")) {
      std::fputs(input.c_str(), f);
      std::fclose(f);
    }
    const std::string command = "/usr/bin/sqlcipher '" + Path(file) + "' < '" + script + "' 2>&1";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
      ::pclose(pipe);
    }
    return out;
  }
};

TEST_F(SqlcipherShell, OpensTheSeasonWithThePasswordOnly) {
  {
    Database db = NewDatabase("Season.vdr");
    MakeWeekTable(db, "Week1", {"Ann"});
    db.Execute("UPDATE Week1 SET Winner = 'Lions' WHERE [Row] = 3;");
  }
  const std::string withKey = Shell("PRAGMA key = '" + SeasonPassword + "';\nSELECT Winner FROM Week1 WHERE Row = 3;\n"
                                    "SELECT count(*) FROM Week1;\n");
  EXPECT_NE(withKey.find("Lions"), std::string::npos) << withKey;
  EXPECT_NE(withKey.find("21"), std::string::npos) << withKey;
  const std::string without = Shell("SELECT count(*) FROM Week1;\n");
  EXPECT_NE(without.find("not a database"), std::string::npos) << without;
  EXPECT_EQ(without.find("21"), std::string::npos) << without;
}

// A compacted copy, made of a closed file or of an open one, takes its source's key: the shell derives it from the
// password alone, as it does for any file.
TEST_F(SqlcipherShell, OpensACompactedCopyWithThePasswordOnly) {
  {
    Database db = NewDatabase("Season.vdr");
    MakeWeekTable(db, "Week1", {"Ann"});
    db.Execute("UPDATE Week1 SET Winner = 'Lions' WHERE [Row] = 3;");
    db.CompactCopy(Path("Open.bck"));
  }
  DBEngine::CompactDatabase(Path("Season.vdr"), Path("Closed.bck"), dbLangGeneral, 0, SeasonPassword);
  for (const char* copy : {"Open.bck", "Closed.bck"}) {
    SCOPED_TRACE(copy);
    const std::string withKey =
        Shell("PRAGMA key = '" + SeasonPassword + "';\nSELECT Winner FROM Week1 WHERE Row = 3;\n", copy);
    EXPECT_NE(withKey.find("Lions"), std::string::npos) << withKey;
    const std::string without = Shell("SELECT count(*) FROM Week1;\n", copy);
    EXPECT_NE(without.find("not a database"), std::string::npos) << without;
  }
}

// The layer's own order for text lives in its connections, not in the file: the shell reads, sorts, finds and
// checks a season whose names it would order otherwise.
TEST_F(SqlcipherShell, ReadsAndChecksASeasonWithAccentedNames) {
  {
    Database db = NewDatabase("Season.vdr");
    MakeWeekTable(db, "Week1", {"Jörg", "Zed"});
    TableDef totals = db.CreateTableDef("WeekTotals");
    totals.Fields().Append(totals.CreateField("Player", dbText, 18));
    db.TableDefs().Append(totals);
    for (const char* player : {"Zed", "Émile", "Jörg", "adam"})
      db.Execute("INSERT INTO WeekTotals (Player) VALUES (?);", {player});
    db.Execute("CREATE INDEX NewIndex ON WeekTotals (Player);");
    db.Execute("UPDATE WeekTotals SET Player = ? WHERE Player = ?;", {"Émilie", "ÉMILE"});
    Recordset rs = db.OpenRecordset("SELECT * FROM WeekTotals ORDER BY Player");
    rs.FindFirst("Player = ?", {"jörg"});
    rs.Edit();
    rs.Fields("Player").SetValue("Jürgen");
    rs.Update();
  }
  const std::string out = Shell("PRAGMA key = '" + SeasonPassword + "';\nPRAGMA integrity_check;\n"
                                "SELECT '[' || group_concat(Player, ',') || ']' FROM "
                                "(SELECT Player FROM WeekTotals ORDER BY Player);\n"
                                "SELECT 'found ' || count(*) FROM WeekTotals WHERE Player = 'Jürgen';\n");
  EXPECT_NE(out.find("ok\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[adam,Jürgen,Zed,Émilie]"), std::string::npos) << out;  // the shell's own NOCASE order
  EXPECT_NE(out.find("found 1"), std::string::npos) << out;
  EXPECT_EQ(out.find("rror"), std::string::npos) << out;
}

}  // namespace
}  // namespace vb::test
