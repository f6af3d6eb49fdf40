#pragma once
// One open database file: its connection, password, lock and table definitions, known to the whole process by path.

#include <map>
#include <memory>
#include <string>

#include "platform/dao/connection.h"
#include "platform/dao/file_lock.h"
#include "platform/dao/schema.h"
#include "platform/dao/table_def.h"

namespace vb::dao {

std::string CanonicalPath(const std::string& path);

class Session : public std::enable_shared_from_this<Session> {
public:
  // A new empty file, keyed at its first use so that a password set first still encrypts it.
  static std::shared_ptr<Session> Create(const std::string& path);
  // Keys the file and reads it at once: a wrong password or a file that is no database (an empty one too) fails
  // here (3031). The file is held, exclusively or shared, until Close.
  static std::shared_ptr<Session> Open(const std::string& path, bool exclusive, bool readOnly,
                                       const std::string& password);
  // An open session of this process on the file, or null.
  static std::shared_ptr<Session> FindOpen(const std::string& path);

  ~Session();
  Connection& Conn();  // 3420 once closed
  bool IsOpen() const { return connection_ != nullptr; }
  void Close();
  const std::string& Path() const { return path_; }

  void NewPassword(const std::string& oldPassword, const std::string& newPassword);
  // The locks an exclusive Open takes, on the key this session already has.
  void HoldExclusively();
  // A file this session made, finished, takes `path`'s name for good (platform/files/durable_replace.h) and is held
  // there as an exclusive Open holds it, on the key it was made with. When the move fails the session is closed
  // and the made file left for the caller.
  void PutInPlace(const std::string& path);
  void SetForeignPassword(const std::string& file, const std::string& password);
  // The session that holds `file` (this one when it names this file), opening it for the call when none does.
  std::shared_ptr<Session> Reach(const std::string& file);

  TableDefsCollection& TableDefs() { return tableDefs_; }
  void FailRebuildStatement(int number) { failRebuildAt_ = number; }
  StatementHook RebuildHook();

private:
  explicit Session(std::string path);
  void Register();
  void TakeLock(bool exclusive, bool readOnly);
  const std::string& MadeKey() const;  // what a file this session made is keyed with

  std::unique_ptr<FileLock> lock_;  // declared first: it goes after the connection
  std::unique_ptr<Connection> connection_;
  std::string path_;
  std::string password_;
  std::string rawKey_;  // the raw key a made file was keyed with, while its password's key is that; "" for none
  bool keyPending_ = false;
  bool created_ = false;
  std::map<std::string, std::string> foreignPasswords_;
  int failRebuildAt_ = 0;
  TableDefsCollection tableDefs_{*this};
};

}  // namespace vb::dao
