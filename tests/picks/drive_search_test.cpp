// The search of the drive (the home folder here) for picks files: what is moved into the picks folder, what stays,
// the depth, the skipped folders and Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files/attributes.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "tests/picks/drive_search_fixture.h"
#include "tests/picks/picks_window_fixture.h"
#include "tests/support/mail/saved_mails.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

using vb::test::MailBody;
using vb::test::MailBytes;
using vb::test::MailEncoding;

class DriveSearchTest : public PicksWindowTest {
protected:
  void SetUp() override {
    PicksWindowTest::SetUp();
    StorePlayers({{"Carl", false}});
  }
  fs::path Home(const std::string& relative, const std::string& text = "Detroit 5") {
    return folders.Write("home/" + relative, text);
  }
  bool InPicks(const std::string& name) const { return fs::exists(fs::path(PicksFolderPath()) / name); }
  // The search chosen from the Players menu and confirmed; `pressEscAt` counts the search's own pauses from 1.
  void Search(int levels, int pressEscAt = 0) { SearchFromPlayersMenu(w, host, levels, pressEscAt); }
};

TEST_F(DriveSearchTest, MovesPlayersFilesUpToTheLimitAlsoOfEarlierWeeks) {
  const fs::path ann = Home("A/Ann.txt", std::string(3073, 'x'));
  const fs::path bob = Home("A/Bob.txt", std::string(3074, 'x'));
  const fs::path carl = Home("A/B/Carl.eml");
  const fs::path xavier = Home("A/Xavier.txt");
  const fs::path root = Home("Cid.txt");
  Search(2);
  EXPECT_TRUE(InPicks("Ann.txt"));
  EXPECT_FALSE(fs::exists(ann));
  EXPECT_TRUE(fs::exists(bob)) << "3,074 bytes stay";
  EXPECT_TRUE(InPicks("Carl.eml")) << "a player of earlier weeks";
  EXPECT_TRUE(fs::exists(xavier));
  EXPECT_TRUE(InPicks("Cid.txt")) << "the root's own files";
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// A saved e-mail is measured by the text its reader sees: 8 KB of header lines do not keep it from the picks folder.
TEST_F(DriveSearchTest, MeasuresASavedMailByItsText) {
  vb::test::SavedMail shortBody;
  shortBody.Bodies = {{"plain", "Detroit 5\r\nChicago 4\r\n"}};
  shortBody.HeaderBytes = 8192;
  vb::test::SavedMail longBody;
  longBody.Bodies = {{"plain", std::string(3074, 'x')}};
  const std::string shortBytes = vb::test::MailBytes(shortBody);
  ASSERT_GT(shortBytes.size(), 8192u);
  const fs::path ann = Home("A/Ann.eml", shortBytes);
  const fs::path bob = Home("A/Bob.eml", vb::test::MailBytes(longBody));
  Search(2);
  std::ifstream moved(fs::path(PicksFolderPath()) / "Ann.eml", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), shortBytes);
  EXPECT_FALSE(fs::exists(ann));
  EXPECT_TRUE(fs::exists(bob)) << "a text of 3,074 characters stays";
}

// "Detroit 5" and lines of x up to `bytes` bytes with `breaks` line feeds: the loaders count each as CR LF.
std::string LfText(std::size_t bytes, std::size_t breaks) {
  std::string text = "Detroit 5\n";
  while (--breaks > 0) text += "xxxxxxxxxxxxxxxx\n";
  return text + std::string(bytes - text.size(), 'x');
}

// "Detroit 5" and accented letters up to `characters` characters, each letter two bytes.
std::string AccentedText(std::size_t characters) {
  std::string text = "Detroit 5 ";
  while (text.size() < characters + (text.size() - 10) / 2) text += "\u00e9";
  return text;
}

std::string LfMail(MailBody body) {
  body.Encoding = MailEncoding::Base64;  // keeps the line feeds as they were written
  return MailBytes({.Bodies = {std::move(body)}});
}

struct MeasureCase {
  const char* name;
  const char* file;
  std::function<std::string()> bytes;
  // The picks text's length as the loaders count it.
  long length;
};

const MeasureCase MeasureCases[] = {
    {"LfTextAtTheLimit", "Ann.txt", [] { return LfText(2904, 169); }, 3073},
    {"LfTextOverTheLimit", "Ann.txt", [] { return LfText(2904, 170); }, 3074},
    {"AccentedTextAtTheLimit", "Ann.txt", [] { return AccentedText(3073); }, 3073},
    {"AccentedTextOverTheLimit", "Ann.txt", [] { return AccentedText(3074); }, 3074},
    {"MailWithLfBodyAtTheLimit", "Ann.eml", [] { return LfMail({.Text = LfText(2904, 169)}); }, 3073},
    {"MailWithLfBodyOverTheLimit", "Ann.eml", [] { return LfMail({.Text = LfText(2904, 170)}); }, 3074},
    // The mail's body ends in the line break that the mail program adds.
    {"MailOfAccentedLetters", "Ann.eml", [] { return MailBytes({.Bodies = {{.Text = AccentedText(3071)}}}); }, 3073},
    {"NoteBesideAnOverlongAttachment", "Ann.eml",
     [] {
       return MailBytes({.Bodies = {{.Text = "Picks attached. Good luck!"}},
                         .Attachments = {{.Text = LfText(2904, 170), .Encoding = MailEncoding::Base64,
                                          .FileName = "picks.txt"}}});
     },
     3074},
};

// One measure for every step: the search moves exactly the files that the loaders then read.
class MeasuredAlike : public DriveSearchTest, public ::testing::WithParamInterface<MeasureCase> {
protected:
  void SetUp() override {
    DriveSearchTest::SetUp();
    fs::remove(fs::path(PicksFolderPath()) / "Ann.eml");
  }
  bool Fits() const { return GetParam().length <= 3073; }
};

TEST_P(MeasuredAlike, TheSearchMovesWhatTheLoadersRead) {
  const fs::path found = Home(std::string("A/") + GetParam().file, GetParam().bytes());
  Search(2);
  EXPECT_EQ(InPicks(GetParam().file), Fits());
  EXPECT_EQ(fs::exists(found), !Fits());
}

TEST_P(MeasuredAlike, GetPicksRefusesWhatTheSearchLeaves) {
  WritePicksFile(GetParam().file, GetParam().bytes());
  if (!Fits())
    host.ExpectMsgBox("File size: " + std::to_string(GetParam().length) + " Bytes.\nPlayer picks files cannot be over",
                      vb::vbOK, "Vandreth");
  ParseFile("Ann");
  EXPECT_EQ(Pick("Ann", 1), Fits() ? "Detroit 5" : "");
}

INSTANTIATE_TEST_SUITE_P(PicksFiles, MeasuredAlike, ::testing::ValuesIn(MeasureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriveSearchTest, ReplacesASameNameFileLeavesThePicksFolderAndArrivesWritable) {
  const fs::path bob = Home("A/Bob.txt", "Miami 9");
  vb::SetAttr(bob.string(), vb::vbReadOnly);
  Search(1);
  std::ifstream moved(fs::path(PicksFolderPath()) / "Bob.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), "Miami 9");
  EXPECT_FALSE(fs::exists(bob));
  EXPECT_EQ(vb::GetAttr(PicksFolderPath() + "/Bob.txt") & vb::vbReadOnly, 0);
  EXPECT_TRUE(InPicks("Ann.eml")) << "the picks folder's own files stay";
}

TEST_F(DriveSearchTest, DotFoldersAndLinksAreNotSearched) {
  const fs::path hidden = Home(".hidden/Ann.txt");
  const fs::path linked = Home("elsewhere/Bob.txt");
  fs::create_directories(folders.Home() / "A");
  fs::create_directory_symlink(linked.parent_path(), folders.Home() / "A" / "link");
  fs::create_directory_symlink(linked.parent_path(), folders.Home() / "link");
  fs::remove(linked);
  const fs::path deep = folders.Write("deep/Bob.txt", "Detroit 5");
  fs::create_directory_symlink(deep.parent_path(), folders.Home() / "A" / "deeplink");
  Search(2);
  EXPECT_TRUE(fs::exists(hidden));
  EXPECT_TRUE(fs::exists(deep)) << "a link to a folder is not followed";
}

TEST_F(DriveSearchTest, TheFourthLevelSearchesOnlyTheFirstFolder) {
  const fs::path first = Home("A/B/C/D1/Ann.txt");
  const fs::path second = Home("A/B/C/D2/Bob.txt");
  const fs::path fifth = Home("A/B/C/D1/E/Cid.txt");
  Search(4);
  EXPECT_TRUE(InPicks("Ann.txt"));
  EXPECT_TRUE(fs::exists(second));
  EXPECT_TRUE(fs::exists(fifth));
  EXPECT_FALSE(fs::exists(first));
}

TEST_F(DriveSearchTest, ThirdLevelStopsAboveTheFourth) {
  const fs::path third = Home("A/B/C/Ann.txt");
  const fs::path fourth = Home("A/B/C/D/Bob.txt");
  Search(3);
  EXPECT_TRUE(InPicks("Ann.txt"));
  EXPECT_TRUE(fs::exists(fourth));
  EXPECT_FALSE(fs::exists(third));
}

TEST_F(DriveSearchTest, EscAtTheSecondLevelStopsWithTheMovedFilesKept) {
  const fs::path ann = Home("A/A1/Ann.txt");
  const fs::path bob = Home("B/B1/Bob.txt");
  // The pauses of the search: the strip's first, then A/A1's, then B/B1's, at which Esc comes.
  Search(2, 3);
  EXPECT_TRUE(InPicks("Ann.txt"));
  EXPECT_TRUE(fs::exists(bob));
  EXPECT_EQ(w.RunState, 0);
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(w.CancelNoticeShown());
}

}  // namespace
}  // namespace vd::test
