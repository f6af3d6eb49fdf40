// The picks parser over the fuzzing seeds (the realistic picks files of fuzz/seeds/picks_text), against both weeks
// the fuzzing reads them against: every seed reads as recorded in seed_picks.expected. The parser's own cost is
// worked on; what it reads from a text must not change with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "fuzz/support/picks_weeks.h"
#include "platform/text/text_file.h"

namespace vd::test {
namespace {

const std::string SeedFolder = std::string(VANDRETH_SOURCE_DIR) + "/fuzz/seeds/picks_text";
const std::string ExpectedFile = std::string(VANDRETH_SOURCE_DIR) + "/tests/picks/seed_picks.expected";

// The rows the parse touched, by game: the team and its points, or "emptied"; then the guess.
std::string Shown(const fuzz::PicksRead& read) {
  std::ostringstream out;
  for (std::size_t game = 0; game < read.Picks.size(); ++game) {
    const ColumnPick& pick = read.Picks[game];
    if (pick.Result == RowPick::Untouched) continue;
    out << "  " << game + 1 << ": ";
    if (pick.Result == RowPick::Emptied) out << "emptied\n";
    else out << pick.Team << " " << pick.Points << "\n";
  }
  out << "  guess: " << read.Guess.value_or("none") << "\n";
  return out.str();
}

// Blocks headed "== <seed> <week>", each up to the next head.
std::map<std::string, std::string> ExpectedBlocks() {
  std::ifstream in(ExpectedFile);
  std::map<std::string, std::string> blocks;
  std::string line;
  std::string* block = nullptr;
  while (std::getline(in, line)) {
    if (line.starts_with("== ")) block = &blocks[line.substr(3)];
    else if (block) *block += line + "\n";
  }
  return blocks;
}

const std::pair<const char*, const fuzz::PicksWeek*> Weeks[] = {{"full week", &fuzz::FullWeek()},
                                                                  {"week with a slot", &fuzz::WeekWithSlot()}};

TEST(SeedPicks, EverySeedReadsAsRecorded) {
  const std::map<std::string, std::string> expected = ExpectedBlocks();
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SeedFolder)) {
    const std::string seed = entry.path().filename().string();
    const std::string text = vb::ReadTextFile(entry.path().string());
    for (const auto& [name, week] : Weeks) {
      const std::string head = seed + " " + name;
      const std::string shown = Shown(fuzz::ReadPicksText(*week, text));
      const auto found = expected.find(head);
      ASSERT_TRUE(found != expected.end()) << "no record for " << head << ":\n== " << head << "\n" << shown;
      EXPECT_EQ(shown, found->second) << head;
    }
    ++seeds;
  }
  EXPECT_GE(seeds, 8);
}

}  // namespace
}  // namespace vd::test
