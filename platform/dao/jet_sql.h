#pragma once
// Reads the Jet SQL the system writes and turns it into SQLite, telling apart the forms the layer carries out itself.

#include <string>
#include <vector>

namespace vb::dao {

// The collation every connection defines: text in the general sort order, as StrComp compares it. Statements the
// layer renders compare and sort text by it; the file's own schema never names it, so other clients read the file.
inline constexpr const char* TextCollation = "dao_general";

struct JetStatement {
  enum Kind { Plain, SelectInto, InsertInto, DropColumn };
  Kind kind = Plain;
  std::string sql;         // SQLite: the whole statement, or the SELECT (or VALUES) that feeds an INTO
  std::string table;       // INTO target, or the table of DROP COLUMN
  std::string column;      // DROP COLUMN
  std::string targetFile;  // INTO … IN 'file'
  std::string sourceFile;  // FROM … IN 'file'
  std::vector<std::string> columns;  // INSERT INTO t (columns)
  std::string baseTable;   // the one table a plain SELECT reads, when it can be updated through
};

// Throws DaoError 3075 on what it cannot read; any text after a closing ";" is refused. A SELECT, UPDATE, DELETE
// or INSERT compares (=, <>, <, >, <=, >=) and orders (ORDER BY) text by TextCollation.
JetStatement ParseJet(const std::string& sql);

// The name SQLite knows the Jet index `index` of `table` by.
std::string IndexName(const std::string& table, const std::string& index);

}  // namespace vb::dao
