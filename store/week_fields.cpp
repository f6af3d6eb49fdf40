/*
 * Answers questions about the season file's structure through its table definitions and moves a
 * week table's fields to their ordinal places. Row, Visitor, Home and Winner keep the first
 * places, and the players' fields follow them.
 */
#include "store/week_fields.h"

#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace vd {

using vb::dao::Database;
using vb::dao::TableDef;

namespace {
constexpr const char* FixedFields[] = {RowField, VisitorField, HomeField, WinnerField};
}  // namespace

bool SeasonHoldsTable(Database& db, const std::string& table) { return db.TableDefs().Contains(table); }

bool SeasonHoldsTeams(Database& db) { return SeasonHoldsTable(db, std::string(TeamsTable)); }

int WeekFieldCount(Database& db, const std::string& table) { return db.TableDefs()[table].Fields().Count(); }

int WeekPlayerFieldCount(Database& db, const std::string& table) {
  // Every field past WeekFixedFieldCount counts as a player's, so the count is right only while
  // each fixed field is present.
  return WeekFieldCount(db, table) - WeekFixedFieldCount;
}

bool WeekHoldsField(Database& db, const std::string& table, const std::string& field) {
  return db.TableDefs()[table].Fields().Contains(field);
}

void RequireGameFields(Database& db, const std::string& table) {
  TableDef week = db.TableDefs()[table];
  // Row is not checked: only the three game fields are tested, in this order, so the error names
  // the first one the table lacks.
  for (const char* field : {VisitorField, HomeField, WinnerField}) {
    if (!week.Fields().Contains(field)) vb::dao::Throw(vb::dao::err::ItemNotFound, field);
  }
}

void PutFixedFieldsFirst(TableDef& def) {
  bool inPlace = true;
  // The check stops at the first fixed field out of place; only then are all of them repositioned
  // and the fields refreshed.
  for (int i = 0; i < WeekFixedFieldCount && inPlace; ++i)
    inPlace = def.Fields()[FixedFields[i]].OrdinalPosition() == i;
  if (inPlace) return;
  for (int i = 0; i < WeekFixedFieldCount; ++i) def.Fields()[FixedFields[i]].SetOrdinalPosition(i);
  def.Fields().Refresh();
}

void PutFixedFieldsFirst(Database& db, const std::string& table) {
  TableDef def = db.TableDefs()[table];
  PutFixedFieldsFirst(def);
}

void PlaceWeekField(TableDef& def, const std::string& field, int position) {
  try {
    // The engine's error from a move that fails is swallowed here, so a caller placing many fields
    // goes on with the next.
    def.Fields()[field].SetOrdinalPosition(position);
  } catch (const vb::VbError&) {
    // a field that cannot move keeps its place; the grid is ordered all the same
  }
}

void RefreshWeekFields(TableDef& def) {
  try {
    // A failed refresh is swallowed, leaving the field collection as it was before the call.
    def.Fields().Refresh();
  } catch (const vb::VbError&) {
    // the fields as last read serve
  }
}

}  // namespace vd
