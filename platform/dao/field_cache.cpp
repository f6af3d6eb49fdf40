/*
 * Caches each table's fields, record key and folded-name index as shared read-only snapshots. The
 * whole cache is emptied whenever the connection reports a schema version other than the last one
 * seen.
 */
#include "platform/dao/field_cache.h"

#include "platform/dao/connection.h"
#include "platform/dao/name_fold.h"
#include "platform/dao/schema.h"

namespace vb::dao {

namespace {

std::shared_ptr<const TableFields> Read(Connection& connection, const std::string& table) {
  auto read = std::make_shared<TableFields>();
  read->fields = ReadFields(connection, table);
  read->key = RecordKey(read->fields);
  // emplace keeps the first field when two names fold alike.
  for (std::size_t f = 0; f < read->fields.size(); ++f) read->byName.emplace(FoldName(read->fields[f].Name), f);
  return read;
}

}  // namespace

std::shared_ptr<const TableFields> FieldCache::Of(Connection& connection, const std::string& table) {
  const int version = connection.SchemaVersion();
  if (version != version_) {
    tables_.clear();
    version_ = version;
  }
  const auto found = tables_.find(table);
  if (found != tables_.end()) return found->second;
  auto read = Read(connection, table);
  tables_.emplace(table, read);
  return read;
}

}  // namespace vb::dao
