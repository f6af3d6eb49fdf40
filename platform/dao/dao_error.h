#pragma once
// The database layer's error: a Jet error number and its text, and the mapping of SQLite failures onto them.

#include <string>

#include "platform/vb_error.h"

struct sqlite3;

namespace vb::dao {

// The Jet and VB error numbers the system tells apart, and the others this layer raises.
namespace err {
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int ReservedError = 3000;
inline constexpr int InvalidArgument = 3001;
inline constexpr int TableExists = 3010;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int FileNotFound = 3024;
inline constexpr int NoTransaction = 3034;
inline constexpr int ReadOnly = 3027;
inline constexpr int NotValidPassword = 3031;
inline constexpr int FileInUse = 3045;
inline constexpr int DamagedDatabase = 3049;
inline constexpr int TooFewParameters = 3061;
inline constexpr int SyntaxError = 3075;
inline constexpr int InvalidName = 3125;
inline constexpr int TableNotFound = 3078;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int DuplicateField = 3191;
inline constexpr int DatabaseExists = 3204;
inline constexpr int NotSupported = 3251;
inline constexpr int ItemNotFound = 3265;
inline constexpr int FieldInIndex = 3280;
inline constexpr int ZeroLengthString = 3315;
inline constexpr int OpenedExclusively = 3356;
inline constexpr int IndexExists = 3375;
inline constexpr int ObjectInvalid = 3420;
inline constexpr int TrailingCharacters = 3142;
}  // namespace err

class DaoError : public vb::VbError {
public:
  DaoError(int number, const std::string& description, bool reading = false)
      : vb::VbError(number, description), Reading(reading) {}
  // The file itself could not be opened or read (its permissions, a failing disk), as opposed to written: what it
  // holds may well be whole.
  bool Reading;
};

// The standard text of an error number; `item` fills the name a few of them quote.
std::string Describe(int number, const std::string& item = {});

// Throws the DaoError for the failed SQLite call `rc` on `db`; `item` names the file or object involved.
[[noreturn]] void ThrowSqlite(int rc, sqlite3* db, const std::string& item = {});

[[noreturn]] inline void Throw(int number, const std::string& item = {}) {
  throw DaoError(number, Describe(number, item));
}

// As Throw, for a file that could not be opened or read.
[[noreturn]] inline void ThrowReading(int number, const std::string& item = {}) {
  throw DaoError(number, Describe(number, item), true);
}

}  // namespace vb::dao
