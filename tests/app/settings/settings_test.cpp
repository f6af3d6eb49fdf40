#include "app/settings/settings.h"

#include <gtest/gtest.h>

#include "app/settings/file_passwords.h"
#include "platform/registry/settings.h"
#include "tests/support/temp_folders.h"

namespace vd {
namespace {

TEST(SettingsAppName, IsTheProgramFolderWithoutItsRoot) {
  EXPECT_EQ(SettingsAppNameFor("/home/me/Pools/Office"), "Brelmox\\Vandreth\\home\\me\\Pools\\Office");
  EXPECT_EQ(SettingsAppNameFor("/opt/vd/"), "Brelmox\\Vandreth\\opt\\vd");
}

TEST(SettingsAppName, TwoFoldersKeepSeparateSettings) {
  vb::test::TempFolders folders;
  vb::SaveSetting(SettingsAppNameFor("/a/one"), "File", "Auto", "1");
  EXPECT_EQ(vb::GetSetting(SettingsAppNameFor("/a/two"), "File", "Auto", "none"), "none");
}

struct ValidityCase {
  const char* key;
  const char* stored;  // nullptr: missing
  const char* expected;
};

void PrintTo(const ValidityCase& c, std::ostream* os) {
  *os << c.key << "=" << (c.stored ? c.stored : "<missing>");
}

class ValidOrDefaultTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(ValidOrDefaultTest, TakesOnlyAValidTextAndWritesNothingBack) {
  vb::test::TempFolders folders;
  const auto& c = GetParam();
  if (c.stored) WriteSetting(c.key, c.stored);
  EXPECT_EQ(ValidOrDefault(c.key), c.expected);
  EXPECT_EQ(ReadSetting(c.key, "<missing>"), c.stored ? c.stored : "<missing>");
}

INSTANTIATE_TEST_SUITE_P(Keys, ValidOrDefaultTest, ::testing::Values(
    ValidityCase{"Loop", "TRUE", "TRUE"}, ValidityCase{"Loop", "yes", "False"}, ValidityCase{"Loop", nullptr, "False"},
    ValidityCase{"Level", "0", "2"}, ValidityCase{"Level", "5", "2"}, ValidityCase{"Level", "4", "4"},
    ValidityCase{"Level", nullptr, "2"},
    ValidityCase{"Auto", "yes", "0"}, ValidityCase{"Auto", " 1", "0"}, ValidityCase{"Auto", "1", "1"},
    ValidityCase{"Prompt", nullptr, "1"}, ValidityCase{"Prompt", "2", "1"}, ValidityCase{"Prompt", "0", "0"},
    ValidityCase{"Sound", nullptr, "1"}, ValidityCase{"Position", nullptr, "1"},
    ValidityCase{"SavePosition", nullptr, "1"}, ValidityCase{"Macro", nullptr, "1"}, ValidityCase{"LWT", nullptr, "1"},
    ValidityCase{"TBE", nullptr, "0"}, ValidityCase{"ATC", "1", "1"},
    ValidityCase{"ATCN", "5", "9"}, ValidityCase{"ATCN", "13", "9"}, ValidityCase{"ATCN", "abc", "9"},
    ValidityCase{"ATCN", "6.5", "9"}, ValidityCase{"ATCN", "1E1", "9"}, ValidityCase{"ATCN", nullptr, "9"},
    ValidityCase{"ATCN", "12", "12"}, ValidityCase{"ATCN", "6", "6"},
    ValidityCase{"PositionNo", "2", "0"}, ValidityCase{"PositionNo", "7", "7"}, ValidityCase{"PositionNo", "5", "0"},
    ValidityCase{"Tie", "1", "1"}, ValidityCase{"Tie", "x", "0"}, ValidityCase{"Alias", nullptr, "1"}));

TEST(FilePasswords, HaveThirteenCharacterDefaultsAndFollowTheConfiguration) {
  vb::test::TempFolders folders;
  for (const auto& p : {SeasonPassword(), SchedulePassword(), ViewerPassword()}) EXPECT_EQ(p.size(), 13u);
  EXPECT_NE(SeasonPassword(), SchedulePassword());
  vb::SaveSetting("Brelmox\\Vandreth", "Files", "SeasonPassword", "another-one-1");
  EXPECT_EQ(SeasonPassword(), "another-one-1");
}

}  // namespace
}  // namespace vd
