#pragma once
// A thin RAII hold on one SQLCipher connection and its prepared statements, raising DaoErrors.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dao/field_cache.h"
#include "platform/dao/table_writes.h"
#include "platform/variant.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vb::dao {

class Connection;

class Statement {
public:
  Statement(Connection& connection, const std::string& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, const vb::Variant& value);  // index from 1
  void BindAll(const std::vector<vb::Variant>& values);
  bool Step();  // true while a row is there
  void Reset();
  int ColumnCount() const;
  std::string ColumnName(int i) const;
  std::string ColumnDeclType(int i) const;  // "" for an expression
  vb::Variant Column(int i) const;
  int ParameterCount() const;

private:
  Connection& connection_;
  std::string sql_;
  sqlite3_stmt* stmt_ = nullptr;
  bool cached_ = false;  // taken from the connection's cache and handed back on destruction
  bool failed_ = false;
};

class Connection {
public:
  // The statements kept prepared at most; a full cache gives up the one least lately used that is not running.
  static constexpr std::size_t PreparedLimit = 64;

  // Opens without creating unless `create`; the file is not read yet.
  Connection(const std::string& path, bool create, bool readOnly);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Key(const std::string& password);
  void Rekey(const std::string& password);
  void Exec(const std::string& sql);
  void Exec(const std::string& sql, const std::vector<vb::Variant>& params);
  vb::Variant Scalar(const std::string& sql, const std::vector<vb::Variant>& params = {});
  std::int64_t LastInsertRowid() const;
  int Changes() const;  // rows the last statement wrote
  std::int64_t TotalChanges() const;  // rows written since the connection opened, by every statement and trigger
  void SetBusyTimeout(int milliseconds);
  int SchemaVersion();  // read when asked: a change by another statement or connection shows at once
  TableWrites& Writes() { return *writes_; }
  FieldCache& Fields() { return fields_; }
  // Rows and fields may have gone back or changed by ways no count or version shows (a rollback, a failed
  // statement, a schema change).
  void Unsure() {
    writes_->Unsure();
    fields_.Forget();
  }

  sqlite3* Handle() const { return db_; }
  const std::string& Path() const { return path_; }
  [[noreturn]] void Fail(int rc);

private:
  friend class Statement;
  // Prepared statements kept for their next run: a save writes the same few statements a hundred times, and
  // preparing them costs more than running them.
  struct Prepared {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
    bool stale = false;  // the cache was emptied while it ran
    std::uint64_t lastUse = 0;
  };
  sqlite3_stmt* TakePrepared(const std::string& sql);
  void MakeRoomForPrepared();
  void AfterChange(const std::string& sql);  // after a statement that is neither a read nor a row write
  void GiveBack(const std::string& sql, sqlite3_stmt* stmt, bool keep);
  void ForgetPrepared();

  sqlite3* db_ = nullptr;
  std::string path_;
  std::unordered_map<std::string, Prepared> prepared_;
  std::uint64_t uses_ = 0;  // counts the takes, to tell the statement least lately used
  sqlite3_stmt* schemaVersion_ = nullptr;  // prepared at its first use, kept until close
  std::unique_ptr<TableWrites> writes_;  // made once the connection is open
  FieldCache fields_;
};

// All or nothing: a savepoint released by Commit, rolled back when left without it.
class Savepoint {
public:
  explicit Savepoint(Connection& connection);
  ~Savepoint();
  void Commit();

private:
  Connection& connection_;
  bool done_ = false;
};

}  // namespace vb::dao
