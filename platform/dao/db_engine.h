#pragma once
// The engine's entry points: create, open and compact database files.

#include <string>

#include "platform/dao/database.h"

namespace vb::dao {

// The general sort order's locale text.
inline constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";
enum DatabaseOption { dbEncrypt = 2, dbDecrypt = 4 };

// The password of a connect text such as ";pwd=secret" ("" when it names none).
std::string PasswordFromConnect(const std::string& connect);

class DBEngine {
public:
  // A new, empty file (3204 when one exists); set its password with NewPassword("", password) before use.
  static Database CreateDatabase(const std::string& path, const std::string& locale, int options = 0);
  // `connect` carries ";pwd=…". Fails at once with 3031 (wrong password, not a database), 3024 (no file),
  // 3045 or 3356 (held by another connection) and 70 (no permission).
  static Database OpenDatabase(const std::string& path, bool exclusive = false, bool readOnly = false,
                               const std::string& connect = "");
  // Writes a compacted copy to `destination` (3204 when it exists), keyed with the source's password unless
  // dbDecrypt; `password` is the source's, as ";pwd=…" or bare. No destination is left when it fails.
  static void CompactDatabase(const std::string& source, const std::string& destination,
                              const std::string& locale = dbLangGeneral, int options = 0,
                              const std::string& password = "");
};

}  // namespace vb::dao
