#include "platform/dao/table_writes.h"

#include <sqlite3.h>

#include "platform/dao/name_fold.h"

namespace vb::dao {

TableWrites::TableWrites(sqlite3* db) : db_(db) {
  sqlite3_update_hook(
      db_,
      [](void* self, int operation, const char* database, const char* table, sqlite3_int64 rowid) {
        Written(self, operation, database, table, rowid);
      },
      this);
}

TableWrites::~TableWrites() { sqlite3_update_hook(db_, nullptr, nullptr); }

std::string TableWrites::Key(const std::string& table) { return FoldName(table); }

void TableWrites::Written(void* self, int, const char*, const char* table, std::int64_t) {
  auto& writes = *static_cast<TableWrites*>(self);
  writes.key_.assign(table);
  FoldNameInPlace(writes.key_);
  ++writes.rows_[writes.key_];
  ++writes.hooked_;
}

// Every row a statement or trigger writes is counted in the total; what the hook did not see of them shows as
// `unseen`, which moves every table's mark.
WriteMark TableWrites::Mark(const std::string& key) const {
  const auto found = rows_.find(key);
  return {found == rows_.end() ? 0 : found->second, unsure_, sqlite3_total_changes(db_) - hooked_};
}

}  // namespace vb::dao
