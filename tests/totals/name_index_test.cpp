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

// Whether each player is among the names, as a scan of every name tells.
std::vector<bool> ScanAmong(const std::vector<Row>& players, const std::vector<std::string>& names) {
  std::vector<bool> among;
  for (const Row& p : players) {
    bool found = false;
    for (const std::string& n : names) found = found || vb::SameText(n, p.Player);
    among.push_back(found);
  }
  return among;
}

struct AmongCase {
  const char* what;
  std::vector<Row> players;
  std::vector<std::string> names;
  std::vector<bool> expected;
};

TEST(NameIndexTest, PlayersAmongNamesAreThoseAScanOfTheNamesFinds) {
  const std::vector<AmongCase> cases = {
      {"names in another case", {{"Ann"}, {"BOB"}, {"Cid"}}, {"ann", "bob", "CID"}, {true, true, true}},
      {"players missing from the names", {{"Ann"}, {"Bob"}, {"Cid"}, {"Dee"}}, {"Bob", "Dee"},
       {false, true, false, true}},
      {"one name twice in two cases", {{"Ann"}, {"Bob"}}, {"ANN", "ann", "Ann"}, {true, false}},
      {"players of one name twice", {{"ann"}, {"Ann"}, {"ANN"}, {"Bob"}}, {"aNN"}, {true, true, true, false}},
      {"empty names and players", {{""}, {"Ann"}, {""}}, {"", "Bob"}, {true, false, true}},
      {"an empty name matches no player", {{"Ann"}}, {""}, {false}},
      {"no names", {{"Ann"}, {""}}, {}, {false, false}},
      {"no players", {}, {"Ann"}, {}},
      {"accents count, case does not", {{"Jörg"}, {"JÖRG"}, {"Jorg"}, {"Zoë"}}, {"jörg", "ZOE"},
       {true, true, false, false}},
      {"names alike but for their ends", {{"Ann"}, {"Ann "}, {"Ann-Marie"}, {"Annmarie"}}, {"ANN", "annmarie"},
       {true, false, false, true}},
  };
  for (const AmongCase& c : cases) {
    EXPECT_EQ(NameIndex::PlayersAmong(c.players, c.names), ScanAmong(c.players, c.names)) << c.what;
    EXPECT_EQ(NameIndex::PlayersAmong(c.players, c.names), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace vd
