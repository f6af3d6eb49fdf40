#pragma once
// The viewer file's database: a copy of the week's table and of WeekTotals in a new encrypted file, with their
// indexes, the field rules a copy cannot carry, and the status and spare records the sibling programs read.

#include <string>
#include <utility>
#include <vector>

namespace vb::dao {
class Database;
}

namespace vd {

// What the viewer's status and spare records tell besides the copied cells.
struct ViewerRecords {
  std::string TieOrder;  // the status record's Home
  std::string Date;      // the spare record's Visitor
  std::string Season;    // its Home
  std::string Version;   // its Winner
};

// The week table's fixed fields first, in their designed order, then each given player at his position; a player
// without a field keeps no place.
void PutWeekFieldsInOrder(vb::dao::Database& season, const std::string& table,
                          const std::vector<std::pair<std::string, int>>& players);

// The new viewer file, left open: its connection holds the key a compaction writes the copy with.
vb::dao::Database WriteViewerDatabase(vb::dao::Database& season, const std::string& file, const std::string& table,
                                      const std::string& password, const ViewerRecords& records);

}  // namespace vd
