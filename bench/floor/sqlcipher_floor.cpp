#include "bench/floor/sqlcipher_floor.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "platform/dao/session.h"

namespace vd::bench {

// Each row: the rowid first, then the columns in order, as SQLite's own copies of the values.
struct SqlcipherFloor::Rows {
  std::vector<std::vector<sqlite3_value*>> values;
  ~Rows() {
    for (auto& row : values)
      for (sqlite3_value* value : row) sqlite3_value_free(value);
  }
};

namespace {

void Check(sqlite3* db, int rc, const std::string& what) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  Check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), sql);
  return stmt;
}

std::string TextOf(sqlite3* db, const std::string& sql, const std::string& parameter = {}) {
  sqlite3_stmt* stmt = Prepare(db, sql);
  if (!parameter.empty()) sqlite3_bind_text(stmt, 1, parameter.data(), static_cast<int>(parameter.size()), SQLITE_TRANSIENT);
  std::string text;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    text = value ? value : "";
  }
  sqlite3_finalize(stmt);
  return text;
}

std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

sqlite3* OpenKeyed(const std::string& path, const std::string& password, const CipherSettings& settings, bool create) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  Check(db, sqlite3_open_v2(path.c_str(), &db, flags, nullptr), path);
  Check(db, sqlite3_key(db, password.data(), static_cast<int>(password.size())), "key");
  const std::string pragmas = "PRAGMA kdf_iter = " + std::to_string(settings.kdfIterations) +
                              "; PRAGMA cipher_page_size = " + std::to_string(settings.pageSize) +
                              "; PRAGMA cipher_use_hmac = " + (settings.hmac ? "ON" : "OFF") +
                              "; PRAGMA locking_mode = EXCLUSIVE;";
  Check(db, sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr), pragmas);
  if (TextOf(db, "PRAGMA cipher") != settings.cipher) throw std::runtime_error("the floor's cipher differs");
  return db;
}

}  // namespace

CipherSettings SettingsOf(sqlite3* db) {
  CipherSettings settings;
  settings.cipher = TextOf(db, "PRAGMA cipher");
  settings.kdfIterations = std::stoi(TextOf(db, "PRAGMA kdf_iter"));
  settings.pageSize = std::stoi(TextOf(db, "PRAGMA cipher_page_size"));
  settings.hmac = TextOf(db, "PRAGMA cipher_use_hmac") != "0";
  return settings;
}

SqlcipherFloor::SqlcipherFloor(const std::string& source, const std::string& path, const std::string& password,
                               const std::string& table)
    : path_(path), password_(password), table_(table), rows_(std::make_unique<Rows>()) {
  const auto session = vb::dao::Session::FindOpen(source);
  if (!session) throw std::runtime_error("the program's file is not open: " + source);
  sqlite3* program = session->Conn().Handle();
  settings_ = SettingsOf(program);
  std::filesystem::remove(path);
  db_ = OpenKeyed(path, password, settings_, true);
  CopyTable(program, table);
  // The floor's own file stays locked while it is open; the key is derived on a second one.
  std::filesystem::remove(KeyFile());
  sqlite3* keyed = OpenKeyed(KeyFile(), password, settings_, true);
  Check(keyed, sqlite3_exec(keyed, "CREATE TABLE t (x)", nullptr, nullptr, nullptr), "key file");
  sqlite3_close(keyed);
}

std::string SqlcipherFloor::KeyFile() const { return path_ + "-key"; }

SqlcipherFloor::~SqlcipherFloor() { sqlite3_close(db_); }

void SqlcipherFloor::Exec(const std::string& sql) const {
  Check(db_, sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

void SqlcipherFloor::CopyTable(sqlite3* source, const std::string& table) {
  columns_ = CopyRows(source, table, *rows_);
}

// The table made in the floor's file as the program's file declares it, and its rows written there in one
// transaction; returns its column names.
std::vector<std::string> SqlcipherFloor::CopyRows(sqlite3* source, const std::string& table, Rows& rows) const {
  Exec(TextOf(source, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", table));
  sqlite3_stmt* read = Prepare(source, "SELECT rowid, * FROM " + Quoted(table) + " ORDER BY rowid");
  const int count = sqlite3_column_count(read);
  std::vector<std::string> columns;
  for (int i = 1; i < count; ++i) columns.push_back(sqlite3_column_name(read, i));
  while (sqlite3_step(read) == SQLITE_ROW) {
    std::vector<sqlite3_value*> row;
    for (int i = 0; i < count; ++i) row.push_back(sqlite3_value_dup(sqlite3_column_value(read, i)));
    rows.values.push_back(std::move(row));
  }
  sqlite3_finalize(read);
  std::string names = "rowid", marks = "?";
  for (const std::string& column : columns) {
    names += ", " + Quoted(column);
    marks += ", ?";
  }
  Exec("BEGIN");
  sqlite3_stmt* insert = Prepare(db_, "INSERT INTO " + Quoted(table) + " (" + names + ") VALUES (" + marks + ")");
  for (const auto& row : rows.values) {
    for (std::size_t i = 0; i < row.size(); ++i) sqlite3_bind_value(insert, static_cast<int>(i) + 1, row[i]);
    Check(db_, sqlite3_step(insert), "insert");
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Exec("COMMIT");
  return columns;
}

void SqlcipherFloor::AddTable(const std::string& source, const std::string& table) {
  const auto session = vb::dao::Session::FindOpen(source);
  if (!session) throw std::runtime_error("the program's file is not open: " + source);
  Rows rows;
  CopyRows(session->Conn().Handle(), table, rows);
}

void SqlcipherFloor::WriteRows() {
  std::string sets;
  for (const std::string& column : columns_) sets += (sets.empty() ? "" : ", ") + Quoted(column) + " = ?";
  Exec("BEGIN");
  sqlite3_stmt* update = Prepare(db_, "UPDATE " + Quoted(table_) + " SET " + sets + " WHERE rowid = ?");
  for (const auto& row : rows_->values) {
    for (std::size_t i = 1; i < row.size(); ++i) sqlite3_bind_value(update, static_cast<int>(i), row[i]);
    sqlite3_bind_value(update, static_cast<int>(row.size()), row[0]);
    Check(db_, sqlite3_step(update), "update");
    sqlite3_reset(update);
  }
  sqlite3_finalize(update);
  Exec("COMMIT");
}

void SqlcipherFloor::ReadRows() { ReadTable(table_); }

void SqlcipherFloor::ReadTable(const std::string& table) {
  sqlite3_stmt* read = Prepare(db_, "SELECT * FROM " + Quoted(table) + " ORDER BY rowid");
  const int count = sqlite3_column_count(read);
  std::size_t bytes = 0, rows = 0;
  for (; sqlite3_step(read) == SQLITE_ROW; ++rows)
    for (int i = 0; i < count; ++i) {
      const auto* text = sqlite3_column_text(read, i);
      if (text) bytes += static_cast<std::size_t>(sqlite3_column_bytes(read, i));
    }
  sqlite3_finalize(read);
  if (bytes == 0 && rows > 0) throw std::runtime_error("the floor read nothing of " + table);
}

void SqlcipherFloor::DeriveKey() const {
  sqlite3* db = OpenKeyed(KeyFile(), password_, settings_, false);
  const std::string tables = TextOf(db, "SELECT count(*) FROM sqlite_master");
  sqlite3_close(db);
  if (tables == "0") throw std::runtime_error("the floor's file is empty");
}

}  // namespace vd::bench
