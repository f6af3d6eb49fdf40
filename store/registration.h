#pragma once
// The season's Registration record: how many weeks the season has.

#include <optional>

namespace vb::dao {
class Database;
}

namespace vd {

// Weeks of the Registration record; none when the table holds no record. A Weeks that is Null (94) or no number
// (13) is an error.
std::optional<int> RegisteredWeeks(vb::dao::Database& db);

}  // namespace vd
