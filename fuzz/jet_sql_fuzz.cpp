// The Jet SQL the database layer reads and the quoting of names and values: any statement text is read or refused
// with the layer's own error; any name quoted as a field name makes a column of exactly that name, or is refused
// when the table is made, and a query of that quoted name names that one column; a criterion on that column finds
// the record holding any value given to it, and any value without a NUL quoted into it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/oracle.h"
#include "fuzz/support/scratch_database.h"
#include "platform/dao/dao.h"
#include "platform/dao/jet_sql.h"
#include "platform/vb_error.h"

namespace {

using namespace vb::dao;
using vd::fuzz::Expect;

void ReadStatement(const std::string& sql) {
  try {
    ParseJet(sql);
  } catch (const vb::VbError&) {  // refused as the layer refuses what it cannot read
  }
}

// A table with the name as a field beside a decoy whose name differs by one character; undone at the end.
bool MadeTable(Database& db, const std::string& name) {
  try {
    db.Execute("CREATE TABLE [Quoted] ([Row] INTEGER, " + QuoteName(name) + " TEXT(255), " + QuoteName(name + "_") +
               " TEXT(255));");
    return true;
  } catch (const vb::VbError&) {  // a name no column may have, refused as it is made
    return false;
  }
}

void CheckQuoting(const std::string& name, const std::string& value) {
  Database& db = vd::fuzz::ScratchDatabase("Names.vdr");
  db.BeginTrans();
  if (MadeTable(db, name)) {
    db.Execute("INSERT INTO [Quoted] ([Row], " + QuoteName(name) + ", " + QuoteName(name + "_") + ") VALUES (1, ?, ?);",
               {vb::Variant(value), vb::Variant(std::string("decoy"))});
    Recordset column = db.OpenRecordset("SELECT " + QuoteName(name) + " FROM [Quoted];", dbOpenSnapshot);
    Expect(column.Fields().Count() == 1, "a quoted name selects one column");
    Expect(column.Fields(0).Name() == name, "a quoted name selects the column of that very name");
    Expect(column.Fields(0).Value().ToText() == value, "the column holds the value stored");
    Recordset found = db.OpenRecordset("Quoted", dbOpenDynaset);
    found.FindFirst(QuoteName(name) + " = ?", {vb::Variant(value)});
    Expect(!found.NoMatch(), "a value given to a criterion finds its record");
    // Quoted as a file's path is quoted into a statement: no SQL text holds a NUL, nor does a path.
    if (value.find('\0') == std::string::npos) {
      found.FindFirst(QuoteName(name) + " = " + QuoteString(value));
      Expect(!found.NoMatch(), "a quoted value in a criterion finds its record");
    }
  }
  db.Rollback();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = vd::fuzz::Bytes(data, size);
  ReadStatement(text);
  // The name from the text's first line, the value from all of it.
  CheckQuoting(text.substr(0, text.find('\n')), text);
  return 0;
}
