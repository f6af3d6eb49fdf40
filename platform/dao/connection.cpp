#include "platform/dao/connection.h"

#include <sqlite3.h>

#include <cctype>

#include "platform/dao/dao_error.h"
#include "platform/dao/jet_sql.h"
#include "platform/text/sort_order.h"

namespace vb::dao {

namespace {

int CompareInSortOrder(void*, int lengthA, const void* a, int lengthB, const void* b) {
  return vb::CompareText(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
                         std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

std::string FirstWord(const std::string& sql) {
  std::size_t i = 0;
  while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
  std::string word;
  while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])))
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i++])));
  return word;
}

// Statements that SQLite re-prepares itself when the schema changes. A PRAGMA is not one of them: some compute
// their answer while being prepared.
bool KeptPrepared(const std::string& sql) {
  const std::string word = FirstWord(sql);
  return word == "SELECT" || word == "INSERT" || word == "UPDATE" || word == "DELETE";
}

bool ControlsTransaction(const std::string& sql) {
  const std::string word = FirstWord(sql);
  return word == "SAVEPOINT" || word == "RELEASE" || word == "ROLLBACK" || word == "BEGIN" || word == "COMMIT" ||
         word == "END";
}

bool RollsBack(const std::string& sql) { return FirstWord(sql) == "ROLLBACK"; }

// A transaction opened or ended, alone: its rows change only by the writes that are counted.
bool OnlyOpensOrEnds(const std::string& sql) {
  const auto semicolon = sql.find(';');
  const bool single = semicolon == std::string::npos || sql.find_first_not_of(" \t\r\n;", semicolon) == std::string::npos;
  return single && ControlsTransaction(sql) && !RollsBack(sql);
}

// What may change the schema, after which the statements kept prepared are let go. Transaction control cannot,
// and a PRAGMA reads or sets a setting of the connection or the file, never a table's shape.
bool MayChangeSchema(const std::string& sql) {
  return !ControlsTransaction(sql) && FirstWord(sql) != "PRAGMA";
}

}  // namespace

Statement::Statement(Connection& connection, const std::string& sql) : connection_(connection), sql_(sql) {
  if (KeptPrepared(sql)) {
    stmt_ = connection.TakePrepared(sql);
    cached_ = stmt_ != nullptr;
    if (cached_) return;
  }
  const int rc = sqlite3_prepare_v2(connection.Handle(), sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    connection.Fail(rc);
  }
}

Statement::~Statement() {
  if (KeptPrepared(sql_)) {
    connection_.GiveBack(sql_, stmt_, !failed_);
    return;
  }
  sqlite3_finalize(stmt_);
  connection_.AfterChange(sql_);
}

void Statement::Bind(int index, const vb::Variant& value) {
  int rc = SQLITE_OK;
  if (value.IsNull()) {
    rc = sqlite3_bind_null(stmt_, index);
  } else if (value.IsInteger()) {
    rc = sqlite3_bind_int64(stmt_, index, value.ToInteger());
  } else if (value.IsDouble()) {
    rc = sqlite3_bind_double(stmt_, index, value.ToDouble());
  } else {
    const std::string text = value.ToText();
    rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  if (rc != SQLITE_OK) connection_.Fail(rc);
}

void Statement::BindAll(const std::vector<vb::Variant>& values) {
  if (static_cast<int>(values.size()) != ParameterCount()) Throw(err::TooFewParameters, "parameters");
  for (std::size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i) + 1, values[i]);
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  failed_ = true;
  connection_.Fail(rc);
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::ColumnName(int i) const {
  const char* name = sqlite3_column_name(stmt_, i);
  return name ? name : "";
}

std::string Statement::ColumnDeclType(int i) const {
  const char* type = sqlite3_column_decltype(stmt_, i);
  return type ? type : "";
}

vb::Variant Statement::Column(int i) const {
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return vb::Variant(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return vb::Variant(sqlite3_column_double(stmt_, i));
    case SQLITE_NULL: return vb::Variant();
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
      return vb::Variant(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
    }
  }
}

int Statement::ParameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

Connection::Connection(const std::string& path, bool create, bool readOnly) : path_(path) {
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (create) flags |= SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // Not even opening the file for reading went: the file layer falls back to that when writing is refused.
    sqlite3_close(db_);
    db_ = nullptr;
    if (create) Throw(err::PathFileAccess, path);
    ThrowReading(err::PathFileAccess, path);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_create_collation_v2(db_, TextCollation, SQLITE_UTF8, nullptr, CompareInSortOrder, nullptr);
  writes_ = std::make_unique<TableWrites>(db_);
  // A page's records are checked to lie inside it as it is read: unchecked, SQLite reads a record said to lie past
  // the page from the memory beside it, so a damaged file would read as whatever earlier files left there.
  Exec("PRAGMA cell_size_check = ON");
}

Connection::~Connection() {
  writes_.reset();
  ForgetPrepared();
  sqlite3_finalize(schemaVersion_);
  sqlite3_close_v2(db_);
}

sqlite3_stmt* Connection::TakePrepared(const std::string& sql) {
  auto found = prepared_.find(sql);
  if (found == prepared_.end() || found->second.inUse) return nullptr;
  found->second.inUse = true;
  found->second.lastUse = ++uses_;
  return found->second.stmt;
}

// A full cache gives up the statement least lately used, so that the statements a job repeats are kept whatever
// filled the cache before it.
void Connection::MakeRoomForPrepared() {
  if (prepared_.size() < PreparedLimit) return;
  auto oldest = prepared_.end();
  for (auto it = prepared_.begin(); it != prepared_.end(); ++it)
    if (!it->second.inUse && (oldest == prepared_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
  if (oldest == prepared_.end()) return;
  sqlite3_finalize(oldest->second.stmt);
  prepared_.erase(oldest);
}

void Connection::GiveBack(const std::string& sql, sqlite3_stmt* stmt, bool keep) {
  auto found = prepared_.find(sql);
  if (found != prepared_.end() && found->second.stmt == stmt) {
    if (keep && !found->second.stale) {
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
      found->second.inUse = false;
      return;
    }
    prepared_.erase(found);
    sqlite3_finalize(stmt);
    return;
  }
  // Prepared while its cached twin was running (a nested use), or the cache was emptied meanwhile.
  if (keep && found == prepared_.end()) MakeRoomForPrepared();
  if (keep && found == prepared_.end() && prepared_.size() < PreparedLimit) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    prepared_.emplace(sql, Prepared{stmt, false, false, ++uses_});
    return;
  }
  sqlite3_finalize(stmt);
}

void Connection::ForgetPrepared() {
  for (auto it = prepared_.begin(); it != prepared_.end();) {
    if (it->second.inUse) {
      it->second.stale = true;  // finalized when its Statement hands it back
      ++it;
      continue;
    }
    sqlite3_finalize(it->second.stmt);
    it = prepared_.erase(it);
  }
}

void Connection::Key(const std::string& password) {
  if (password.empty()) return;
  const int rc = sqlite3_key(db_, password.data(), static_cast<int>(password.size()));
  if (rc != SQLITE_OK) Fail(rc);
}

void Connection::Rekey(const std::string& password) {
  const int rc = sqlite3_rekey(db_, password.data(), static_cast<int>(password.size()));
  if (rc != SQLITE_OK) Fail(rc);
}

// What was prepared before may describe tables that are no more, and rows may have changed without a count.
void Connection::AfterChange(const std::string& sql) {
  const bool schema = MayChangeSchema(sql);
  if (schema) ForgetPrepared();
  if (schema || RollsBack(sql)) Unsure();
}

void Connection::Exec(const std::string& sql) {
  if (MayChangeSchema(sql)) ForgetPrepared();
  if (!OnlyOpensOrEnds(sql)) Unsure();  // any of its statements may be one the counts miss
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(rc);
}

void Connection::Exec(const std::string& sql, const std::vector<vb::Variant>& params) {
  Statement statement(*this, sql);
  statement.BindAll(params);
  while (statement.Step()) {
  }
}

vb::Variant Connection::Scalar(const std::string& sql, const std::vector<vb::Variant>& params) {
  Statement statement(*this, sql);
  statement.BindAll(params);
  return statement.Step() ? statement.Column(0) : vb::Variant();
}

std::int64_t Connection::LastInsertRowid() const { return sqlite3_last_insert_rowid(db_); }

int Connection::Changes() const { return sqlite3_changes(db_); }

std::int64_t Connection::TotalChanges() const { return sqlite3_total_changes(db_); }

void Connection::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

// Asked before every read of a table's fields, so kept prepared: the cookie is read from the file each time the
// statement runs, and a schema change makes SQLite prepare it again by itself.
int Connection::SchemaVersion() {
  if (!schemaVersion_) {
    const int rc = sqlite3_prepare_v2(db_, "PRAGMA schema_version", -1, &schemaVersion_, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(schemaVersion_);
      schemaVersion_ = nullptr;
      Fail(rc);
    }
  }
  const int rc = sqlite3_step(schemaVersion_);
  const int version = rc == SQLITE_ROW ? sqlite3_column_int(schemaVersion_, 0) : 0;
  sqlite3_reset(schemaVersion_);
  if (rc != SQLITE_ROW) Fail(rc);
  return version;
}

// A failed statement may have written rows before it stopped, and a failure may roll the transaction back.
void Connection::Fail(int rc) {
  if (writes_) Unsure();
  ThrowSqlite(rc, db_, path_);
}

Savepoint::Savepoint(Connection& connection) : connection_(connection) { connection_.Exec("SAVEPOINT dao_change"); }

Savepoint::~Savepoint() {
  if (done_) return;
  // Undo everything since the savepoint; a failure here leaves nothing better to do.
  sqlite3_exec(connection_.Handle(), "ROLLBACK TO dao_change; RELEASE dao_change", nullptr, nullptr, nullptr);
  connection_.Unsure();
}

void Savepoint::Commit() {
  connection_.Exec("RELEASE dao_change");
  done_ = true;
}

}  // namespace vb::dao
