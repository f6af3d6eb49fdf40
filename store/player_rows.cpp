/*
 * PlayerRows reads every record's name once and maps it both by the sort order's comparison and as
 * stored, each to the position of the first equal record. Find then moves the recordset by
 * absolute position instead of searching. WeekTotalsRows opens the week's columns as a dynaset and
 * builds its PlayerRows over it.
 */
#include "store/player_rows.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/dao.h"
#include "platform/text/sort_order.h"
#include "store/season_schema.h"

namespace vd {

bool PlayerRows::SortOrderLess::operator()(std::string_view a, std::string_view b) const {
  return vb::CompareText(a, b) < 0;
}

PlayerRows::PlayerRows(vb::dao::Recordset& totals) : totals_(totals) {
  // Eof and Bof together mean an empty recordset, where MoveFirst has no record to go to; both
  // maps stay empty.
  if (totals_.Eof() && totals_.Bof()) return;
  const vb::dao::RecordsetField player = totals_.Fields(PlayerField);
  int position = 0;
  for (totals_.MoveFirst(); !totals_.Eof(); totals_.MoveNext(), ++position) {
    const vb::Variant name = player.Value();
    // A null name still uses up a position, so later positions keep matching their records.
    if (name.IsNull()) continue;
    std::string text = name.ToText();
    // The stored name maps to the first equal name's position, not its own, so both lookups give
    // the same row.
    const auto first = positions_.emplace(text, position).first;  // a later equal name is never found
    stored_.emplace(std::move(text), first->second);
  }
}

bool PlayerRows::Find(const std::string& player) {
  const std::optional<int> position = PositionOf(player);
  if (!position) return false;
  totals_.SetAbsolutePosition(*position);
  return true;
}

std::optional<int> PlayerRows::PositionOf(const std::string& player) const {
  // Falls back to the sort-order map for a name that is not stored exactly as asked.
  if (const auto stored = stored_.find(player); stored != stored_.end()) return stored->second;
  if (const auto at = positions_.find(player); at != positions_.end()) return at->second;
  return std::nullopt;
}

std::vector<std::string> WeekTotalsColumns(int week) {
  return {PlayerField,    CurrentField,          YtdColumnField,         YtdTeamsField,         YtdPointsField,
          WeeksPlayedField, WeekTeamsColumn(week), WeekPointsColumn(week), TieBreakerColumn(week)};
}

namespace {

// A table that lacks one of the week's columns is opened whole, so that the column fails where it is read.
vb::dao::Recordset OpenWeekColumns(vb::dao::Database& db, int week) {
  const std::vector<std::string> columns = WeekTotalsColumns(week);
  const std::string table(WeekTotalsTable);
  vb::dao::FieldsCollection& fields = db.TableDefs()[table].Fields();
  std::string select;
  for (const std::string& c : columns) {
    if (!fields.Contains(c)) return db.OpenRecordset(table, vb::dao::dbOpenDynaset);
    select += (select.empty() ? "SELECT " : ", ") + vb::dao::QuoteName(c);
  }
  return db.OpenRecordset(select + " FROM " + table, vb::dao::dbOpenDynaset);
}

}  // namespace

// rows is declared before players, so the recordset is open before PlayerRows reads it.
WeekTotalsRows::WeekTotalsRows(vb::dao::Database& db, int week) : rows(OpenWeekColumns(db, week)), players(rows) {}

}  // namespace vd
