#pragma once
// Straight SQLCipher through the sqlite3 API, with the cipher settings, page size, locking and password of a file
// the program holds open: the floor a database job of the program is measured against.

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace vd::bench {

// What a file is encrypted with, as its open connection reports it.
struct CipherSettings {
  std::string cipher;
  int kdfIterations = 0;
  int pageSize = 0;
  bool hmac = true;
};

CipherSettings SettingsOf(sqlite3* db);

class SqlcipherFloor {
public:
  // A new file `path` keyed with `password` and the settings of the program's file `source` (open in this process),
  // holding a copy of its table `table`, rows included, without the program's rule triggers.
  SqlcipherFloor(const std::string& source, const std::string& path, const std::string& password,
                 const std::string& table);
  ~SqlcipherFloor();
  SqlcipherFloor(const SqlcipherFloor&) = delete;
  SqlcipherFloor& operator=(const SqlcipherFloor&) = delete;

  // Every value of every row written again, one UPDATE a row, in one transaction.
  void WriteRows();
  // Every value of every row read back as text.
  void ReadRows();
  // A further table of the program's file `source` copied in, rows included, for a job that reads it too.
  void AddTable(const std::string& source, const std::string& table);
  // Every value of every row of one of the floor's tables read back as text.
  void ReadTable(const std::string& table);
  // Opens a small file of the same settings afresh with the password and reads its first page: one key derivation.
  void DeriveKey() const;

private:
  void Exec(const std::string& sql) const;
  std::string KeyFile() const;
  void CopyTable(sqlite3* source, const std::string& table);
  struct Rows;
  std::vector<std::string> CopyRows(sqlite3* source, const std::string& table, Rows& rows) const;

  sqlite3* db_ = nullptr;
  std::string path_;
  std::string password_;
  CipherSettings settings_;
  std::string table_;
  std::unique_ptr<Rows> rows_;  // the table's rows as read from the program's file
  std::vector<std::string> columns_;
};

}  // namespace vd::bench
