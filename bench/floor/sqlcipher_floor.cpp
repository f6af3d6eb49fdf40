/*
 * Builds a SQLCipher file keyed with the same password handling and cipher settings as a file the
 * program has open, copies tables into it, and times plain sqlite3 statements on that copy. The
 * constructor finds the program's connection through Session::FindOpen, reads its settings,
 * creates the floor file, copies one table into Rows as SQLite value copies, and creates a
 * separate small key file for DeriveKey. CopyAlso, TakeChangedValues and WriteChangedValues share
 * a Changes object made on first need. WriteChangedValues uses `changes_` without creating it, so
 * one of the other two must run first.
 */
#include "bench/floor/sqlcipher_floor.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/dao/session.h"

namespace vd::bench {

// Each row: the rowid first, then the columns in order, as SQLite's own copies of the values.
struct SqlcipherFloor::Rows {
  // Index 0 of each row is the rowid; every value here is owned and freed below.
  std::vector<std::vector<sqlite3_value*>> values;
  ~Rows() {
    for (auto& row : values)
      for (sqlite3_value* value : row) sqlite3_value_free(value);
  }
};

namespace {

// ROW and DONE pass because step results go through this check too; the message comes from the
// connection when there is one, otherwise from the code.
void Check(sqlite3* db, int rc, const std::string& what) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  Check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), sql);
  return stmt;
}

// Only the first column of the first row is returned, and "" when there is no row or the value is
// NULL; an empty `parameter` binds nothing.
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

// Doubles each embedded quote, so a"b becomes "a""b".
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
                              "; PRAGMA locking_mode = EXCLUSIVE;"
                              // the program's tables are copied without their field rules, as checks or triggers
                              " PRAGMA ignore_check_constraints = ON;";
  Check(db, sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr), pragmas);
  // A build whose default cipher differs from the program's fails here rather than producing a
  // floor that measures something else.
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
    : path_(path), password_(password), table_(table), rows_(std::make_unique<Rows>()), source_(source) {
  const auto session = vb::dao::Session::FindOpen(source);
  if (!session) throw std::runtime_error("the program's file is not open: " + source);
  sqlite3* program = session->Conn().Handle();
  settings_ = SettingsOf(program);
  // Any earlier file is removed so the table can be created anew.
  std::filesystem::remove(path);
  db_ = OpenKeyed(path, password, settings_, true);
  CopyTable(program, table);
  // The floor's own file stays locked while it is open; the key is derived on a second one.
  std::filesystem::remove(KeyFile());
  sqlite3* keyed = OpenKeyed(KeyFile(), password, settings_, true);
  // The key file holds one table, so the table count in DeriveKey is not "0".
  Check(keyed, sqlite3_exec(keyed, "CREATE TABLE t (x)", nullptr, nullptr, nullptr), "key file");
  sqlite3_close(keyed);
}

std::string SqlcipherFloor::KeyFile() const { return path_ + "-key"; }

SqlcipherFloor::~SqlcipherFloor() {
  // The prepared statements are finalized by Changes' destructor, before sqlite3_close.
  changes_.reset();  // its statements go before the file can be closed
  sqlite3_close(db_);
}

void SqlcipherFloor::Exec(const std::string& sql) const {
  Check(db_, sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

void SqlcipherFloor::CopyTable(sqlite3* source, const std::string& table) { CopyRows(source, table, *rows_, columns_); }

void SqlcipherFloor::CopyRows(sqlite3* source, const std::string& table, Rows& rows, std::vector<std::string>& columns) {
  // The table is created from its CREATE statement in the source's sqlite_master.
  Exec(TextOf(source, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", table));
  sqlite3_stmt* read = Prepare(source, "SELECT rowid, * FROM " + Quoted(table) + " ORDER BY rowid");
  const int count = sqlite3_column_count(read);
  // Column 0 is the rowid, so the names start at 1.
  for (int i = 1; i < count; ++i) columns.push_back(sqlite3_column_name(read, i));
  while (sqlite3_step(read) == SQLITE_ROW) {
    std::vector<sqlite3_value*> row;
    // Duplicates keep the values alive after the read statement is finalized.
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
    // Parameter 1 is the rowid and the rest follow the column order of `names`.
    for (std::size_t i = 0; i < row.size(); ++i) sqlite3_bind_value(insert, static_cast<int>(i) + 1, row[i]);
    Check(db_, sqlite3_step(insert), "insert");
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Exec("COMMIT");
}

void SqlcipherFloor::WriteRows() {
  std::string sets;
  for (const std::string& column : columns_) sets += (sets.empty() ? "" : ", ") + Quoted(column) + " = ?";
  Exec("BEGIN");
  sqlite3_stmt* update = Prepare(db_, "UPDATE " + Quoted(table_) + " SET " + sets + " WHERE rowid = ?");
  for (const auto& row : rows_->values) {
    // Because row[0] is the rowid, row[i] binds SET parameter i and the rowid goes last; with 3
    // columns the row has 4 values, parameters 1 to 3 are columns, and 4 is the rowid.
    for (std::size_t i = 1; i < row.size(); ++i) sqlite3_bind_value(update, static_cast<int>(i), row[i]);
    sqlite3_bind_value(update, static_cast<int>(row.size()), row[0]);
    Check(db_, sqlite3_step(update), "update");
    sqlite3_reset(update);
  }
  sqlite3_finalize(update);
  Exec("COMMIT");
}

void SqlcipherFloor::ReadRows() { ReadTable(table_); }

void SqlcipherFloor::ReadTable(const std::string& table, const std::vector<std::string>& columns) {
  std::string names;
  for (const std::string& column : columns) names += (names.empty() ? "" : ", ") + Quoted(column);
  sqlite3_stmt* read =
      Prepare(db_, "SELECT " + (names.empty() ? std::string("*") : names) + " FROM " + Quoted(table) + " ORDER BY rowid");
  const int count = sqlite3_column_count(read);
  std::size_t bytes = 0, rows = 0;
  for (; sqlite3_step(read) == SQLITE_ROW; ++rows)
    for (int i = 0; i < count; ++i) {
      const auto* text = sqlite3_column_text(read, i);
      // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of
      // the text form.
      if (text) bytes += static_cast<std::size_t>(sqlite3_column_bytes(read, i));
    }
  sqlite3_finalize(read);
  // Rows that gave no text at all mean the read measured nothing.
  if (bytes == 0 && rows > 0) throw std::runtime_error("the floor read nothing of " + table);
}

void SqlcipherFloor::DeriveKey() const {
  // Opening without create and reading sqlite_master forces one key derivation on a connection
  // that is not locked by the floor's own file.
  sqlite3* db = OpenKeyed(KeyFile(), password_, settings_, false);
  const std::string tables = TextOf(db, "SELECT count(*) FROM sqlite_master");
  sqlite3_close(db);
  if (tables == "0") throw std::runtime_error("the floor's file is empty");
}

// The copied tables (the first one's rows are `rows_`), the rows whose values the program's file holds otherwise, and
// the statements that write them, kept prepared from run to run as the program keeps its own.
struct SqlcipherFloor::Changes {
  // `rows` points to `rows_` for the first table and to `owned` for tables added by CopyAlso.
  struct Copied {
    std::string table;
    Rows* rows;
    std::vector<std::string> columns;
    std::unique_ptr<Rows> owned;
  };
  struct Row {
    std::string table;
    const std::vector<sqlite3_value*>* copiedRow;  // its rowid first, as copied
    std::vector<std::size_t> columns;  // of the table's columns, those that change
    // `taken` and `copied` run parallel to `columns`: the program's current value and the copied
    // value.
    std::vector<sqlite3_value*> taken, copied;
  };
  std::vector<Copied> tables;
  std::vector<Row> rows;
  Rows taken;  // owns the values taken
  // Flips after each WriteChangedValues, so runs write the taken and the copied values by turns.
  bool turned = false;
  // Keyed by SQL text, so each distinct UPDATE or query is prepared only once.
  std::map<std::string, sqlite3_stmt*> prepared;
  ~Changes() {
    for (auto& [sql, stmt] : prepared) sqlite3_finalize(stmt);
  }
};

namespace {

// Types must match, so integer 1 and float 1.0 differ; text and blobs compare byte for byte.
bool SameValue(sqlite3_value* a, sqlite3_value* b) {
  const int type = sqlite3_value_type(a);
  if (type != sqlite3_value_type(b)) return false;
  switch (type) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT: return sqlite3_value_double(a) == sqlite3_value_double(b);
    default: {
      const int bytes = sqlite3_value_bytes(a);
      return bytes == sqlite3_value_bytes(b) &&
             std::memcmp(sqlite3_value_blob(a), sqlite3_value_blob(b), static_cast<std::size_t>(bytes)) == 0;
    }
  }
}

}  // namespace

SqlcipherFloor::Changes& SqlcipherFloor::ChangesOf() {
  if (!changes_) {
    changes_ = std::make_unique<Changes>();
    // The first table entry always refers to the constructor's table and its rows.
    changes_->tables.push_back({table_, rows_.get(), columns_, nullptr});
  }
  return *changes_;
}

void SqlcipherFloor::CopyAlso(const std::string& table) {
  // Called first so the constructor's table stays at index 0.
  ChangesOf();
  sqlite3* program = vb::dao::Session::FindOpen(source_)->Conn().Handle();
  Changes::Copied copied{table, nullptr, {}, std::make_unique<Rows>()};
  copied.rows = copied.owned.get();
  CopyRows(program, table, *copied.rows, copied.columns);
  sqlite3_stmt* indexes =
      Prepare(program, "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL");
  sqlite3_bind_text(indexes, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
  while (sqlite3_step(indexes) == SQLITE_ROW) Exec(reinterpret_cast<const char*>(sqlite3_column_text(indexes, 0)));
  sqlite3_finalize(indexes);
  changes_->tables.push_back(std::move(copied));
}

void SqlcipherFloor::TakeChangedValues() {
  ChangesOf();
  sqlite3* program = vb::dao::Session::FindOpen(source_)->Conn().Handle();
  changes_->rows.clear();
  for (const Changes::Copied& table : changes_->tables) {
    sqlite3_stmt* read = Prepare(program, "SELECT rowid, * FROM " + Quoted(table.table) + " ORDER BY rowid");
    // Rows are matched by position in rowid order, up to the shorter of the two tables.
    for (std::size_t r = 0; sqlite3_step(read) == SQLITE_ROW && r < table.rows->values.size(); ++r) {
      const std::vector<sqlite3_value*>& copied = table.rows->values[r];
      Changes::Row row{table.table, &copied, {}, {}, {}};
      for (std::size_t i = 1; i < copied.size(); ++i) {
        sqlite3_value* now = sqlite3_value_dup(sqlite3_column_value(read, static_cast<int>(i)));
        // Every duplicate, changed or not, is owned by `taken` so it is freed later.
        changes_->taken.values.push_back({now});
        if (SameValue(now, copied[i])) continue;
        // The index is i - 1 because copied[0] is the rowid.
        row.columns.push_back(i - 1);
        row.taken.push_back(now);
        row.copied.push_back(copied[i]);
      }
      if (!row.columns.empty()) changes_->rows.push_back(std::move(row));
    }
    sqlite3_finalize(read);
  }
}

void SqlcipherFloor::WriteChangedValues(const SplitRows& split) {
  Changes& changes = *changes_;
  const auto run = [&](const std::string& sql, const std::vector<sqlite3_value*>& values) {
    sqlite3_stmt*& stmt = changes.prepared[sql];
    if (!stmt) stmt = Prepare(db_, sql);
    for (std::size_t i = 0; i < values.size(); ++i) sqlite3_bind_value(stmt, static_cast<int>(i) + 1, values[i]);
    // Steps until the statement stops returning rows; the reset result then carries any step
    // error.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
    }
    Check(db_, sqlite3_reset(stmt), sql);
  };
  const auto columnsOf = [&](const std::string& table) -> const std::vector<std::string>& {
    for (const Changes::Copied& copied : changes.tables)
      if (copied.table == table) return copied.columns;
    throw std::runtime_error("no such table in the floor: " + table);
  };
  const auto update = [&](const Changes::Row& row, bool firstStep, bool splitRow) {
    const std::vector<std::string>& columns = columnsOf(row.table);
    std::string sets;
    std::vector<sqlite3_value*> values;
    for (std::size_t i = 0; i < row.columns.size(); ++i) {
      const std::string& name = columns[row.columns[i]];
      const bool first = std::find(split.first.begin(), split.first.end(), name) != split.first.end();
      // In a split row, only the columns on this step's side of `first` are written.
      if (splitRow && first != firstStep) continue;
      sets += (sets.empty() ? "" : ", ") + Quoted(name) + " = ?";
      // With `turned` false the taken values are written, and next time the copied ones, so every
      // run really changes the stored values.
      values.push_back(changes.turned ? row.copied[i] : row.taken[i]);
    }
    // A step with no columns runs no statement.
    if (sets.empty()) return;
    values.push_back((*row.copiedRow)[0]);
    run("UPDATE " + Quoted(row.table) + " SET " + sets + " WHERE rowid = ?", values);
  };
  Exec("BEGIN");
  for (const Changes::Row& row : changes.rows) {
    const bool splitRow = row.table == split.table;
    update(row, true, splitRow);
    if (!splitRow) continue;
    const std::vector<std::string>& columns = columnsOf(row.table);
    const auto key = std::find(columns.begin(), columns.end(), split.key);
    if (key == columns.end()) throw std::runtime_error("no such column in the floor: " + split.key);
    // The + 1 skips the rowid at the front of the copied row.
    sqlite3_value* keyValue = (*row.copiedRow)[static_cast<std::size_t>(key - columns.begin()) + 1];
    for (const std::string& query : split.queries) run(query, {keyValue});
    update(row, false, true);
  }
  Exec("COMMIT");
  changes.turned = !changes.turned;
}

}  // namespace vd::bench
