/*
 * Wraps SQLite's default file layer in a pass-through layer that hands every call to the real one,
 * except writes to one chosen file, which fail with SQLITE_FULL once they would end past a byte
 * limit. The constructor records the real layer, the canonical path and the limit in the single
 * file-scope `state`, fills the single `vfs` and registers it as the default; the destructor
 * unregisters it and clears `state`. SQLite allocates each open file with room for a `File` header
 * followed by the real layer's own file struct, which `Open` hands to the real layer and which
 * every method then forwards to.
 */
#include "full_disk.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

namespace vb::test {

using namespace vb::dao;

namespace {

// Read by every callback; one instance serves all connections, so two FullDisk objects alive at
// once would share it.
struct State {
  sqlite3_vfs* real = nullptr;
  std::string path;
  sqlite3_int64 room = 0;
};
State state;
sqlite3_vfs vfs;

// Our part of an open file, followed by the real file layer's part.
struct File {
  sqlite3_file base;
  bool watched;
  // `this + 1` is the first byte after the header, the space the constructor reserves by adding
  // the real layer's `szOsFile` to `sizeof(File)`.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Of(f)->Real(); }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  // Checks the end of the write, not its start: with `room` 4096, 1024 bytes at offset 3584 end at
  // 4608 and fail without writing; a write ending exactly at 4096 passes. Journals and other
  // unwatched files are never limited.
  if (Of(f)->watched && offset + amount > state.room) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

// Version 1: no shared memory and no memory mapping, which the layer's files never use.
sqlite3_io_methods Methods() {
  sqlite3_io_methods m{};
  m.iVersion = 1;
  m.xClose = Close;
  m.xRead = Read;
  m.xWrite = Write;
  m.xTruncate = Truncate;
  m.xSync = Sync;
  m.xFileSize = FileSize;
  m.xLock = Lock;
  m.xUnlock = Unlock;
  m.xCheckReservedLock = CheckReservedLock;
  m.xFileControl = FileControl;
  m.xSectorSize = SectorSize;
  m.xDeviceCharacteristics = DeviceCharacteristics;
  return m;
}
const sqlite3_io_methods methods = Methods();

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  // Cleared first so that, if the real open fails, SQLite finds no methods and calls no close on
  // this layer.
  file->base.pMethods = nullptr;
  // Exact string match against the canonical path stored by the constructor; a null name, as
  // SQLite passes for temporary files, never matches.
  file->watched = name && state.path == name;
  const int rc = state.real->xOpen(state.real, name, file->Real(), flags, outFlags);
  // Methods are installed only when the real layer set its own, so a failed real open leaves
  // nothing to close.
  if (file->Real()->pMethods) file->base.pMethods = &methods;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return state.real->xDelete(state.real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return state.real->xAccess(state.real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return state.real->xFullPathname(state.real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return state.real->xRandomness(state.real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return state.real->xSleep(state.real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return state.real->xCurrentTime(state.real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return state.real->xGetLastError(state.real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return state.real->xCurrentTimeInt64(state.real, out); }

}  // namespace

FullDisk::FullDisk(const std::string& path, long long room) {
  state.real = sqlite3_vfs_find(nullptr);
  state.path = std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string();
  state.room = room;
  vfs = sqlite3_vfs{};
  // Version 2 carries `xCurrentTimeInt64`; the version 3 system-call hooks are left unset.
  vfs.iVersion = 2;
  vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
  vfs.mxPathname = state.real->mxPathname;
  vfs.zName = "dao_test_full_disk";
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // Registered as the default, so connections that name no layer go through this one.
  sqlite3_vfs_register(&vfs, 1);
}

FullDisk::~FullDisk() {
  sqlite3_vfs_unregister(&vfs);
  // Empties the path, so a later layer watches nothing until a new FullDisk sets it.
  state = State{};
}

}  // namespace vb::test
