#pragma once
// Making the season's tables: a week table with its 21 records, WeekTotals, Registration, and a week's totals columns.

#include <string>
#include <vector>

namespace vb::dao {
class Database;
class TableDef;
}  // namespace vb::dao

namespace vd {

// Week<n> with Row, Visitor, Home, Winner, its index and the records of rows 0 to 20.
void CreateWeekTable(vb::dao::Database& db, int week);
// WeekTotals with the columns of week 1, and its index; no rows.
void CreateWeekTotals(vb::dao::Database& db);
// WeekTotals made again empty, as removing every player from the season leaves it: Player, the teams and points
// columns of weeks 1 to `weeks` in turn, YTDT, YTDP, YTDCol, Current, Wks, then the weeks' tie-breaker columns; and
// its index.
void RecreateWeekTotals(vb::dao::Database& db, int weeks);
// Registration with its one record, Weeks = 1.
void CreateRegistration(vb::dao::Database& db);
// Week n's three WeekTotals columns; every row that exists takes -1, -1 and 1000, as a later row does by default.
void AddWeekTotalsColumns(vb::dao::Database& db, int week);

// A player's field of a week table, behind the others: Text(30), taking "" and allowing it.
void AppendPlayerField(vb::dao::TableDef& table, const std::string& player);
// The fields of those players the table lacks, in their order behind the others, appended in one change.
void AppendPlayerFields(vb::dao::TableDef& table, const std::vector<std::string>& players);

// A week table's fields as a copy cannot carry them: Row defaults to 0, every other field takes "" and allows it.
void RestoreWeekFieldRules(vb::dao::Database& db, const std::string& table);

// Every Week<n> table that exists, by n.
std::vector<std::string> WeekTables(vb::dao::Database& db);

// The highest n whose Week<n> exists (0 for none).
int LastWeekTable(vb::dao::Database& db);

}  // namespace vd
