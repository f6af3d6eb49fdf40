#include "fuzz/support/scratch_database.h"

#include <map>

#include "fuzz/support/scratch_folder.h"
#include "platform/dao/db_engine.h"

namespace vd::fuzz {

// Never closed: the database layer's own bookkeeping of open files may go before a static of ours at the end, so
// the files are left to the end of the process.
vb::dao::Database& ScratchDatabase(const std::string& name) {
  static auto* const databases = new std::map<std::string, vb::dao::Database>;
  auto found = databases->find(name);
  if (found == databases->end())
    found = databases->emplace(name, vb::dao::DBEngine::CreateDatabase(ScratchFile(name), vb::dao::dbLangGeneral))
                .first;
  return found->second;
}

}  // namespace vd::fuzz
