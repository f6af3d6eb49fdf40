#pragma once
// Rebuilding a week table through the scratch table Copy: its order, fields and 21 records kept, its rules restored.

#include <string>

namespace vb::dao {
class Database;
}

namespace vd {

enum class RebuildFields { KeepAll, DropPlayers };
// Whether the fields' defaults and zero-length rules are put back afterwards, or the copy's are left.
enum class FieldRules { Restore, LeaveCopied };

// Runs in one transaction: on failure the table is as it was and no Copy is left.
void RebuildWeekTable(vb::dao::Database& db, const std::string& table, RebuildFields fields = RebuildFields::KeepAll,
                      FieldRules rules = FieldRules::Restore);

// True when a rebuild that keeps every field and restores the rules would give the table back as it is: its records
// numbered from 1 in order, its one index, the rules as restored and kept in checks. Fields added in place then
// leave it as that rebuild would.
bool WeekTableAsRebuilt(vb::dao::Database& db, const std::string& table);

}  // namespace vd
