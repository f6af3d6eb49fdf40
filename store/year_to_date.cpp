#include "store/year_to_date.h"

#include "platform/dao/dao.h"
#include "platform/text/sort_order.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"

namespace vd {

using namespace vb::dao;

namespace {

int IndexOf(const Recordset& rs, const RecordsetField& field) {
  const RecordsetFields fields = rs.Fields();
  int i = 0;
  while (fields[i].Name() != field.Name()) ++i;  // the field is one of them
  return i;
}

}  // namespace

LiveYearToDate::LiveYearToDate(Database* db, int week, const std::string& onlyPlayer) {
  if (!db || week < 1) return;
  const std::string columns = QuoteName(PlayerField) + ", " + QuoteName(YtdTeamsField) + ", " +
                              QuoteName(YtdPointsField) + ", " + QuoteName(WeekTeamsColumn(week)) + ", " +
                              QuoteName(WeekPointsColumn(week));
  std::string sql = "SELECT " + columns + " FROM " + QuoteName(std::string(WeekTotalsTable));
  std::vector<vb::Variant> params;
  if (!onlyPlayer.empty()) {
    sql += " WHERE " + QuoteName(PlayerField) + " = ?";
    params.push_back(onlyPlayer);
  }
  Recordset rs = db->OpenRecordset(sql, dbOpenSnapshot, params);
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string name = vb::LCase(rs.Fields(0).Value().ToText());
    if (rows_.count(name)) continue;  // the first row of a name is the one a search finds
    Stored s;
    s.Ytd = {static_cast<int>(rs.Fields(1).Value().ToInteger()), static_cast<int>(rs.Fields(2).Value().ToInteger())};
    s.Week = {static_cast<int>(rs.Fields(3).Value().ToInteger()), static_cast<int>(rs.Fields(4).Value().ToInteger())};
    rows_.emplace(name, s);
  }
}

TeamsAndPoints LiveYearToDate::Live(const std::string& player, TeamsAndPoints week) const {
  const auto it = rows_.find(vb::LCase(player));
  if (it == rows_.end()) return week;
  TeamsAndPoints ytd = it->second.Ytd;
  // The week's stored points go only with stored teams: a week saved without right picks stored nothing to undo.
  if (it->second.Week.Teams > 0) {
    ytd.Teams -= it->second.Week.Teams;
    ytd.Points -= it->second.Week.Points;
  }
  return {ytd.Teams + week.Teams, ytd.Points + week.Points};
}

bool SavedYearToDate::SortOrderLess::operator()(std::string_view a, std::string_view b) const {
  return vb::CompareText(a, b) < 0;
}

SavedYearToDate::SavedYearToDate(Database& db, Recordset& totals, int weeks) : db_(db), totals_(totals), weeks_(weeks) {
  if (totals.Eof() && totals.Bof()) return;
  const RecordsetFields fields = totals.Fields();
  const int count = fields.Count();
  const RecordsetField player = totals.Fields(PlayerField);
  for (totals.MoveFirst(); !totals.Eof(); totals.MoveNext()) {
    const vb::Variant name = player.Value();
    // A Null name equals no player.
    if (!name.IsNull()) rowsOf_[name.ToText()].push_back(static_cast<int>(values_.size()));
    std::vector<vb::Variant>& row = values_.emplace_back();
    row.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) row.push_back(fields[i].Value());
  }
}

int SavedYearToDate::Of(const std::string& player, std::string (*column)(int)) {
  const int position = totals_.AbsolutePosition();
  std::vector<int> columns;
  std::vector<std::string> names;
  for (int week = 1; week <= weeks_; ++week) {
    const WeekField& field = WeekFieldOf(column, week);
    const vb::Variant value = field.field.Value();
    if (position >= 0 && position < static_cast<int>(values_.size()))
      values_[static_cast<std::size_t>(position)][static_cast<std::size_t>(field.index)] = value;
    if (value.ToInteger() < 0) continue;
    columns.push_back(field.index);
    names.push_back(field.name);
  }
  if (columns.empty()) return 0;
  const auto rows = rowsOf_.find(player);
  if (rows == rowsOf_.end()) return 0;
  if (const std::optional<std::int64_t> sum = SumInMemory(rows->second, columns)) return static_cast<int>(*sum);
  return SumOfColumns(db_, player, names);
}

// As SQL adds: a Null makes the row's sum Null, which the sum leaves out. A value that is not a whole number (a
// text, a fraction) is left to the database's own arithmetic.
std::optional<std::int64_t> SavedYearToDate::SumInMemory(const std::vector<int>& rows,
                                                         const std::vector<int>& columns) const {
  std::int64_t sum = 0;
  for (const int r : rows) {
    const std::vector<vb::Variant>& row = values_[static_cast<std::size_t>(r)];
    std::int64_t rowSum = 0;
    bool null = false;
    for (const int c : columns) {
      const vb::Variant& value = row[static_cast<std::size_t>(c)];
      if (value.IsNull()) null = true;
      else if (value.IsInteger()) rowSum += value.ToInteger();
      else return std::nullopt;
    }
    if (!null) sum += rowSum;
  }
  return sum;
}

// Found at the first player's sum for all that follow; the sums ask for the weeks in order, so a missing field fails
// where it did when each sum looked it up.
const SavedYearToDate::WeekField& SavedYearToDate::WeekFieldOf(std::string (*column)(int), int week) {
  std::vector<WeekField>& fields = weekFields_[column];
  if (static_cast<int>(fields.size()) < week) {
    const std::string name = column(week);
    const RecordsetField field = totals_.Fields(name);
    fields.push_back({field, IndexOf(totals_, field), name});
  }
  return fields[static_cast<std::size_t>(week - 1)];
}

int SumOfColumns(Database& db, const std::string& player, const std::vector<std::string>& columns) {
  std::string sum;
  for (const std::string& column : columns) sum += (sum.empty() ? "" : "+") + QuoteName(column);
  Recordset result = db.OpenRecordset(
      "SELECT SUM (" + sum + ") AS [YearToDate] FROM WeekTotals WHERE [Player] = ?;", dbOpenSnapshot, {player});
  return result.Eof() ? 0 : static_cast<int>(result.Fields("YearToDate").Value().ToInteger());
}

}  // namespace vd
