/*
 * Creates, opens and compacts database files by handing each path to a Session. The password for
 * an open or a compaction is taken from a connect text by PasswordFromConnect.
 */
#include "platform/dao/db_engine.h"

#include <cctype>
#include <filesystem>

#include "platform/dao/compact_copy.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/session.h"

namespace vb::dao {

namespace fs = std::filesystem;

std::string PasswordFromConnect(const std::string& connect) {
  std::size_t start = 0;
  // The loop runs once more when start equals the size, so an empty last part after a trailing ';'
  // is still read. When no ';' remains, find gives npos and min turns it into the text's end, so
  // start becomes size + 1 and the loop stops. For ";PWD=abc;x=1" the parts are "", "PWD=abc" and
  // "x=1", and the result is "abc".
  while (start <= connect.size()) {
    const std::size_t end = std::min(connect.find(';', start), connect.size());
    const std::string part = connect.substr(start, end - start);
    if (part.size() >= 4) {
      std::string key = part.substr(0, 4);
      for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (key == "pwd=") return part.substr(4);
    }
    start = end + 1;
  }
  return {};
}

Database DBEngine::CreateDatabase(const std::string& path, const std::string& /*locale*/, int /*options*/) {
  // Text always compares in the general sort order (NOCASE columns); every file is keyed by its password.
  return Database(Session::Create(path));
}

Database DBEngine::OpenDatabase(const std::string& path, bool exclusive, bool readOnly, const std::string& connect) {
  return Database(Session::Open(path, exclusive, readOnly, PasswordFromConnect(connect)));
}

void DBEngine::CompactDatabase(const std::string& source, const std::string& destination, const std::string&,
                               int options, const std::string& password) {
  std::error_code ec;
  // The destination is checked before the source is opened, so an existing file fails before any
  // session or copy is made.
  if (fs::exists(destination, ec)) Throw(err::DatabaseExists);
  // A password containing '=' is read as a connect text, so ";pwd=abc" gives "abc"; any other is
  // taken bare.
  const std::string key = password.find('=') != std::string::npos ? PasswordFromConnect(password) : password;
  // The source is opened exclusive and writable for the copy.
  const auto session = Session::Open(source, true, false, key);
  ExportCompactCopy(session->Conn(), destination, (options & dbDecrypt) != 0);
}

}  // namespace vb::dao
