#pragma once
// Rows written per table on one connection, so that a recordset re-reads its records only when its own table changed.

#include <cstdint>
#include <string>
#include <unordered_map>

struct sqlite3;

namespace vb::dao {

// Two marks of a table are equal when nothing has written to it between them.
struct WriteMark {
  std::int64_t rows = 0;    // rows written to the table
  std::int64_t unsure = 0;  // rollbacks, failures and schema changes, after which any table may differ
  std::int64_t unseen = 0;  // rows written where the update hook does not look (tables without rowid, truncation)
  bool operator==(const WriteMark&) const = default;
};

class TableWrites {
public:
  explicit TableWrites(sqlite3* db);  // counts from now on
  ~TableWrites();
  TableWrites(const TableWrites&) = delete;
  TableWrites& operator=(const TableWrites&) = delete;

  static std::string Key(const std::string& table);  // the name as marks are asked for it
  WriteMark Mark(const std::string& key) const;
  void Unsure() { ++unsure_; }

private:
  static void Written(void* self, int operation, const char* database, const char* table, std::int64_t rowid);

  sqlite3* db_;
  std::unordered_map<std::string, std::int64_t> rows_;  // by Key
  std::int64_t hooked_ = 0;
  std::int64_t unsure_ = 0;
  std::string key_;  // the hook's, kept for its capacity
};

}  // namespace vb::dao
