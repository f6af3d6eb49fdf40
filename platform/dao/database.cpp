/*
 * Database holds a shared Session and reaches it only through S(), which raises 3420 once the
 * session is gone or closed. Execute parses Jet SQL, then hands DROP COLUMN to the table
 * definitions, SELECT … INTO and INSERT INTO to CopyInto, and every other statement to the
 * connection of the file it reaches. Transactions are nested savepoints all named vb_trans,
 * counted in transDepth_. Close rolls back any still open, applies pending ordinal positions
 * through TableDefs().Refresh(), and closes the session even when that step fails.
 */
#include "platform/dao/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/dao/compact_copy.h"
#include "platform/dao/copy_into.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/jet_sql.h"
#include "platform/dao/schema.h"
#include "platform/dao/session.h"

namespace vb::dao {

namespace {
bool IsSelect(const std::string& sql) {
  // Compares the first six characters against "SELECT" ignoring case, so "select * from t" matches
  // and any shorter text does not.
  return sql.size() >= 6 && std::equal(sql.begin(), sql.begin() + 6, "SELECT", [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == b;
         });
}
}  // namespace

Database::Database() = default;
Database::Database(std::shared_ptr<Session> session) : s_(std::move(session)) {}
Database::Database(Database&&) noexcept = default;

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    try {
      // The database held before is closed and its errors swallowed. `other` is left empty with
      // depth 0, so its own destructor closes nothing.
      if (IsOpen()) Close();
    } catch (const DaoError&) {  // the file is let go all the same
    }
    s_ = std::move(other.s_);
    recordsAffected_ = other.recordsAffected_;
    transDepth_ = std::exchange(other.transDepth_, 0);
  }
  return *this;
}

Database::~Database() {
  try {
    if (IsOpen()) Close();
  } catch (const DaoError&) {  // a destructor cannot report; Close() can
  }
}

Session& Database::S() const {
  if (!s_ || !s_->IsOpen()) Throw(err::ObjectInvalid);
  return *s_;
}

const std::string& Database::Name() const { return S().Path(); }
bool Database::IsOpen() const { return s_ && s_->IsOpen(); }

void Database::Execute(const std::string& sql, const std::vector<vb::Variant>& params) {
  Session& session = S();
  const JetStatement statement = ParseJet(sql);
  switch (statement.kind) {
    case JetStatement::DropColumn:
      // The table is checked first so that a missing one raises 3078 with its name.
      if (!session.TableDefs().Contains(statement.table)) Throw(err::TableNotFound, statement.table);
      session.TableDefs()[statement.table].Fields().Delete(statement.column);
      recordsAffected_ = 0;
      return;
    case JetStatement::SelectInto:
    case JetStatement::InsertInto: recordsAffected_ = CopyInto(session, statement, params); return;
    case JetStatement::Plain: break;
  }
  // Execute runs actions only; a plain SELECT raises 3065 before anything runs.
  if (IsSelect(statement.sql)) Throw(3065);
  auto target = session.Reach(statement.sourceFile);
  target->Conn().Exec(statement.sql, params);
  // sqlite3_changes counts the rows written by the last statement on the connection that ran it.
  recordsAffected_ = sqlite3_changes(target->Conn().Handle());
}

Recordset Database::OpenRecordset(const std::string& source, RecordsetType type, const std::vector<vb::Variant>& params) {
  // S() is called only for its check, so a closed database raises 3420 before a Recordset is made.
  S();
  return Recordset(s_, source, type, params);
}

bool Database::AsRebuilt(const std::string& table, const std::string& index) {
  return vb::dao::AsRebuilt(S().Conn(), table, index);
}

TableDefsCollection& Database::TableDefs() { return S().TableDefs(); }

TableDef Database::CreateTableDef(const std::string& name) const { return TableDef(std::make_shared<TableData>(name)); }

void Database::NewPassword(const std::string& oldPassword, const std::string& newPassword) {
  S().NewPassword(oldPassword, newPassword);
}

// The file is left as Close would leave it for the open that follows.
void Database::HoldExclusively() {
  S().TableDefs().Refresh();
  S().HoldExclusively();
}

void Database::PutInPlace(const std::string& path) {
  S().TableDefs().Refresh();
  S().PutInPlace(path);
}

void Database::SetForeignPassword(const std::string& file, const std::string& password) {
  S().SetForeignPassword(file, password);
}

// Savepoints, unlike BEGIN, nest; the outermost one is the transaction.
void Database::BeginTrans() {
  // Each BeginTrans opens another savepoint of the same name. RELEASE and ROLLBACK TO act on the
  // most recent one, which gives one nesting level per call.
  S().Conn().Exec("SAVEPOINT vb_trans");
  ++transDepth_;
}

void Database::CommitTrans() {
  // The depth is checked before any SQL is sent, so an unmatched call raises 3034 without touching
  // the file.
  if (transDepth_ == 0) Throw(err::NoTransaction);
  S().Conn().Exec("RELEASE vb_trans");
  --transDepth_;
}

void Database::Rollback() {
  if (transDepth_ == 0) Throw(err::NoTransaction);
  // ROLLBACK TO undoes the changes but leaves the savepoint open, so the RELEASE that follows ends
  // this level.
  S().Conn().Exec("ROLLBACK TO vb_trans; RELEASE vb_trans");
  --transDepth_;
}

void Database::CompactCopy(const std::string& destination) {
  ExportCompactCopy(S().Conn(), destination, false);
}

void Database::Close() {
  Session& session = S();
  if (transDepth_ > 0) {
    // The depth is cleared first, and a plain ROLLBACK ends every open level at once. Its result
    // is ignored.
    transDepth_ = 0;
    sqlite3_exec(session.Conn().Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  try {
    session.TableDefs().Refresh();
  } catch (const DaoError&) {
    // When applying pending ordinal positions fails, the session is still closed and the error
    // passed on.
    session.Close();
    throw;
  }
  session.Close();
}

void Database::FailRebuildStatement(int number) { S().FailRebuildStatement(number); }

}  // namespace vb::dao
