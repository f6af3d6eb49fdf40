#pragma once
// Each table's fields as a recordset opens on them, read once while the schema stays as it was.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dao/field_definition.h"

namespace vb::dao {

class Connection;

struct TableFields {
  std::vector<FieldDefinition> fields;
  std::string key;                          // RecordKey of the fields
  std::map<std::string, std::size_t> byName;  // lower-case name -> field, the first of a name
};

class FieldCache {
public:
  // Reads the fields when the table is new to the cache or the schema version moved; 3078 for no such table.
  std::shared_ptr<const TableFields> Of(Connection& connection, const std::string& table);
  // The schema may be back at a version it had with another shape (a rollback), or a table may be shadowed
  // without the version moving (a temporary table).
  void Forget() { tables_.clear(); }

private:
  std::unordered_map<std::string, std::shared_ptr<const TableFields>> tables_;  // by the name as asked
  int version_ = 0;
};

}  // namespace vb::dao
