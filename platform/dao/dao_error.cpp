/*
 * Turns SQLite failures into Jet error numbers and texts. ThrowSqlite takes the connection's
 * message, or the code's standard text when there is no connection. For a plain SQLITE_ERROR it
 * first looks for an inner code whose standard text the message repeats, then picks a number from
 * the primary code. Constraint failures are read for the "dao:" field-rule form, and the remaining
 * codes are matched against known message patterns. Describe builds the text from the number, and
 * the thrown DaoError is marked as reading when the extended code is a read-side I/O failure.
 */
#include "platform/dao/dao_error.h"

#include <sqlite3.h>

#include <map>
#include <string_view>

namespace vb::dao {

namespace {

// "%s" stands for the item the message names.
const std::map<int, std::string>& Texts() {
  // A number missing from this map is still described, with Describe's generic application-defined
  // text.
  static const std::map<int, std::string> texts = {
      {err::Overflow, "Overflow"},
      {7, "Out of memory"},
      {err::TypeMismatch, "Type mismatch"},
      {err::DiskFull, "Disk full"},
      {err::PermissionDenied, "Permission denied"},
      {err::PathFileAccess, "Path/File access error"},
      {err::ReservedError, "Reserved error (%s); there is no message for this error."},
      {err::InvalidArgument, "Invalid argument."},
      {err::TableExists, "Table '%s' already exists."},
      {err::UpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit."},
      {err::NoCurrentRecord, "No current record."},
      {3022, "The changes you requested to the table were not successful because they would create duplicate values in the index."},
      {err::FileNotFound, "Couldn't find file '%s'."},
      {err::NoTransaction, "You tried to commit or rollback a transaction without first beginning a transaction."},
      {err::ReadOnly, "Cannot update.  Database or object is read-only."},
      {err::NotValidPassword, "Not a valid password."},
      {err::FileInUse, "Couldn't use '%s'; file already in use."},
      {err::DamagedDatabase, "Couldn't open database '%s'. It may not be a database that your application "
                             "recognizes, or the file may be corrupt."},
      {err::TooFewParameters, "Too few parameters. Expected 1. (%s)"},
      {err::SyntaxError, "Syntax error in query expression '%s'."},
      {err::InvalidName, "'%s' isn't a valid name. Make sure that it doesn't include invalid characters or "
                         "punctuation and that it isn't too long."},
      {3127, "The INSERT INTO statement contains an unknown field name or a wrong number of values."},
      {3142, "Characters found after end of SQL statement."},
      {3420, "Object invalid or no longer set."},
      {err::TableNotFound, "The database engine cannot find the input table or query '%s'.  Make sure it exists and that its name is spelled correctly."},
      {3065, "Cannot execute a select query."},
      {3167, "Record is deleted."},
      {err::FieldTooSmall, "The field is too small to accept the amount of data you attempted to add.  Try inserting or pasting less data."},
      {err::DuplicateField, "Cannot define field more than once."},
      {err::DatabaseExists, "Database already exists."},
      {err::NotSupported, "Operation is not supported for this type of object."},
      {3264, "No field defined--cannot append TableDef or Index."},
      {err::ItemNotFound, "Item not found in this collection."},
      {err::FieldInIndex, "Can't delete a field that is part of an index or is needed by the system."},
      {err::ZeroLengthString, "Field '%s' cannot be a zero-length string."},
      {err::OpenedExclusively, "You attempted to open a database that is already opened exclusively by another user.  Try again when the database is available. (%s)"},
      {err::IndexExists, "Table already has an index named '%s'."},
  };
  return texts;
}

// rfind starting at position 0 can only match at the start, so this is a prefix test.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A broken field rule says "dao:<number>:<field>": as a trigger's message, or as the name of the CHECK that failed.
bool FromFieldRule(const std::string& msg, int& number, std::string& item) {
  constexpr std::string_view Check = "CHECK constraint failed: ";
  // The "CHECK constraint failed: " prefix is optional because a trigger's message arrives bare.
  // "CHECK constraint failed: dao:3315:Name" gives number 3315 and item "Name".
  const std::size_t start = StartsWith(msg, Check.data()) ? Check.size() : 0;
  if (msg.compare(start, 4, "dao:") != 0) return false;
  // The first colon after "dao:" ends the number, so the item may itself contain colons.
  const auto colon = msg.find(':', start + 4);
  if (colon == std::string::npos) return false;
  number = std::stoi(msg.substr(start + 4, colon - start - 4));
  item = msg.substr(colon + 1);
  return true;
}

// Finds the item between a known prefix and suffix: "table Orders already exists" gives 3010 and
// "Orders". When no pattern fits, the whole message becomes the item, with 3075 if it mentions a
// syntax error and 3000 otherwise.
int FromErrorText(const std::string& msg, std::string& item) {
  struct Pattern {
    const char* prefix;
    const char* suffix;
    int number;
  };
  static const Pattern patterns[] = {
      {"no such table: ", "", err::TableNotFound},        {"no such column: ", "", err::TooFewParameters},
      {"table ", " already exists", err::TableExists},     {"index ", " already exists", err::IndexExists},
      {"duplicate column name: ", "", err::DuplicateField},
  };
  for (const Pattern& p : patterns) {
    const std::string prefix = p.prefix, suffix = p.suffix;
    // The length test keeps the suffix comparison and the substring below within the message.
    if (!StartsWith(msg, p.prefix) || msg.size() < prefix.size() + suffix.size() ||
        msg.compare(msg.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    item = msg.substr(prefix.size(), msg.size() - prefix.size() - suffix.size());
    return p.number;
  }
  item = msg;
  return msg.find("syntax error") != std::string::npos ? err::SyntaxError : err::ReservedError;
}

// A failure passed on as a plain error with the standard text of the inner one's code, as sqlcipher_export does:
// that inner code, else `rc` itself.
int InnerCode(int rc, const std::string& msg) {
  // Only the primary code SQLITE_ERROR is looked through. A failure reported as SQLITE_ERROR with
  // the message sqlite3_errstr(SQLITE_FULL) becomes SQLITE_FULL, and so error 61, Disk full.
  if ((rc & 0xff) != SQLITE_ERROR) return rc;
  for (const int code : {SQLITE_FULL, SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_IOERR, SQLITE_CANTOPEN, SQLITE_BUSY,
                         SQLITE_LOCKED, SQLITE_READONLY, SQLITE_PERM, SQLITE_NOMEM})
    if (msg == sqlite3_errstr(code)) return code;
  return rc;
}

// The failures of the file layer that come from reading the file, not from writing it.
bool ReadFailure(int rc) {
  // These are extended codes compared whole, so the result depends on ThrowSqlite passing the
  // original `rc` rather than the inner code.
  return rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ || rc == SQLITE_IOERR_FSTAT;
}

}  // namespace

// Only the first "%s" is replaced. An empty item leaves nothing in its place, and an unknown
// number gets the generic text.
std::string Describe(int number, const std::string& item) {
  const auto it = Texts().find(number);
  std::string text = it == Texts().end() ? "Application-defined or object-defined error" : it->second;
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, item);
  return text;
}

void ThrowSqlite(int rc, sqlite3* db, const std::string& item) {
  const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  std::string named = item;
  int number = err::ReservedError;
  // The low byte is the primary code. SQLITE_ERROR and any code not listed fall to the message
  // patterns.
  switch (InnerCode(rc, msg) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: number = err::FileInUse; break;
    case SQLITE_NOTADB: number = err::NotValidPassword; break;
    case SQLITE_CORRUPT: number = err::DamagedDatabase; break;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: number = err::PathFileAccess; break;
    case SQLITE_FULL: number = err::DiskFull; break;
    case SQLITE_READONLY: number = err::ReadOnly; break;
    case SQLITE_PERM:
    case SQLITE_AUTH: number = err::PermissionDenied; break;
    case SQLITE_NOMEM: number = 7; break;
    case SQLITE_CONSTRAINT:
      // A constraint failure outside the field-rule form is taken as a duplicate in an index,
      // 3022, and keeps the caller's item.
      if (!FromFieldRule(msg, number, named)) number = 3022;
      break;
    default: number = FromErrorText(msg, named); break;
  }
  // The reading flag looks at the original extended `rc`, not at the inner code found from the
  // message.
  throw DaoError(number, Describe(number, named), ReadFailure(rc));
}

}  // namespace vb::dao
