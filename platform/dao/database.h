#pragma once
// An open database: Jet SQL statements, recordsets, table definitions and the password.

#include <memory>
#include <string>
#include <vector>

#include "platform/dao/recordset.h"
#include "platform/dao/table_def.h"
#include "platform/variant.h"

namespace vb::dao {

class Session;

class Database {
public:
  Database();
  explicit Database(std::shared_ptr<Session> session);
  ~Database();  // closes
  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;  // closes the database it held

  const std::string& Name() const;  // the file's full path
  bool IsOpen() const;

  // Runs one Jet SQL statement; names and values reach it as "?" parameters or through QuoteName.
  // "… INTO t IN 'file'" and "… FROM t IN 'file'" reach another file: through its open Database when this
  // program holds one, else opened for the statement with SetForeignPassword's password (default: this one's).
  void Execute(const std::string& sql, const std::vector<vb::Variant>& params = {});
  int RecordsAffected() const { return recordsAffected_; }
  // A table's name or a SELECT.
  Recordset OpenRecordset(const std::string& source, RecordsetType type = dbOpenDynaset,
                          const std::vector<vb::Variant>& params = {});

  // Whether the table is as a rebuild through a copy leaves it: its records numbered 1, 2, 3... in record order, as
  // SELECT … INTO numbers them, `index` its one index, and no trigger on it (its rules in checks). 3078 for no table.
  bool AsRebuilt(const std::string& table, const std::string& index);

  TableDefsCollection& TableDefs();
  TableDef CreateTableDef(const std::string& name) const;

  // All or nothing for a sequence of statements and table changes; they nest. Close rolls back what is open.
  // CommitTrans and Rollback without a BeginTrans raise 3034.
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  int TransactionDepth() const { return transDepth_; }

  void NewPassword(const std::string& oldPassword, const std::string& newPassword);
  void SetForeignPassword(const std::string& file, const std::string& password);
  // A compacted copy of this database in a new file, with its encryption and key, as CompactDatabase makes it of a
  // closed file but without deriving the key again; 3204 when `destination` exists.
  void CompactCopy(const std::string& destination);
  // A file this program made, its pending ordinal positions applied as Close applies them, and held from now on
  // as an exclusive OpenDatabase holds it, without keying it again.
  void HoldExclusively();
  // A file this program made under a work name, finished: its pending ordinal positions applied, it takes `path`'s
  // name for good, replacing a file there, and is held there from now on as HoldExclusively holds it, without
  // keying it again. When the move fails the database is closed and the made file left where it was.
  void PutInPlace(const std::string& path);
  // Applies pending ordinal positions, then lets the file go.
  void Close();

  // For tests: the rebuild that follows fails at its statement `number` (from 1), as if SQLite had failed.
  void FailRebuildStatement(int number);

private:
  Session& S() const;
  std::shared_ptr<Session> s_;
  int recordsAffected_ = 0;
  int transDepth_ = 0;
};

}  // namespace vb::dao
