// Folder listings by pattern, with hidden files and sub-folders only when asked for.
#include <filesystem>

#include "platform/files/attributes.h"
#include "platform/files/folder_listing.h"
#include "tests/platform/files/files_fixture.h"

namespace vb {
namespace {

// Matching ignores case, also for letters beyond ASCII such as Ü. A ? stands for exactly one
// character, so "Week ?.txt" fails on "Week 12.txt". A * takes any run of characters or none, so
// "abc" matches "a*b*c" and "ab" does not. "*.*" matches a name with no dot.
TEST(PatternTest, MatchesIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"Vandreth 2026.vdr", "*.vdr", true}, {"OLD.VDR", "*.vdr", true},     {"a.vdr.bak", "*.vdr", false},
      {"Week 1.txt", "Week ?.txt", true},   {"Week 12.txt", "Week ?.txt", false}, {"Week 12.txt", "Week *.txt", true},
      {"noext", "*.*", true},               {"noext", "*", true},           {"Müller.txt", "mÜLLER.*", true},
      {"Müller.txt", "M?ller.txt", true},   {"abc", "a*b*c", true},         {"abXc", "a*b*c", true},
      {"ab", "a*b*c", false},               {"", "*", true},                {"x.eml", "*.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

class FolderListingTest : public test::FilesTest {
protected:
  // SetUp makes files with every kind of attribute, a folder whose name matches "*.vdr" and a
  // folder whose name does not.
  void SetUp() override {
    Make("b.vdr");
    Make("A.vdr");
    Make("Schedule.crd");
    SetAttr(Make("Vdrkeep.vdr"), vbHidden | vbArchive);
    SetAttr(Make("sys.vdr"), vbSystem);
    SetAttr(Make("ro.vdr"), vbReadOnly);
    std::filesystem::create_directory(dir.path() / "Season.vdr");
    std::filesystem::create_directory(dir.path() / "Reports");
  }
  std::vector<std::string> List(const char* pattern, int attributes) {
    return ListFiles(dir.path().string(), pattern, attributes);
  }
  using Names = std::vector<std::string>;
};

TEST_F(FolderListingTest, AttributesChooseWhatIsListed) {
  // vbNormal still lists the read-only file, but no hidden or system file and no folder. The
  // expected names follow their order with case ignored.
  EXPECT_EQ(List("*.vdr", vbNormal), (Names{"A.vdr", "b.vdr", "ro.vdr"}));
  EXPECT_EQ(List("*.vdr", vbHidden), (Names{"A.vdr", "b.vdr", "ro.vdr", "Vdrkeep.vdr"}));
  EXPECT_EQ(List("*.vdr", vbHidden | vbSystem), (Names{"A.vdr", "b.vdr", "ro.vdr", "sys.vdr", "Vdrkeep.vdr"}));
  // vbDirectory adds the folder Season.vdr, which matches the pattern, but Reports does not match
  // and stays out.
  EXPECT_EQ(List("*.vdr", vbDirectory), (Names{"A.vdr", "b.vdr", "ro.vdr", "Season.vdr"}));
  // Archive adds nothing beyond normal and hidden, so sys.vdr stays out.
  EXPECT_EQ(List("*.*", vbNormal | vbHidden | vbArchive),
            (Names{"A.vdr", "b.vdr", "ro.vdr", "Schedule.crd", "Vdrkeep.vdr"}));
}

TEST_F(FolderListingTest, OurOwnStoreIsNeverListed) {
  // The SetAttr calls in SetUp left the store in the folder; even the widest listing leaves it
  // out.
  ASSERT_TRUE(std::filesystem::exists(dir.path() / ".vandreth-attributes"));
  for (const auto& name : List("*", vbHidden | vbSystem | vbDirectory)) EXPECT_NE(name, ".vandreth-attributes");
}

TEST_F(FolderListingTest, AMissingFolderListsNothing) {
  // A missing folder gives an empty list, not an error.
  EXPECT_TRUE(ListFiles(dir / "none", "*.*", vbHidden).empty());
  EXPECT_TRUE(List("*.xls", vbHidden).empty());
}

TEST_F(FolderListingTest, BackslashFoldersAreAccepted) {
  Make("Reports/Week 1.wri");
  // A folder given with backslashes and a trailing backslash is accepted.
  EXPECT_EQ(ListFiles(dir.path().string() + "\\Reports\\", "*.wri"), (Names{"Week 1.wri"}));
}

}  // namespace
}  // namespace vb
