#include "platform/dao/compact_copy.h"

#include <filesystem>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/empty_file.h"

namespace vb::dao {

namespace fs = std::filesystem;

void ExportCompactCopy(Connection& connection, const std::string& destination, bool decrypt) {
  std::error_code ec;
  // The connection may lack the right to create files, so the destination must exist for ATTACH.
  MakeEmptyFile(destination);
  try {
    // Without a KEY clause SQLCipher gives the attached file the main file's derived key.
    if (decrypt) connection.Exec("ATTACH DATABASE ? AS dao_compact KEY ''", {vb::Variant(destination)});
    else connection.Exec("ATTACH DATABASE ? AS dao_compact", {vb::Variant(destination)});
  } catch (const DaoError&) {
    fs::remove(destination, ec);
    throw;
  }
  try {
    connection.Exec("SELECT sqlcipher_export('dao_compact')");
    connection.Exec("DETACH DATABASE dao_compact");
  } catch (const DaoError&) {
    connection.Exec("DETACH DATABASE dao_compact");
    fs::remove(destination, ec);
    throw;
  }
}

}  // namespace vb::dao
