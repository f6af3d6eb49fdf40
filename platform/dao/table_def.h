#pragma once
// Table definitions: TableDefs, TableDef, Fields and Field, with changes to a stored table made by a rebuild.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/field_definition.h"

namespace vb::dao {

class Session;
struct TableData;
struct ColumnPlan;

struct FieldData {
  FieldDefinition definition;
  std::weak_ptr<TableData> owner;
  int index = 0;                 // place in the stored table
  std::optional<int> ordinal;    // set but not yet applied by a Refresh
};

class Field {
public:
  explicit Field(std::shared_ptr<FieldData> data) : d_(std::move(data)) {}

  const std::string& Name() const;
  void SetName(const std::string& name);
  FieldType Type() const;
  int Size() const;
  bool AllowZeroLength() const;
  void SetAllowZeroLength(bool allow);
  vb::Variant DefaultValue() const;
  void SetDefaultValue(const vb::Variant& value);
  // Takes effect on the stored order at the next Fields.Refresh (or TableDefs.Refresh, or Close).
  int OrdinalPosition() const;
  void SetOrdinalPosition(int position);

  const std::shared_ptr<FieldData>& Data() const { return d_; }

private:
  void Change(const FieldDefinition& definition);
  std::shared_ptr<FieldData> d_;
};

class FieldsCollection {
public:
  explicit FieldsCollection(TableData& table) : table_(table) {}
  int Count() const;
  Field operator[](int index) const;  // by ordinal position
  Field operator[](const std::string& name) const;  // ignoring case; 3265 when missing
  bool Contains(const std::string& name) const;
  void Append(const Field& field);  // 3191 when the name is taken
  // Several fields appended in one change of the stored table, or none of them; 3191 when a name is taken.
  void Append(const std::vector<Field>& fields);
  void Delete(const std::string& name);
  void Refresh();  // applies the ordinal positions that were set
  // The changes that `changes` makes to the rules, defaults and names of fields that exist reach the stored table
  // in one rebuild, or none of them does when it fails. Appending or deleting fields inside is not allowed.
  void ChangeTogether(const std::function<void()>& changes);

private:
  TableData& table_;
};

class TableDef {
public:
  explicit TableDef(std::shared_ptr<TableData> data) : d_(std::move(data)) {}
  const std::string& Name() const;
  Field CreateField(const std::string& name, FieldType type, int size = 0) const;
  FieldsCollection& Fields() const;
  const std::shared_ptr<TableData>& Data() const { return d_; }

private:
  std::shared_ptr<TableData> d_;
};

class TableDefsCollection {
public:
  explicit TableDefsCollection(Session& session) : session_(session) {}
  int Count();
  TableDef operator[](int index);
  TableDef operator[](const std::string& name);  // ignoring case; 3265 when missing
  bool Contains(const std::string& name);
  void Append(const TableDef& table);  // 3010 when the name is taken
  void Delete(const std::string& name);
  void Refresh();  // re-reads the tables and applies pending ordinal positions

private:
  void Sync();
  Session& session_;
  std::vector<std::shared_ptr<TableData>> tables_;
};

// A table definition, shared by the handles that point at it; live once appended to a database.
struct TableData : std::enable_shared_from_this<TableData> {
  explicit TableData(std::string tableName) : name(std::move(tableName)), fieldsCollection(*this) {}

  std::string name;
  std::weak_ptr<Session> session;  // empty until appended
  std::vector<std::shared_ptr<FieldData>> fields;
  int schemaSeen = -1;
  FieldsCollection fieldsCollection;
  std::vector<ColumnPlan>* together = nullptr;  // while ChangeTogether runs: the rebuild its changes make

  bool stored = false;  // appended to a database, or read from one
  Session& Live() const;  // 3420 when the database is closed
  void Load();
  void EnsureFresh();
  std::shared_ptr<FieldData> Find(const std::string& fieldName) const;
  void Rebuild(const std::vector<ColumnPlan>& plan);
  void AddInPlace(const std::vector<FieldDefinition>& added);
  void ApplyOrdinals();
};

}  // namespace vb::dao
