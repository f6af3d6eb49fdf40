#pragma once
// The season file's structure as the layers above ask about it: which tables it holds, a week table's fields and
// their places. The records themselves are read and written elsewhere in the store.

#include <string>

namespace vb::dao {
class Database;
class TableDef;
}  // namespace vb::dao

namespace vd {

bool SeasonHoldsTable(vb::dao::Database& db, const std::string& table);
bool SeasonHoldsTeams(vb::dao::Database& db);
int WeekFieldCount(vb::dao::Database& db, const std::string& table);
// The players' fields of a week table, those after its fixed fields.
int WeekPlayerFieldCount(vb::dao::Database& db, const std::string& table);
bool WeekHoldsField(vb::dao::Database& db, const std::string& table, const std::string& field);
// Throws the engine's item-not-found for the first game field the table lacks.
void RequireGameFields(vb::dao::Database& db, const std::string& table);

// Row, Visitor, Home and Winner at the first places, in that order. A table that has them in place already keeps
// its fields as read: a refresh would read its schema again.
void PutFixedFieldsFirst(vb::dao::TableDef& def);
void PutFixedFieldsFirst(vb::dao::Database& db, const std::string& table);
// A field that cannot take its place keeps the one it has.
void PlaceWeekField(vb::dao::TableDef& def, const std::string& field, int position);
// Reads the fields' places again; where that fails, the places as last read serve.
void RefreshWeekFields(vb::dao::TableDef& def);

}  // namespace vd
