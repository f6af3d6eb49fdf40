// Documents opened through the opener, with their names passed as one argument; slots that know if it runs.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/shell/document_slot.h"
#include "tests/platform/shell/shell_fixture.h"

namespace vb {
namespace {

// Each test's opener is a script that writes its arguments, each followed by '|', to a temporary
// file and then renames it, so that Opened never reads a half-written record.
class DocumentSlotTest : public test::ShellTest {
protected:
  void SetUp() override {
    UseOpener(Script("opener.sh", "d=$(dirname \"$0\"); printf '%s|' \"$@\" > \"$d/opened.tmp\"; mv \"$d/opened.tmp\" \"$d/opened\""));
  }
  void TearDown() override { ::unsetenv("VANDRETH_OPENER"); }
  void UseOpener(const std::string& path) { ::setenv("VANDRETH_OPENER", path.c_str(), 1); }
  std::string Opened() {
    EXPECT_TRUE(Eventually([&] { return Exists("opened"); }));
    return Read("opened");
  }
  std::string MakeFile(const std::string& name) {
    std::ofstream(dir / name) << "report";
    return dir / name;
  }
};

TEST_F(DocumentSlotTest, TheOpenerGetsThePathAsItsOneArgument) {
  std::string report = MakeFile("Week 1 Totals; rm -rf $(HOME) `x`.wri");
  OpenDocument(report);
  // The single trailing '|' shows that the whole name, with its ';', $(...) and backquotes,
  // arrived as one argument.
  EXPECT_EQ(Opened(), report + "|");
}

// The backslash before the file name reaches the opener as a slash; a web address is passed on
// unchanged.
TEST_F(DocumentSlotTest, BackslashPathsAndWebAddressesAreOpened) {
  MakeFile("Year To Date.wri");
  OpenDocument(dir.path().string() + "\\Year To Date.wri");
  EXPECT_EQ(Opened(), dir / "Year To Date.wri" + "|");
  // The earlier record is removed so that Opened waits for the one the next opening writes.
  std::filesystem::remove(dir / "opened");
  OpenDocument("https://example.org/vandreth?a=1&b=2");
  EXPECT_EQ(Opened(), "https://example.org/vandreth?a=1&b=2|");
}

// Both a missing document and a missing opener raise 53, and in the second case no record is
// written, so the opener never ran.
TEST_F(DocumentSlotTest, AMissingFileOrOpenerRaisesFileNotFound) {
  EXPECT_EQ(ErrorOf([&] { OpenDocument(dir / "none.wri"); }), 53);
  UseOpener(dir / "no-opener");
  EXPECT_EQ(ErrorOf([&] { OpenDocument(MakeFile("x.wri")); }), 53);
  EXPECT_FALSE(Exists("opened"));
}

TEST_F(DocumentSlotTest, ASlotKnowsWhetherItsProgramStillRuns) {
  UseOpener(Script("viewer.sh", "while [ ! -e \"$(dirname \"$0\")/close\" ]; do sleep 0.01; done"));
  DocumentSlot slot;
  // A slot that has opened nothing reports no running program.
  EXPECT_FALSE(slot.ProgramRuns());
  slot.Open(MakeFile("Player Stats.wri"));
  EXPECT_TRUE(slot.ProgramRuns());
  MakeFile("close");
  EXPECT_TRUE(Eventually([&] { return !slot.ProgramRuns(); }));
}

// Nothing asks the slots about their programs meanwhile: each is reaped as it ends, not when someone next asks.
TEST_F(DocumentSlotTest, OpenersThatEndLeaveNoZombieBehind) {
  // The openers end at once and nothing asks about them, yet all five must be gone and none left
  // as a zombie.
  UseOpener(Script("quick.sh", "exit 0"));
  std::vector<ProcessId> openers;
  for (int i = 0; i < 5; ++i) openers.push_back(OpenDocument(MakeFile("Week " + std::to_string(i) + ".wri")));
  EXPECT_TRUE(Eventually([&] { return std::all_of(openers.begin(), openers.end(), test::Gone); }));
  EXPECT_EQ(test::ZombieChildren(), std::vector<int>{});
}

TEST_F(DocumentSlotTest, ASlotCanRunAProgramOfOurs) {
  DocumentSlot slot;
  // Run starts argv directly without an opener; after the second Run, the slot is checked until it
  // reports no running program.
  slot.Run({"sleep", "1"});
  EXPECT_TRUE(slot.ProgramRuns());
  slot.Run({"true"});
  EXPECT_TRUE(Eventually([&] { return !slot.ProgramRuns(); }));
}

}  // namespace
}  // namespace vb
