/*
 * Holds a recordset's rows in memory and writes its edits back to its table by row number. The
 * constructor reads every row once, putting the row number first when the rows can be updated, and
 * matches each column to the table's field definitions. Moves walk `rows`, skipping rows marked
 * deleted instead of removing them, so indexes stay put. AddNew or Edit fills `buffer` and
 * SetValue marks `dirty`; Update writes only dirty stored columns and reads the row back unless
 * the table's write mark shows nothing else touched it. Finds ask SQLite for matching row numbers,
 * then search `rows` in one direction.
 */
#include "platform/dao/recordset.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/dao/dao_error.h"
#include "platform/dao/field_cache.h"
#include "platform/dao/jet_sql.h"
#include "platform/dao/name_fold.h"
#include "platform/dao/schema.h"
#include "platform/dao/session.h"
#include "platform/dao/sql_quote.h"
#include "platform/dao/table_writes.h"

namespace vb::dao {

// Everything one open recordset knows. Recordset owns it; RecordsetFields and RecordsetField reach
// it by reference.
struct RecordsetState {
  struct Row {
    // The table's row number, read as column 0; it stays 0 when the rows were read without a
    // table.
    std::int64_t rowid = 0;
    std::vector<vb::Variant> values;
    // A deleted row stays in place so that other rows keep their indexes; moves skip it.
    bool deleted = false;
  };

  std::shared_ptr<Session> session;
  std::string table;  // the table edits go to; "" when the recordset cannot be updated
  std::string key;    // the name of the table's row number (RecordKey)
  std::vector<FieldDefinition> columns;
  std::vector<bool> stored;  // the column is a field of `table`
  std::map<std::string, int> byName;  // lower-case name -> column
  std::vector<Row> rows;
  int deletedRows = 0;  // while none is, a row's absolute position is its index
  int pos = 0;  // -1 before the first row, rows.size() after the last
  int editMode = dbEditNone;
  // The values of AddNew or Edit, one per column; Value reads them only while editMode is not
  // dbEditNone.
  std::vector<vb::Variant> buffer;
  // Columns set since AddNew or Edit; Update writes only these, and only those that are stored.
  std::vector<bool> dirty;
  // Set by each Find; moves leave it as it is.
  bool noMatch = false;
  std::vector<std::string> declared;  // each column's declared type
  bool ownTypes = false;  // every stored column is of a type this layer declares, which stores a value as set
  std::string writesKey;  // `table` as the connection counts its writes
  std::optional<WriteMark> knownAt;  // the table's mark when `rows` last held what it holds
  std::string reread;  // the statement that reads a row back, made at its first use

  Connection& Conn() const { return session->Conn(); }
  // In range, whether or not that row is deleted.
  bool OnRecord() const { return pos >= 0 && pos < static_cast<int>(rows.size()); }
  const Row& Current() const {
    if (!OnRecord()) Throw(err::NoCurrentRecord);
    // Delete leaves pos on the row it removed, so reading the row after that gives 3167.
    if (rows[static_cast<std::size_t>(pos)].deleted) Throw(3167, "");
    return rows[static_cast<std::size_t>(pos)];
  }
  // The first undeleted index from `from`, stepping by `step`; running off the end gives
  // rows.size() going forward and -1 going back. For example, with 3 rows of which 0 and 1 are
  // deleted, Live(0, 1) is 2 and Live(1, -1) is -1.
  int Live(int from, int step) const {
    for (int i = from; i >= 0 && i < static_cast<int>(rows.size()); i += step)
      if (!rows[static_cast<std::size_t>(i)].deleted) return i;
    return step > 0 ? static_cast<int>(rows.size()) : -1;
  }
  bool Empty() const { return Live(0, 1) == static_cast<int>(rows.size()); }
  // Does nothing on a row already marked, so deletedRows counts each row once.
  void MarkDeleted(Row& row) {
    if (row.deleted) return;
    row.deleted = true;
    ++deletedRows;
  }
  void MoveTo(int index) {
    editMode = dbEditNone;  // a move drops an unfinished edit, as Jet does
    pos = index;
  }
  void RequireUpdatable() const {
    if (table.empty()) Throw(err::ReadOnly);
  }
  std::vector<Row> Read(const std::string& sql, const std::vector<vb::Variant>& params, bool withRowid);
  bool RereadRow(Row& row);  // false when the record is gone
  WriteMark Mark() const { return Conn().Writes().Mark(writesKey); }
  // After this recordset's own write, begun at the table's mark `before`: true when nothing else has written to the
  // table since the rows were read and the write changed the one row, so they still hold the table.
  bool KeepsRows(const WriteMark& before, bool wrote);
  // 3167 for the current record when a statement deleted it meanwhile.
  [[noreturn]] void Deleted() {
    MarkDeleted(rows[static_cast<std::size_t>(pos)]);
    Throw(3167, "");
  }
};

namespace {

// SELECT as the first word, not the start of a table's name such as "Selections".
bool IsQuery(const std::string& source) {
  // For example, "  SELECT*" counts as a query because '*' is no word character, while
  // "Selections" fails on 'i'. A byte of 0x80 or more after the word also fails, as it may
  // continue a name.
  const auto start = source.find_first_not_of(" \t\r\n");
  if (start == std::string::npos || FoldName(source.substr(start, 6)) != "select") return false;
  const auto next = static_cast<unsigned char>(start + 6 < source.size() ? source[start + 6] : ' ');
  return !std::isalnum(next) && next != '_' && next < 0x80;
}

// The quoted names of the columns that are fields of the table, in column order; RereadRow relies
// on that order.
std::string StoredColumns(const RecordsetState& s) {
  std::string list;
  for (std::size_t i = 0; i < s.columns.size(); ++i)
    if (s.stored[i]) list += (list.empty() ? "" : ", ") + QuoteIdent(s.columns[i].Name);
  return list;
}

}  // namespace

// Runs `sql` with `params` and returns every row. With `withRowid`, column 0 is the row number and
// the values follow it.
std::vector<RecordsetState::Row> RecordsetState::Read(const std::string& sql, const std::vector<vb::Variant>& params,
                                                       bool withRowid) {
  Statement statement(Conn(), sql);
  statement.BindAll(params);
  const int first = withRowid ? 1 : 0;
  // The columns after the first step: a statement kept prepared is prepared again there when the table changed.
  bool more = statement.Step();
  // Only the first read describes the columns, so `columns` and `declared` stay aligned with every
  // later row.
  if (columns.empty()) {
    for (int i = first; i < statement.ColumnCount(); ++i) {
      FieldDefinition definition = FieldDefinition::Make(statement.ColumnName(i), dbText, 0);
      declared.push_back(statement.ColumnDeclType(i));
      ParseDeclaredType(declared.back(), definition);
      columns.push_back(definition);
    }
  }
  std::vector<Row> read;
  const int count = statement.ColumnCount();
  for (; more; more = statement.Step()) {
    Row row;
    if (withRowid) row.rowid = statement.Column(0).ToInteger();
    row.values.reserve(static_cast<std::size_t>(std::max(0, count - first)));
    for (int i = first; i < count; ++i) row.values.push_back(statement.Column(i));
    read.push_back(std::move(row));
  }
  return read;
}

// Reads back what the table now holds (defaults, conversions) into the row's stored columns.
bool RecordsetState::RereadRow(Row& row) {
  // Built once and kept, since the stored columns do not change while the recordset lives.
  if (reread.empty()) reread = "SELECT " + StoredColumns(*this) + " FROM " + QuoteIdent(table) + " WHERE " + key + " = ?";
  Statement statement(Conn(), reread);
  statement.Bind(1, vb::Variant(row.rowid));
  // No row under that number: another statement deleted the record.
  if (!statement.Step()) return false;
  int column = 0;
  for (std::size_t i = 0; i < columns.size(); ++i)
    row.values[i] = stored[i] ? statement.Column(column++) : buffer[i];
  return true;
}

// For example, if the table's mark showed 5 rows written when this write began and the write
// changed one row, a mark of 6 keeps the rows and moves knownAt to it. A mark of 7 means another
// statement wrote meanwhile, so knownAt is cleared. Once cleared it stays so, and every later
// Update reads its row back.
bool RecordsetState::KeepsRows(const WriteMark& before, bool wrote) {
  const WriteMark now = Mark();
  WriteMark expected = before;
  expected.rows += wrote ? 1 : 0;
  const bool kept = knownAt == before && now == expected;
  if (kept) {
    knownAt = now;
  } else {
    knownAt.reset();
  }
  return kept;
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

// The source is a Jet SELECT or a table name. A query must be plain; when the parser names its
// base table, the query can be updated and gets that table's row number as its first column. A
// table name reads all rows in row-number order.
Recordset::Recordset(std::shared_ptr<Session> session, const std::string& source, RecordsetType type,
                     const std::vector<vb::Variant>& params)
    : s_(std::make_unique<RecordsetState>()) {
  RecordsetState& s = *s_;
  std::string sql;
  std::shared_ptr<const TableFields> shape;
  if (IsQuery(source)) {
    const JetStatement statement = ParseJet(source);
    if (statement.kind != JetStatement::Plain) Throw(err::InvalidArgument);
    // A FROM … IN 'file' source is reached through the session, and the recordset then works on
    // that file's connection.
    s.session = session->Reach(statement.sourceFile);
    s.table = statement.baseTable;
    sql = statement.sql;
    if (!s.table.empty()) {
      shape = s.Conn().Fields().Of(s.Conn(), s.table);
      s.key = shape->key;
      // The row number becomes column 0, as Read expects with withRowid; the table name qualifies
      // it so it names that table's row number.
      sql.insert(7, QuoteIdent(s.table) + "." + s.key + ", ");  // after "SELECT "
    }
  } else {
    s.session = std::move(session);
    s.table = source;
    shape = s.Conn().Fields().Of(s.Conn(), s.table);
    s.key = shape->key;
    sql = "SELECT " + s.key + ", * FROM " + QuoteIdent(source) + " ORDER BY " + s.key;
  }
  s.rows = s.Read(sql, params, !s.table.empty());
  // A query without a base table matches no field, so every column is left unstored.
  const TableFields none;
  const TableFields& fields = shape ? *shape : none;
  for (std::size_t i = 0; i < s.columns.size(); ++i) {
    std::string name = FoldName(s.columns[i].Name);
    const auto it = fields.byName.find(name);
    s.stored.push_back(it != fields.byName.end());
    // A stored column takes the table's own definition in place of the one read from its declared
    // type.
    if (it != fields.byName.end()) s.columns[i] = fields.fields[it->second];
    // With two columns of one name, emplace keeps the first, so a lookup by name finds the earlier
    // one.
    s.byName.emplace(std::move(name), static_cast<int>(i));
  }
  // A snapshot is read with row numbers like a dynaset, but clearing the table afterwards makes
  // every edit refuse.
  if (type == dbOpenSnapshot) s.table.clear();
  // When a stored column's declared type differs from the one this layer declares, the stored
  // value may differ from the value set, so Update reads the row back.
  s.ownTypes = true;
  for (std::size_t i = 0; i < s.columns.size(); ++i)
    if (s.stored[i] && DeclaredType(s.columns[i]) != s.declared[i]) s.ownTypes = false;
  if (!s.table.empty()) {
    s.writesKey = TableWrites::Key(s.table);
    s.knownAt = s.Mark();
  }
  // Starts on the first live row, or at rows.size() when there is none, which Eof reports.
  s.pos = s.Live(0, 1);
}

RecordsetState& Recordset::S() const {
  if (!s_) Throw(err::ObjectInvalid);
  return *s_;
}

bool Recordset::Eof() const { return S().Empty() || S().pos >= static_cast<int>(S().rows.size()); }
bool Recordset::Bof() const { return S().Empty() || S().pos < 0; }

int Recordset::RecordCount() const {
  const auto& rows = S().rows;
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return !r.deleted; }));
}

// With nothing deleted the index is the position; otherwise the live rows before it are counted.
// For example, with 4 rows of which row 1 is deleted, pos 3 gives 2.
int Recordset::AbsolutePosition() const {
  const RecordsetState& s = S();
  if (!s.OnRecord()) return -1;
  if (s.deletedRows == 0) return s.pos;
  return static_cast<int>(std::count_if(s.rows.begin(), s.rows.begin() + s.pos, [](const auto& r) { return !r.deleted; }));
}

void Recordset::SetAbsolutePosition(int position) {
  RecordsetState& s = S();
  if (s.deletedRows == 0) {
    if (position < 0 || position >= static_cast<int>(s.rows.size())) Throw(err::InvalidArgument);
    s.MoveTo(position);
    return;
  }
  // Steps over `position` live rows from the first; for example, position 2 with row 1 deleted
  // lands on index 3.
  int index = s.Live(0, 1);
  for (int i = 0; i < position && index < static_cast<int>(s.rows.size()); ++i) index = s.Live(index + 1, 1);
  if (position < 0 || index >= static_cast<int>(s.rows.size())) Throw(err::InvalidArgument);
  s.MoveTo(index);
}

void Recordset::MoveFirst() {
  RecordsetState& s = S();
  if (s.Empty()) Throw(err::NoCurrentRecord);
  s.MoveTo(s.Live(0, 1));
}

void Recordset::MoveLast() {
  RecordsetState& s = S();
  if (s.Empty()) Throw(err::NoCurrentRecord);
  s.MoveTo(s.Live(static_cast<int>(s.rows.size()) - 1, -1));
}

void Recordset::MoveNext() {
  RecordsetState& s = S();
  if (Eof()) Throw(err::NoCurrentRecord);
  s.MoveTo(s.Live(s.pos + 1, 1));
}

void Recordset::MovePrevious() {
  RecordsetState& s = S();
  if (Bof()) Throw(err::NoCurrentRecord);
  // Starts one before pos, clamped so that a pos past the end begins at the last row.
  s.MoveTo(s.Live(std::min(s.pos, static_cast<int>(s.rows.size())) - 1, -1));
}

RecordsetFields Recordset::Fields() const { return RecordsetFields(S()); }

void Recordset::AddNew() {
  RecordsetState& s = S();
  s.RequireUpdatable();
  s.buffer.clear();
  // Each column starts at its default, converted to its type. Update sends only dirty columns, so
  // the table gives the others their defaults, which RereadRow then picks up.
  for (const FieldDefinition& column : s.columns) s.buffer.push_back(Coerce(column, column.DefaultValue));
  s.dirty.assign(s.columns.size(), false);
  s.editMode = dbEditAdd;
}

void Recordset::Edit() {
  RecordsetState& s = S();
  s.RequireUpdatable();
  // Current throws 3021 or 3167 before the edit mode changes.
  s.buffer = s.Current().values;
  s.dirty.assign(s.columns.size(), false);
  s.editMode = dbEditInProgress;
}

void Recordset::Update() {
  RecordsetState& s = S();
  if (s.editMode == dbEditNone) Throw(err::UpdateWithoutEdit);
  std::string names, marks, sets;
  std::vector<vb::Variant> values;
  for (std::size_t i = 0; i < s.columns.size(); ++i) {
    if (!s.dirty[i] || !s.stored[i]) continue;
    names += (names.empty() ? "" : ", ") + QuoteIdent(s.columns[i].Name);
    marks += marks.empty() ? "?" : ", ?";
    sets += (sets.empty() ? "" : ", ") + QuoteIdent(s.columns[i].Name) + " = ?";
    values.push_back(s.buffer[i]);
  }
  // Taken before the write so that KeepsRows can tell this write from others.
  const WriteMark before = s.Mark();
  // One record a statement, so a broken rule has written nothing yet: FAIL undoes as much as ABORT would, and spares
  // the statement journal that ABORT opens on every write.
  if (s.editMode == dbEditAdd) {
    // With no dirty column, DEFAULT VALUES gives every field its table default.
    s.Conn().Exec(names.empty() ? "INSERT OR FAIL INTO " + QuoteIdent(s.table) + " DEFAULT VALUES"
                                : "INSERT OR FAIL INTO " + QuoteIdent(s.table) + " (" + names + ") VALUES (" + marks + ")",
                  values);
    RecordsetState::Row row{s.Conn().LastInsertRowid(), s.buffer, false};
    s.RereadRow(row);  // the defaults the table gave
    // The result is not used here; the call only moves or clears knownAt for later Updates.
    s.KeepsRows(before, true);
    // For example, with 3 rows and pos 3 (past the end), the new row takes index 3 and pos becomes
    // 4, so Eof stays true.
    const bool atEnd = s.pos >= static_cast<int>(s.rows.size());
    s.rows.push_back(std::move(row));
    if (atEnd) s.pos = static_cast<int>(s.rows.size());  // the current record stays the one before AddNew
  } else {
    // Edit required a live current row, and any move since then would have ended the edit.
    RecordsetState::Row& row = s.rows[static_cast<std::size_t>(s.pos)];
    if (!sets.empty()) {
      // The row number binds to the last ?, after the SET values.
      values.emplace_back(row.rowid);
      s.Conn().Exec("UPDATE OR FAIL " + QuoteIdent(s.table) + " SET " + sets + " WHERE " + s.key + " = ?", values);
    }
    // Read back only what may differ from what was set: what others wrote meanwhile, or a type's own conversion.
    if (s.KeepsRows(before, !sets.empty()) && s.ownTypes) {
      // The buffer is kept as the row only when no other write touched the table and every stored
      // type keeps values as set.
      row.values = s.buffer;
    } else if (!s.RereadRow(row)) {
      // The row is gone: it is marked deleted and 3167 is thrown, which leaves editMode as it was.
      s.Deleted();
    }
  }
  s.editMode = dbEditNone;
}

void Recordset::CancelUpdate() {
  // Nothing was written, so the row keeps its values and only the mode is reset.
  RecordsetState& s = S();
  if (s.editMode == dbEditNone) Throw(err::UpdateWithoutEdit);
  s.editMode = dbEditNone;
}

void Recordset::Delete() {
  RecordsetState& s = S();
  s.RequireUpdatable();
  const auto& row = s.Current();
  const WriteMark before = s.Mark();
  s.Conn().Exec("DELETE FROM " + QuoteIdent(s.table) + " WHERE " + s.key + " = ?", {vb::Variant(row.rowid)});
  // This only tracks the mark, so Changes() below still reports the DELETE.
  s.KeepsRows(before, true);
  // Zero changes means another statement had already removed the row.
  if (s.Conn().Changes() == 0) s.Deleted();
  // The row stays in `rows`, marked, so the other rows keep their indexes and pos still names it.
  s.MarkDeleted(s.rows[static_cast<std::size_t>(s.pos)]);
  s.editMode = dbEditNone;
}

int Recordset::EditMode() const { return S().editMode; }
bool Recordset::Updatable() const { return !S().table.empty(); }

namespace {

// Evaluates the criterion against the table as it is now, not the rows read, and returns the
// matching row numbers. A recordset without a table, snapshots included, throws NotSupported.
std::set<std::int64_t> Matches(RecordsetState& s, const std::string& criterion, const std::vector<vb::Variant>& params) {
  if (s.table.empty()) Throw(err::NotSupported);
  const JetStatement statement =
      ParseJet("SELECT " + s.key + " FROM " + QuoteName(s.table) + " WHERE (" + criterion + ")");
  Statement query(s.Conn(), statement.sql);
  query.BindAll(params);
  std::set<std::int64_t> rowids;
  while (query.Step()) rowids.insert(query.Column(0).ToInteger());
  return rowids;
}

// Walks live rows from `from` in the direction of `step` and stops on the first whose row number
// matched; a matching table row that is not in `rows` is never reached.
void Find(RecordsetState& s, const std::string& criterion, const std::vector<vb::Variant>& params, int from, int step) {
  const std::set<std::int64_t> rowids = Matches(s, criterion, params);
  for (int i = s.Live(from, step); i >= 0 && i < static_cast<int>(s.rows.size()); i = s.Live(i + step, step)) {
    if (!rowids.count(s.rows[static_cast<std::size_t>(i)].rowid)) continue;
    s.MoveTo(i);
    s.noMatch = false;
    return;
  }
  // With no match the position stays where it was.
  s.noMatch = true;
}

}  // namespace

void Recordset::FindFirst(const std::string& criterion, const std::vector<vb::Variant>& params) {
  Find(S(), criterion, params, 0, 1);
}
void Recordset::FindNext(const std::string& criterion, const std::vector<vb::Variant>& params) {
  // From past the end, Live returns rows.size() at once and nothing is found.
  Find(S(), criterion, params, S().pos + 1, 1);
}
void Recordset::FindPrevious(const std::string& criterion, const std::vector<vb::Variant>& params) {
  Find(S(), criterion, params, std::min(S().pos, static_cast<int>(S().rows.size())) - 1, -1);
}
void Recordset::FindLast(const std::string& criterion, const std::vector<vb::Variant>& params) {
  Find(S(), criterion, params, static_cast<int>(S().rows.size()) - 1, -1);
}
bool Recordset::NoMatch() const { return S().noMatch; }

// Any later call through this Recordset throws ObjectInvalid from S().
void Recordset::Close() { s_.reset(); }

// ---- fields

int RecordsetFields::Count() const { return static_cast<int>(s_.columns.size()); }

RecordsetField RecordsetFields::operator[](int index) const {
  if (index < 0 || index >= Count()) Throw(err::ItemNotFound);
  return RecordsetField(s_, index);
}

RecordsetField RecordsetFields::operator[](const std::string& name) const {
  // Names are folded, so "ID" and "id" find the same column.
  const auto it = s_.byName.find(FoldName(name));
  if (it == s_.byName.end()) Throw(err::ItemNotFound);
  return RecordsetField(s_, it->second);
}

const std::string& RecordsetField::Name() const { return s_.columns[static_cast<std::size_t>(i_)].Name; }
FieldType RecordsetField::Type() const { return s_.columns[static_cast<std::size_t>(i_)].Type; }
int RecordsetField::Size() const { return s_.columns[static_cast<std::size_t>(i_)].Size; }

vb::Variant RecordsetField::Value() const {
  // While editing, reads come from the buffer, so a value set is seen before Update.
  if (s_.editMode != dbEditNone) return s_.buffer[static_cast<std::size_t>(i_)];
  return s_.Current().values[static_cast<std::size_t>(i_)];
}

void RecordsetField::SetValue(const vb::Variant& value) {
  if (s_.editMode == dbEditNone) Throw(err::UpdateWithoutEdit);
  const auto i = static_cast<std::size_t>(i_);
  // Kept as the column's type converts it, and marked for Update.
  s_.buffer[i] = Coerce(s_.columns[i], value);
  s_.dirty[i] = true;
}

}  // namespace vb::dao
