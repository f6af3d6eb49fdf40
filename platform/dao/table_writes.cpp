#include "platform/dao/table_writes.h"

#include <sqlite3.h>

#include <cctype>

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

// ASCII only, as SQLite folds names.
std::string TableWrites::Key(const std::string& table) {
  std::string key = table;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

void TableWrites::Written(void* self, int, const char*, const char* table, std::int64_t) {
  auto& writes = *static_cast<TableWrites*>(self);
  writes.key_.assign(table);
  for (char& c : writes.key_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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
