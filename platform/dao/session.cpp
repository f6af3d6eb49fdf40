#include "platform/dao/session.h"

#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "platform/dao/dao_error.h"
#include "platform/dao/empty_file.h"
#include "platform/dao/raw_key.h"
#include "platform/files/durable_replace.h"

namespace vb::dao {

namespace fs = std::filesystem;

namespace {

// A shared connection waits this long for another's write to end before it fails with 3045.
constexpr int SharedBusyMilliseconds = 1000;

std::mutex registryMutex;
std::multimap<std::string, std::weak_ptr<Session>>& Registry() {
  static std::multimap<std::string, std::weak_ptr<Session>> registry;
  return registry;
}

void CheckReadable(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) Throw(err::FileNotFound, path);
  if (::access(path.c_str(), R_OK) != 0) ThrowReading(err::PermissionDenied);
}

}  // namespace

std::string CanonicalPath(const std::string& path) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path : canonical.string();
}

Session::Session(std::string path) : path_(std::move(path)) {}

Session::~Session() = default;

std::shared_ptr<Session> Session::Create(const std::string& path) {
  MakeEmptyFile(path);  // an empty file is an empty database
  auto session = std::shared_ptr<Session>(new Session(CanonicalPath(path)));
  session->lock_ = std::make_unique<FileLock>(path, true);
  session->connection_ = std::make_unique<Connection>(path, false, false);
  session->keyPending_ = true;
  session->created_ = true;
  session->Register();
  return session;
}

std::shared_ptr<Session> Session::Open(const std::string& path, bool exclusive, bool readOnly,
                                       const std::string& password) {
  CheckReadable(path);
  if (!readOnly && ::access(path.c_str(), W_OK) != 0) Throw(err::PermissionDenied);
  std::error_code ec;
  if (fs::file_size(path, ec) == 0 && !ec) Throw(err::NotValidPassword);  // SQLite would take it as a new database
  auto session = std::shared_ptr<Session>(new Session(CanonicalPath(path)));
  session->lock_ = std::make_unique<FileLock>(path, exclusive);
  session->connection_ = std::make_unique<Connection>(path, false, readOnly);
  if (!exclusive) session->connection_->SetBusyTimeout(SharedBusyMilliseconds);
  session->password_ = password;
  session->connection_->Key(password);
  session->TakeLock(exclusive, readOnly);
  session->Register();
  return session;
}

void Session::TakeLock(bool exclusive, bool readOnly) {
  try {
    if (exclusive) connection_->Exec("PRAGMA locking_mode = EXCLUSIVE");
    connection_->Scalar("SELECT count(*) FROM sqlite_master");  // reads the first page: proves the key
    // The exclusive lock is taken now and kept until close, not at the first write.
    if (exclusive && !readOnly) connection_->Exec("BEGIN EXCLUSIVE; COMMIT");
  } catch (const DaoError& e) {
    if (e.Number != err::FileInUse) throw;
    Throw(exclusive ? err::FileInUse : err::OpenedExclusively, path_);
  }
}

void Session::Register() {
  std::lock_guard lock(registryMutex);
  auto& registry = Registry();
  // A session put in place is known by its new path alone.
  for (auto it = registry.begin(); it != registry.end();) {
    const auto session = it->second.lock();
    it = !session || session.get() == this ? registry.erase(it) : std::next(it);
  }
  registry.emplace(path_, weak_from_this());
}

std::shared_ptr<Session> Session::FindOpen(const std::string& path) {
  std::lock_guard lock(registryMutex);
  const auto range = Registry().equal_range(CanonicalPath(path));
  for (auto it = range.first; it != range.second; ++it)
    if (auto session = it->second.lock(); session && session->IsOpen()) return session;
  return nullptr;
}

Connection& Session::Conn() {
  if (!connection_) Throw(err::ObjectInvalid);
  if (keyPending_) {
    keyPending_ = false;
    if (!password_.empty()) rawKey_ = NewRawKey(ReportedCipher(*connection_), password_);
    connection_->Key(MadeKey());
  }
  return *connection_;
}

// A new file still empty gets its first page now, so that it opens as a database later.
void Session::Close() {
  if (connection_ && created_) {
    try {
      if (Conn().Scalar("PRAGMA page_count").ToInteger() == 0) Conn().Exec("PRAGMA user_version = 0");
    } catch (const DaoError&) {  // the file stays empty; opening it will say so
    }
  }
  connection_.reset();
  lock_.reset();
}

void Session::NewPassword(const std::string& oldPassword, const std::string& newPassword) {
  if (oldPassword != password_) Throw(err::NotValidPassword);
  if (!IsOpen()) Throw(err::ObjectInvalid);
  if (!keyPending_) {
    // SQLCipher re-keys an encrypted file; a plain file cannot take a key in place.
    if (password_.empty() && !newPassword.empty()) Throw(err::InvalidArgument);
    Conn().Rekey(newPassword);
    rawKey_.clear();
  }
  password_ = newPassword;
}

const std::string& Session::MadeKey() const { return rawKey_.empty() ? password_ : rawKey_; }

void Session::HoldExclusively() {
  Conn();  // a key still pending is applied first
  TakeLock(true, false);
}

void Session::PutInPlace(const std::string& path) {
  if (!created_) Throw(err::InvalidArgument);
  const std::string made = Conn().Path();
  connection_.reset();
  lock_.reset();
  try {
    vb::PutInPlace(made, path);
    lock_ = std::make_unique<FileLock>(path, true);
    connection_ = std::make_unique<Connection>(path, false, false);
    connection_->Key(MadeKey());
    path_ = CanonicalPath(path);
    TakeLock(true, false);
  } catch (...) {
    connection_.reset();
    lock_.reset();
    throw;
  }
  Register();
}

void Session::SetForeignPassword(const std::string& file, const std::string& password) {
  foreignPasswords_[CanonicalPath(file)] = password;
}

std::shared_ptr<Session> Session::Reach(const std::string& file) {
  if (file.empty() || CanonicalPath(file) == path_) return shared_from_this();
  if (auto open = FindOpen(file)) return open;
  const auto known = foreignPasswords_.find(CanonicalPath(file));
  return Open(file, false, false, known == foreignPasswords_.end() ? password_ : known->second);
}

StatementHook Session::RebuildHook() {
  return [this](int number) {
    if (failRebuildAt_ == 0 || number != failRebuildAt_) return;
    failRebuildAt_ = 0;
    Throw(err::PathFileAccess, path_);
  };
}

}  // namespace vb::dao
