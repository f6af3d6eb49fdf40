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
  // holding a copy of its table `table`, rows included, without the program's field rules.
  SqlcipherFloor(const std::string& source, const std::string& path, const std::string& password,
                 const std::string& table);
  ~SqlcipherFloor();
  SqlcipherFloor(const SqlcipherFloor&) = delete;
  SqlcipherFloor& operator=(const SqlcipherFloor&) = delete;

  // Every value of every row written again, one UPDATE a row, in one transaction.
  void WriteRows();
  // Every value of every row read back as text.
  void ReadRows();
  // The same for another of the floor's tables (one of CopyAlso), of the named columns or all.
  void ReadTable(const std::string& table, const std::vector<std::string>& columns = {});
  // Opens a small file of the same settings afresh with the password and reads its first page: one key derivation.
  void DeriveKey() const;

  // A row of `table` written in two steps, as a save writes a player's totals: its changed columns among `first`, then
  // each of `queries` bound to the row's `key` value, then its other changed columns.
  struct SplitRows {
    std::string table;
    std::vector<std::string> first;
    std::vector<std::string> queries;
    std::string key;
  };
  // Another table of the program's file copied in beside the first, with its rows and indexes.
  void CopyAlso(const std::string& table);
  // Takes the values of the copied tables that the program's file now holds otherwise: what a save of that state
  // changes.
  void TakeChangedValues();
  // Writes the values taken, each row one UPDATE of only its changed columns (those of `split` in two), in one
  // transaction; every run turns the rows between the values taken and those copied, so each write changes them.
  void WriteChangedValues(const SplitRows& split);

private:
  void Exec(const std::string& sql) const;
  std::string KeyFile() const;
  void CopyTable(sqlite3* source, const std::string& table);
  struct Rows;
  void CopyRows(sqlite3* source, const std::string& table, Rows& rows, std::vector<std::string>& columns);

  sqlite3* db_ = nullptr;
  std::string path_;
  std::string password_;
  CipherSettings settings_;
  std::string table_;
  std::unique_ptr<Rows> rows_;  // the table's rows as read from the program's file
  std::vector<std::string> columns_;
  std::string source_;
  struct Changes;
  Changes& ChangesOf();
  std::unique_ptr<Changes> changes_;  // the tables of CopyAlso and the values taken
};

}  // namespace vd::bench
