// A real SQLCipher shell opens a season file that CreateSeasonDatabase made, with the season password.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/settings/file_passwords.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

class SeasonFileShell : public SeasonTest {
protected:
  // Runs the sqlcipher shell on a program-folder file with the script on standard input and
  // returns all it printed, errors included. If the shell cannot be started, the result is empty.
  std::string Shell(const std::string& file, const std::string& input) {
    const std::string script = (folders.Root() / "script.sql").string();
    // The temporary stream is flushed and closed at the end of this statement, before the shell
    // reads the script.
    std::ofstream(script) << input;
    const std::string command = "/usr/bin/sqlcipher '" + ProgramFile(file) + "' < '" + script + "' 2>&1";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      // fgets reads at most 511 characters per call, so a longer line arrives in pieces that the
      // appending joins back together.
      char buffer[512];
      while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
      ::pclose(pipe);
    }
    return out;
  }
};

TEST_F(SeasonFileShell, SeesTheSchemaWithTheSeasonPassword) {
  w.Show();
  w.SeasonFileArg = "Pool.vdr";
  ASSERT_TRUE(store.CreateSeasonDatabase());
  // Each script starts with the key, so the shell can read the encrypted file.
  const std::string key = "PRAGMA key = '" + SeasonPassword() + "';\n";
  const std::string tables = Shell("Pool.vdr", key + "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;\n");
  for (const char* table : {"Registration\n", "Week1\n", "WeekTotals\n"})
    EXPECT_NE(tables.find(table), std::string::npos) << table << " in " << tables;

  const struct {
    const char* table;
    std::vector<std::string> columns;
  } cases[] = {{"Week1", {"Row", "Visitor", "Home", "Winner"}},
               {"WeekTotals", {"Player", "YTDT", "YTDP", "YTDCol", "Current", "Wks", "Week 1T", "Week 1P", "1"}}};
  for (const auto& c : cases) {
    const std::string out = Shell("Pool.vdr", key + "PRAGMA table_info(" + c.table + ");\n");
    // Each line of table_info reads "cid|name|type|…": the names in their order.
    std::vector<std::string> names;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t first = line.find('|');
      // If there is no first '|', the search stays npos and the line, such as an error, is
      // skipped.
      const std::size_t second = first == std::string::npos ? first : line.find('|', first + 1);
      if (second != std::string::npos) names.push_back(line.substr(first + 1, second - first - 1));
    }
    EXPECT_EQ(names, c.columns) << out;
  }
  // Week1 must hold its 21 records when read with the password.
  EXPECT_NE(Shell("Pool.vdr", key + "SELECT count(*) FROM Week1;\n").find("21\n"), std::string::npos)
      << "the week's 21 records with the password";
  // Without the key the shell reports the file as not a database and prints no count.
  const std::string withoutKey = Shell("Pool.vdr", "SELECT count(*) FROM Week1;\n");
  EXPECT_NE(withoutKey.find("not a database"), std::string::npos) << "without it the file is unreadable: " << withoutKey;
  EXPECT_EQ(withoutKey.find("21"), std::string::npos);
}

}  // namespace
}  // namespace vd::test
