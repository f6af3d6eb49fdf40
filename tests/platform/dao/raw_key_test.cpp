// A new file's raw key: derived only where SQLCipher reports the derivation the raw key repeats, else the file is
// keyed by its password; either way it reopens by its password.
#include <string>
#include <vector>

#include "dao_test_support.h"
#include "platform/dao/connection.h"
#include "platform/dao/raw_key.h"
#include "tests/support/key_derivations.h"

namespace vb::test {

using namespace vb::dao;

namespace {

struct ChoiceCase {
  const char* what;
  CipherReport reported;
  bool raw;
};

// Debian's SQLCipher 3.4.1 answers no algorithm; SQLCipher 4 names its own, SHA512 unless told SQLCipher 3's.
const std::vector<ChoiceCase> Choices = {
    {"SQLCipher 3.4.1", {"3.4.1", "", 64000}, true},
    {"SQLCipher 3 with other rounds", {"3.4.2", "", 4000}, true},
    {"SQLCipher 4", {"4.5.6 community", "PBKDF2_HMAC_SHA512", 256000}, false},
    {"SQLCipher 4 told SQLCipher 3's derivation", {"4.5.6 community", "PBKDF2_HMAC_SHA1", 64000}, true},
    {"SQLCipher 4 with SHA256", {"4.0.1", "PBKDF2_HMAC_SHA256", 256000}, false},
    {"SQLCipher 4 naming no algorithm", {"4.0.0", "", 256000}, false},
    {"SQLCipher 3 naming another algorithm", {"3.4.1", "PBKDF2_HMAC_SHA512", 64000}, false},
    {"a later SQLCipher", {"5.0.0", "PBKDF2_HMAC_SHA1", 64000}, false},
    {"no version", {"", "", 64000}, false},
    {"no rounds", {"3.4.1", "", 0}, false},
    {"rounds past an int", {"3.4.1", "", 1LL << 32}, false},
};

// "x'" 32 key bytes and 16 salt bytes in hex "'".
bool IsRawKey(const std::string& key) {
  return key.size() == 2 + 2 * (32 + 16) + 1 && key.starts_with("x'") && key.ends_with("'") &&
         key.find_first_not_of("0123456789ABCDEF", 2) == key.size() - 1;
}

class RawKey : public DaoTest {
protected:
  // A new file keyed as NewRawKey says for the report, with a table and a record.
  void MakeKeyed(const std::string& name, const CipherReport& reported) {
    Connection made(Path(name), true, false);
    const std::string raw = NewRawKey(reported, SeasonPassword);
    made.Key(raw.empty() ? SeasonPassword : raw);
    made.Exec("CREATE TABLE Kept (Name TEXT); INSERT INTO Kept VALUES ('reopened');");
  }
  std::string KeptName(const std::string& name) {
    Database db = Open(name);
    return db.OpenRecordset("Kept", dbOpenSnapshot).Fields("Name").Value().ToText();
  }
};

TEST_F(RawKey, IsDerivedOnlyWhereSQLCipherReportsTheDerivationItRepeats) {
  for (const ChoiceCase& c : Choices) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DerivesAsRawKey(c.reported), c.raw);
    const std::string key = NewRawKey(c.reported, SeasonPassword);
    if (c.raw)
      EXPECT_TRUE(IsRawKey(key)) << key;
    else
      EXPECT_EQ(key, "");
  }
}

TEST_F(RawKey, TwoFilesGetTwoSalts) {
  const CipherReport three{"3.4.1", "", 64000};
  EXPECT_NE(NewRawKey(three, SeasonPassword), NewRawKey(three, SeasonPassword));
}

// What this machine's SQLCipher reports, and SQLCipher 4's answers, which give the password here: the file reopens
// by its password, keyed by a raw key of ours or by the password, derived once either way.
TEST_F(RawKey, AFileKeyedEitherWayReopensByItsPassword) {
  Connection probe(Path("probe.vdr"), true, false);
  const CipherReport installed = ReportedCipher(probe);
  EXPECT_FALSE(installed.version.empty());
  EXPECT_GT(installed.kdfRounds, 0);
  const CipherReport four{"4.5.6 community", "PBKDF2_HMAC_SHA512", 256000};
  for (const auto& [name, reported] : {std::pair{"installed.vdr", installed}, std::pair{"four.vdr", four}}) {
    SCOPED_TRACE(name);
    const KeyDerivationCount count;
    MakeKeyed(name, reported);
    EXPECT_EQ(count.Counted(), 1);
    EXPECT_EQ(KeptName(name), "reopened");
  }
}

}  // namespace

}  // namespace vb::test
