// A name found through the index is the one a scan with SameText finds: the case of letters does not count, accents
// and every other character do, and of several rows of one name the first and the last are told apart.
#include "totals/name_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/search.h"

namespace vd {
namespace {

struct Row {
  std::string Player;
};

const std::vector<Row> Rows = {{"Jörg"}, {"ann"}, {"Ann-Marie"}, {"JÖRG"}, {"Jorg"}, {"Annmarie"}, {"ANN"}, {"Zoë"}};

// What the index stands for: a scan of every row.
std::optional<std::size_t> Scan(const std::string& name, bool last) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (vb::SameText(Rows[i].Player, name) && (last || !found)) found = i;
  return found;
}

TEST(NameIndexTest, FindsTheFirstAndTheLastRowAScanWouldFind) {
  const NameIndex index = NameIndex::OfPlayers(Rows);
  for (const char* name :
       {"jörg", "JÖRG", "Jorg", "JORG", "Ann", "ann-marie", "ANNMARIE", "zoë", "ZOË", "Zoe", "Bob", ""}) {
    EXPECT_EQ(index.First(name), Scan(name, false)) << name;
    EXPECT_EQ(index.Last(name), Scan(name, true)) << name;
  }
  EXPECT_EQ(index.First("jörg"), 0u);
  EXPECT_EQ(index.Last("jörg"), 3u);
  EXPECT_EQ(index.First("Zoe"), std::nullopt);
}

}  // namespace
}  // namespace vd
