/*
 * Tests for the settings layer. They cover the per-folder name that settings are stored under, how
 * ValidOrDefault checks stored text against each key's rule, which key and section each Setting
 * maps to along with its default, and how the file passwords take their defaults or a configured
 * value. Every test that stores a setting first builds a TempFolders.
 */
#include "app/settings/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/file_passwords.h"
#include "platform/files/known_folders.h"
#include "platform/registry/settings.h"
#include "tests/support/stored_settings.h"
#include "tests/support/temp_folders.h"

namespace vd {
namespace {

// The program folder's path, with its root and any trailing separator dropped and its separators
// turned to backslashes, is appended to a fixed prefix. For example, "/opt/vd/" ends in "\opt\vd".
TEST(SettingsAppName, IsTheProgramFolderWithoutItsRoot) {
  EXPECT_EQ(SettingsAppNameFor("/home/me/Pools/Office"), "Brelmox\\Vandreth\\home\\me\\Pools\\Office");
  EXPECT_EQ(SettingsAppNameFor("/opt/vd/"), "Brelmox\\Vandreth\\opt\\vd");
}

// A setting saved under the name for /a/one is not found under the name for /a/two, which reads
// back its default "none".
TEST(SettingsAppName, TwoFoldersKeepSeparateSettings) {
  vb::test::TempFolders folders;
  vb::SaveSetting(SettingsAppNameFor("/a/one"), "File", "Auto", "1");
  EXPECT_EQ(vb::GetSetting(SettingsAppNameFor("/a/two"), "File", "Auto", "none"), "none");
}

// One stored value and what ValidOrDefault must return for it. A null stored value means the key
// is never written.
struct ValidityCase {
  const char* key;
  const char* stored;  // nullptr: missing
  const char* expected;
};

// Names each parameter by its key and stored text, so a failing case can be told apart in the
// output.
void PrintTo(const ValidityCase& c, std::ostream* os) {
  *os << c.key << "=" << (c.stored ? c.stored : "<missing>");
}

// The setting stored under `key`, so that a case names the key as the file spells it.
Setting Named(std::string_view key) {
  // Searches the Settings table in order for the key. An unknown key fails the test, but
  // Setting::Last is still returned so the caller has a value to use.
  for (const SettingEntry& entry : Settings)
    if (entry.Key == key) return entry.Name;
  ADD_FAILURE() << "no setting has the key " << key;
  return Setting::Last;
}

class ValidOrDefaultTest : public ::testing::TestWithParam<ValidityCase> {};

// After the check, the stored text is read again unchanged, or is still absent. Rejecting a value
// or reading a default never writes anything back.
TEST_P(ValidOrDefaultTest, TakesOnlyAValidTextAndWritesNothingBack) {
  vb::test::TempFolders folders;
  const auto& c = GetParam();
  if (c.stored) WriteSetting(c.key, c.stored);
  EXPECT_EQ(ValidOrDefault(Named(c.key)), c.expected);
  EXPECT_EQ(ReadSetting(c.key, "<missing>"), c.stored ? c.stored : "<missing>");
}

// For example, Level keeps 4 but turns 0 and 5 into 2. ATCN keeps 6 and 12 but turns 5, 13, "abc",
// "6.5" and "1E1" into 9. Auto refuses " 1" because of its leading space, and Loop refuses "yes".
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

// Where each setting lies in the file and what a missing one reads as, spelt out apart from the program's table.
struct PlaceCase {
  Setting setting;
  // True places the setting under the shared name in the "Files" section, not under this
  // installation's own name.
  bool shared;  // under "Brelmox\Vandreth" in "Files", else this installation's "File"
  const char* key;
  std::string missing;
};

std::vector<PlaceCase> Places() {
  // The two program-path defaults are built on the user's home folder, so they are computed here
  // and not written as constants.
  const std::string home = vb::HomeFolder();
  return {
      {Setting::Last, false, "Last", ""},
      {Setting::Week, false, "Week", ""},
      {Setting::Loop, false, "Loop", "False"},
      {Setting::Tie, false, "Tie", "0"},
      {Setting::Level, false, "Level", "2"},
      {Setting::Auto, false, "Auto", "0"},
      {Setting::Show, false, "Show", "0"},
      {Setting::Prompt, false, "Prompt", "1"},
      {Setting::Sound, false, "Sound", "1"},
      {Setting::Position, false, "Position", "1"},
      {Setting::Save, false, "Save", "0"},
      {Setting::Open, false, "Open", "0"},
      {Setting::SavePosition, false, "SavePosition", "1"},
      {Setting::Macro, false, "Macro", "1"},
      {Setting::LWT, false, "LWT", "1"},
      {Setting::TBE, false, "TBE", "0"},
      {Setting::ATC, false, "ATC", "0"},
      {Setting::ATCN, false, "ATCN", "9"},
      {Setting::PositionNo, false, "PositionNo", "0"},
      {Setting::Alias, false, "Alias", "1"},
      {Setting::WebAddress, false, "WebAddress", "https://www.vandreth.example"},
      {Setting::SupportAddress, false, "SupportAddress", "support@vandreth.example"},
      {Setting::InfoAddress, false, "InfoAddress", "info@vandreth.example"},
      {Setting::ViewerProgram, false, "ViewerProgram", home + "/Vandreth Viewer/Vandreth Viewer.exe"},
      {Setting::PlayerSheetProgram, false, "PlayerSheetProgram",
       home + "/Vandreth Player Sheet/Vandreth Player Sheet.exe"},
      {Setting::SeasonPassword, true, "SeasonPassword", "Vd7Season#Pw1"},
      {Setting::SchedulePassword, true, "SchedulePassword", "Vd7Sched#Pw02"},
      {Setting::ViewerPassword, true, "ViewerPassword", "Vd7Viewer#Pw3"},
      {Setting::SheetProtectionSeed, true, "SheetProtectionSeed", "Vd7Sheet#Pw04"},
  };
}

// The size check fails as soon as the Settings table gains an entry that has no row in Places.
TEST(SettingPlaces, EachSettingReadsAndWritesItsOwnKeyAndReadsItsDefaultWhenMissing) {
  vb::test::TempFolders folders;
  const std::vector<PlaceCase> places = Places();
  ASSERT_EQ(places.size(), Settings.size()) << "every setting has its place here";
  for (const PlaceCase& c : places) {
    SCOPED_TRACE(c.key);
    // This is where the setting must be found when read or written directly, without going through
    // the settings layer.
    const std::string app = c.shared ? "Brelmox\\Vandreth" : SettingsAppName();
    const char* section = c.shared ? "Files" : "File";
    // Before anything is written, both readers return the default.
    EXPECT_EQ(ReadSetting(c.setting), c.missing);
    EXPECT_EQ(ValidOrDefault(c.setting), c.missing);
    WriteSetting(c.setting, "written");
    EXPECT_EQ(vb::GetSetting(app, section, c.key, "<missing>"), "written");
    // A value saved straight to the store is read back through the layer, so reads and writes use
    // the same place.
    vb::SaveSetting(app, section, c.key, "saved");
    EXPECT_EQ(ReadSetting(c.setting), "saved");
    // Deleting removes the key itself, so the store's own default "<missing>" comes back.
    DeleteSetting(c.setting);
    EXPECT_EQ(vb::GetSetting(app, section, c.key, "<missing>"), "<missing>");
  }
}

TEST(FilePasswords, HaveThirteenCharacterDefaultsAndFollowTheConfiguration) {
  vb::test::TempFolders folders;
  // Each default password is 13 characters long, and the season and schedule defaults differ.
  for (const auto& p : {SeasonPassword(), SchedulePassword(), ViewerPassword()}) EXPECT_EQ(p.size(), 13u);
  EXPECT_NE(SeasonPassword(), SchedulePassword());
  // A value saved under the shared "Files" section takes the place of the season password's
  // default.
  vb::SaveSetting("Brelmox\\Vandreth", "Files", "SeasonPassword", "another-one-1");
  EXPECT_EQ(SeasonPassword(), "another-one-1");
}

}  // namespace
}  // namespace vd
