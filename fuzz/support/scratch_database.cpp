#include "fuzz/support/scratch_database.h"

#include <map>

#include "fuzz/support/scratch_folder.h"
#include "platform/dao/db_engine.h"

namespace vd::fuzz {

vb::dao::Database& ScratchDatabase(const std::string& name) {
  // The folder is made first, so that it goes after the databases in it are closed.
  ScratchFolder();
  static std::map<std::string, vb::dao::Database> databases;
  auto found = databases.find(name);
  if (found == databases.end())
    found = databases.emplace(name, vb::dao::DBEngine::CreateDatabase(ScratchFile(name), vb::dao::dbLangGeneral))
                .first;
  return found->second;
}

}  // namespace vd::fuzz
