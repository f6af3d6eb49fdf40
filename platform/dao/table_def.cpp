/*
 * Keeps an in-memory model of each table and its fields in step with the SQLite schema, with
 * Field, FieldsCollection, TableDef and TableDefsCollection as handles onto shared TableData and
 * FieldData. A stored table's fields change only through Rebuild (every column rewritten) or
 * AddInPlace (new columns appended). After either, Load rereads the stored definitions and reuses
 * the existing FieldData objects by case-insensitive name, so handles already given out stay
 * valid. EnsureFresh reloads whenever the connection's schema version has moved. ChangeTogether
 * collects several field edits into one shared plan and makes a single rebuild from it.
 */
#include "platform/dao/table_def.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "platform/dao/dao_error.h"
#include "platform/dao/schema.h"
#include "platform/dao/session.h"
#include "platform/dao/sql_quote.h"

namespace vb::dao {

namespace {

// Lengths must match first; then each byte goes through std::tolower, so "ID" and "id" count as
// the same name.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// What SameName compares: equal keys, same names.
std::string NameKey(const std::string& name) {
  // Lowercases exactly as SameName compares, so a hash lookup on this key finds the same field
  // SameName would.
  std::string key = name;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Ordinal and index are left out: a change that touches only them leaves the stored table alone.
bool SameSpec(const FieldDefinition& a, const FieldDefinition& b) {
  return a.Name == b.Name && a.Type == b.Type && a.Size == b.Size && a.AllowZeroLength == b.AllowZeroLength &&
         a.DefaultValue == b.DefaultValue;
}

// Every field keeps its shape and takes its values from its own column, in the current field
// order; callers then edit single entries by field index.
std::vector<ColumnPlan> KeepAll(const TableData& table) {
  std::vector<ColumnPlan> plan;
  for (const auto& field : table.fields) plan.push_back({field->definition, field->definition.Name});
  return plan;
}

}  // namespace

// ---- TableData

Session& TableData::Live() const {
  // The session is held weakly; a session that is gone or closed makes every use of the table fail
  // with ObjectInvalid.
  auto live = session.lock();
  if (!live || !live->IsOpen()) Throw(err::ObjectInvalid);
  return *live;
}

void TableData::Load() {
  const std::vector<FieldDefinition> definitions = ReadFields(Live().Conn(), name);
  // The fields held so far by name, the first of a name as Find gives it: a hundred fields reload in one pass.
  std::unordered_map<std::string, std::shared_ptr<FieldData>> held;
  // Only the first field of each name is kept, because emplace ignores a later duplicate.
  for (const auto& field : fields) held.emplace(NameKey(field->definition.Name), field);
  std::vector<std::shared_ptr<FieldData>> loaded;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const auto it = held.find(NameKey(definitions[i].Name));
    // Example: held fields A, B and stored fields B, C: B's object is reused at index 0, C gets a
    // new object at index 1, and A loses its owner below.
    auto field = it != held.end() ? it->second : std::make_shared<FieldData>();
    field->definition = definitions[i];
    field->owner = weak_from_this();
    field->index = static_cast<int>(i);
    loaded.push_back(field);
  }
  for (const auto& old : fields)
    if (std::find(loaded.begin(), loaded.end(), old) == loaded.end()) old->owner.reset();
  fields = std::move(loaded);
  // Recording the version lets EnsureFresh skip a reload until something changes the schema.
  schemaSeen = Live().Conn().SchemaVersion();
}

void TableData::EnsureFresh() {
  // A table that is not stored is never reloaded: its fields exist only in memory.
  if (stored && Live().Conn().SchemaVersion() != schemaSeen) Load();
}

std::shared_ptr<FieldData> TableData::Find(const std::string& fieldName) const {
  for (const auto& field : fields)
    if (SameName(field->definition.Name, fieldName)) return field;
  return nullptr;
}

void TableData::Rebuild(const std::vector<ColumnPlan>& plan) {
  Session& live = Live();
  RebuildTable(live.Conn(), name, plan, live.RebuildHook());
  live.FailRebuildStatement(0);  // a planted failure is for one rebuild only
}

void TableData::AddInPlace(const std::vector<FieldDefinition>& added) {
  Session& live = Live();
  std::vector<FieldDefinition> definitions;
  // AddColumns places the added fields after these, so it needs the table's current definitions in
  // order.
  for (const auto& field : fields) definitions.push_back(field->definition);
  AddColumns(live.Conn(), name, definitions, added, live.RebuildHook());
  live.FailRebuildStatement(0);
}

void TableData::ApplyOrdinals() {
  const bool pending = std::any_of(fields.begin(), fields.end(), [](const auto& f) { return f->ordinal.has_value(); });
  // With no position set there is nothing to apply, so no rebuild and no reload happen.
  if (!pending) return;
  std::vector<std::size_t> order(fields.size());
  std::iota(order.begin(), order.end(), 0);
  // A field given a position goes before one that merely has it already.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Example: A, B, C at indexes 0, 1, 2, with C given position 0: the keys are A (0,1), B (1,1),
    // C (0,0), so the order becomes C, A, B.
    const auto key = [&](std::size_t i) {
      return std::pair(fields[i]->ordinal.value_or(fields[i]->index), fields[i]->ordinal.has_value() ? 0 : 1);
    };
    return key(a) < key(b);
  });
  std::vector<ColumnPlan> plan;
  for (const std::size_t i : order) plan.push_back({fields[i]->definition, fields[i]->definition.Name});
  // An order that is still 0, 1, 2… needs no rebuild; the pending positions are cleared and the
  // fields reloaded either way.
  if (!std::is_sorted(order.begin(), order.end())) Rebuild(plan);
  for (const auto& field : fields) field->ordinal.reset();
  Load();
}

// ---- Field

const std::string& Field::Name() const { return d_->definition.Name; }
FieldType Field::Type() const { return d_->definition.Type; }
int Field::Size() const { return d_->definition.Size; }
bool Field::AllowZeroLength() const { return d_->definition.AllowZeroLength; }
vb::Variant Field::DefaultValue() const { return d_->definition.DefaultValue; }
// A position that has been set but not yet applied is the one reported.
int Field::OrdinalPosition() const { return d_->ordinal.value_or(d_->index); }
void Field::SetOrdinalPosition(int position) { d_->ordinal = position; }

void Field::SetName(const std::string& name) {
  auto owner = d_->owner.lock();
  if (owner) {
    auto other = owner->Find(name);
    // The comparison ignores case, and it ignores the field itself, so renaming a field to another
    // case of its own name is allowed.
    if (other && other != d_) Throw(err::DuplicateField);
  }
  FieldDefinition definition = d_->definition;
  definition.Name = name;
  Change(definition);
}

void Field::SetAllowZeroLength(bool allow) {
  FieldDefinition definition = d_->definition;
  // Only a text field can keep AllowZeroLength; on any other type it is stored as false.
  definition.AllowZeroLength = allow && definition.Type == dbText;
  Change(definition);
}

void Field::SetDefaultValue(const vb::Variant& value) {
  FieldDefinition definition = d_->definition;
  definition.DefaultValue = value;
  // If Coerce throws, the definition held so far is left unchanged.
  Coerce(definition, value);  // a default the field cannot hold fails now
  Change(definition);
}

void Field::Change(const FieldDefinition& definition) {
  auto owner = d_->owner.lock();
  // A field that is not yet attached, or that belongs to a table not stored, only changes its
  // in-memory definition.
  if (!owner || !owner->stored) {
    d_->definition = definition;
    return;
  }
  // The reload comes first so that d_->index and the current definition match the stored schema
  // before a plan is built from them.
  owner->EnsureFresh();
  if (SameSpec(definition, d_->definition)) return;
  // Inside ChangeTogether the change goes into the shared plan at this field's index, and the
  // rebuild waits for the batch to end.
  if (owner->together) {
    (*owner->together)[static_cast<std::size_t>(d_->index)].field = definition;
    d_->definition = definition;
    return;
  }
  std::vector<ColumnPlan> plan = KeepAll(*owner);
  // KeepAll follows the fields' order, so the plan entry at this field's index is this field.
  plan[static_cast<std::size_t>(d_->index)].field = definition;
  owner->Rebuild(plan);
  d_->definition = definition;
  owner->Load();
}

// ---- FieldsCollection

int FieldsCollection::Count() const {
  table_.EnsureFresh();
  return static_cast<int>(table_.fields.size());
}

Field FieldsCollection::operator[](int index) const {
  table_.EnsureFresh();
  if (index < 0 || index >= static_cast<int>(table_.fields.size())) Throw(err::ItemNotFound);
  return Field(table_.fields[static_cast<std::size_t>(index)]);
}

Field FieldsCollection::operator[](const std::string& name) const {
  table_.EnsureFresh();
  auto field = table_.Find(name);
  if (!field) Throw(err::ItemNotFound);
  return Field(field);
}

bool FieldsCollection::Contains(const std::string& name) const {
  table_.EnsureFresh();
  return table_.Find(name) != nullptr;
}

void FieldsCollection::Append(const Field& field) { Append(std::vector<Field>{field}); }

void FieldsCollection::Append(const std::vector<Field>& fields) {
  table_.EnsureFresh();
  std::vector<FieldDefinition> added;
  for (const Field& field : fields) {
    const std::string& name = field.Name();
    // Names are checked against the rest of the batch and against the table before anything
    // changes, so a rejected batch leaves the table as it was.
    const bool twice = std::any_of(added.begin(), added.end(), [&](const auto& a) { return SameName(a.Name, name); });
    if (twice || table_.Find(name)) Throw(err::DuplicateField);
    added.push_back(field.Data()->definition);
  }
  // The columns are added to the stored table first; the fields join the in-memory list only once
  // that has succeeded.
  if (table_.stored && !added.empty()) table_.AddInPlace(added);  // the records that exist hold the defaults
  for (const Field& field : fields) {
    const auto& data = field.Data();
    data->owner = table_.weak_from_this();
    data->index = static_cast<int>(table_.fields.size());
    table_.fields.push_back(data);
  }
  // Load then replaces the appended definitions with the stored ones, keeping these same objects,
  // which it matches by name.
  if (table_.stored) table_.Load();
}

void FieldsCollection::Delete(const std::string& name) {
  table_.EnsureFresh();
  auto field = table_.Find(name);
  if (!field) Throw(err::ItemNotFound);
  if (table_.stored) {
    // A stored table must keep at least one field, so deleting its last field fails with 3264,
    // naming the table.
    if (table_.fields.size() == 1) Throw(3264, table_.name);
    std::vector<ColumnPlan> plan;
    for (const auto& other : table_.fields)
      if (other != field) plan.push_back({other->definition, other->definition.Name});
    table_.Rebuild(plan);
  }
  std::erase(table_.fields, field);
  field->owner.reset();
  if (table_.stored) table_.Load();
}

void FieldsCollection::Refresh() {
  if (!table_.stored) return;
  table_.EnsureFresh();
  table_.ApplyOrdinals();
}

void FieldsCollection::ChangeTogether(const std::function<void()>& changes) {
  table_.EnsureFresh();
  // For a nested call the changes go into the outer batch's plan; for a table not stored they
  // apply in memory only.
  if (!table_.stored || table_.together) return changes();
  std::vector<ColumnPlan> plan = KeepAll(table_);
  const std::vector<ColumnPlan> stored = plan;
  table_.together = &plan;
  try {
    changes();
    table_.together = nullptr;
    bool changed = false;
    // The rebuild happens only when some entry differs from the definitions as they were when the
    // batch began.
    for (std::size_t i = 0; i < plan.size(); ++i) changed = changed || !SameSpec(plan[i].field, stored[i].field);
    if (changed) table_.Rebuild(plan);
  } catch (...) {
    table_.together = nullptr;
    // Rereading the schema drops the batch's in-memory edits, leaving the definitions as stored.
    table_.Load();  // the definitions as stored
    throw;
  }
  table_.Load();
}

// ---- TableDef

const std::string& TableDef::Name() const { return d_->name; }

Field TableDef::CreateField(const std::string& name, FieldType type, int size) const {
  auto data = std::make_shared<FieldData>();
  data->definition = FieldDefinition::Make(name, type, size);
  return Field(data);
}

FieldsCollection& TableDef::Fields() const { return d_->fieldsCollection; }

// ---- TableDefsCollection

void TableDefsCollection::Sync() {
  const std::vector<std::string> names = ListTables(session_.Conn());
  std::vector<std::shared_ptr<TableData>> synced;
  for (const std::string& name : names) {
    // Tables are matched by case-insensitive name, so TableDef handles survive a sync; the name
    // takes the stored spelling.
    auto it = std::find_if(tables_.begin(), tables_.end(), [&](const auto& t) { return SameName(t->name, name); });
    std::shared_ptr<TableData> table = it != tables_.end() ? *it : std::make_shared<TableData>(name);
    table->name = name;
    table->stored = true;
    table->session = session_.weak_from_this();
    synced.push_back(table);
  }
  for (const auto& old : tables_)
    if (std::find(synced.begin(), synced.end(), old) == synced.end()) old->stored = false;
  tables_ = std::move(synced);
}

int TableDefsCollection::Count() {
  Sync();
  return static_cast<int>(tables_.size());
}

TableDef TableDefsCollection::operator[](int index) {
  Sync();
  if (index < 0 || index >= static_cast<int>(tables_.size())) Throw(err::ItemNotFound);
  return TableDef(tables_[static_cast<std::size_t>(index)]);
}

TableDef TableDefsCollection::operator[](const std::string& name) {
  Sync();
  for (const auto& table : tables_)
    if (SameName(table->name, name)) return TableDef(table);
  Throw(err::ItemNotFound);
}

bool TableDefsCollection::Contains(const std::string& name) {
  Sync();
  return std::any_of(tables_.begin(), tables_.end(), [&](const auto& t) { return SameName(t->name, name); });
}

void TableDefsCollection::Append(const TableDef& table) {
  const auto& data = table.Data();
  if (Contains(data->name)) Throw(err::TableExists, data->name);
  std::vector<std::shared_ptr<FieldData>> fields = data->fields;
  // Each field is placed by its set position, or else its index; the sort is stable, so ties keep
  // their append order.
  std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
    return a->ordinal.value_or(a->index) < b->ordinal.value_or(b->index);
  });
  std::vector<FieldDefinition> definitions;
  for (const auto& field : fields) definitions.push_back(field->definition);
  Connection& connection = session_.Conn();
  // The table and its triggers are created inside one savepoint, which is committed only if
  // creation succeeds.
  Savepoint savepoint(connection);
  CreateTable(connection, data->name, definitions);
  savepoint.Commit();
  data->fields = fields;
  for (const auto& field : data->fields) field->ordinal.reset();
  data->stored = true;
  data->session = session_.weak_from_this();
  // Load reads the stored definitions into the same FieldData objects, so the caller's Field
  // handles remain valid.
  data->Load();
  tables_.push_back(data);
  // Sync puts tables_ back into ListTables order and adopts this object, since it is matched by
  // name.
  Sync();
}

void TableDefsCollection::Delete(const std::string& name) {
  const TableDef table = (*this)[name];
  session_.Conn().Exec("DROP TABLE " + QuoteIdent(table.Name()));
  // Sync finds the table gone and marks its TableData unstored.
  Sync();
}

void TableDefsCollection::Refresh() {
  Sync();
  for (const auto& table : tables_)
    if (!table->fields.empty()) {
      table->EnsureFresh();
      table->ApplyOrdinals();
    }
}

}  // namespace vb::dao
