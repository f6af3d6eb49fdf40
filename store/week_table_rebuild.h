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

}  // namespace vd
