// The start-up's settings step: every stored option reaches its live control, invalid texts give defaults, and
// nothing is written.

#include <gtest/gtest.h>

#include <string>

#include "app/window/main_window.h"
#include "app/window/options_window.h"
#include "app/settings/settings.h"
#include "platform/registry/settings.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd {
namespace {

// Which option's live state a case looks at.
enum class Live { Box, Tie, Level, Count, Order, Loop };

// One loading case: the settings key, the text stored under it, which live control to read, and
// the expected reading as text.
struct LoadCase {
  const char* key;
  const char* stored;  // nullptr: missing
  Live live;
  int box;  // the check box for Live::Box
  const char* expected;
};

// gtest calls this to name a parameter in failure output, showing the key and the stored text or
// <missing>.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.key << "=" << (c.stored ? c.stored : "<missing>"); }

// Returns the index of the first option button that is set, or -1 when none is set.
int SelectedIndex(const vb::ControlArray<vb::OptionButton>& options) {
  for (vb::OptionButton* o : options.Members())
    if (o->Value()) return o->Index();
  return -1;
}

// Reduces each kind of control to one text, so every case compares a single string.
std::string LiveState(FrmVandreth& w, const LoadCase& c) {
  FrmOptions& o = w.options();
  switch (c.live) {
    case Live::Box: return std::to_string(o.ChkOpt(c.box).Value());
    case Live::Tie: return std::to_string(SelectedIndex(o.OptTie));
    case Live::Level: return std::to_string(SelectedIndex(o.OptFolders));
    case Live::Count: return o.TxtOpt.Text();
    // The order reads as the number label and the caption of label 3, joined by a space.
    case Live::Order: return o.LblOptNum.Caption() + " " + o.LblOpt(3).Caption();
    case Live::Loop: return w.MnuScroll.Checked() ? "checked" : "unchecked";
  }
  return "";
}

class LoadSettingsTest : public vb::test::FormsTest {
protected:
  // Every setting under the "File" section, read before and after loading to show that nothing was
  // written.
  std::vector<std::pair<std::string, std::string>> Stored() { return vb::GetAllSettings(SettingsAppName(), "File"); }
  FrmVandreth w;
};

class LoadSettingsCase : public LoadSettingsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadSettingsCase, PutsTheValidStoredTextOrTheDefaultIntoTheLiveControl) {
  const LoadCase& c = GetParam();
  if (c.stored) WriteSetting(c.key, c.stored);
  const auto before = Stored();
  w.LoadSettings();
  EXPECT_EQ(LiveState(w, c), c.expected);
  EXPECT_EQ(Stored(), before) << "loading writes nothing back, not even a default";
}

// Worked cases: for Auto, only the exact text "1" checks the box, and "yes" or " 1" give 0. Level
// keeps 1 and 4 but turns missing, 0 and 5 into 2. ATCN keeps 6 and 12 but turns 5, 13, x and
// missing into 9. A stored PositionNo of 2 shows like a missing one, as "0 A to Z". Loop is
// checked for "TRUE" or "true" but not for "yes".
INSTANTIATE_TEST_SUITE_P(Keys, LoadSettingsCase, ::testing::Values(
    LoadCase{"Auto", "yes", Live::Box, 0, "0"}, LoadCase{"Auto", " 1", Live::Box, 0, "0"},
    LoadCase{"Auto", "1", Live::Box, 0, "1"}, LoadCase{"Auto", nullptr, Live::Box, 0, "0"},
    LoadCase{"Show", "1", Live::Box, 1, "1"}, LoadCase{"Show", nullptr, Live::Box, 1, "0"},
    LoadCase{"Prompt", nullptr, Live::Box, 2, "1"}, LoadCase{"Prompt", "2", Live::Box, 2, "1"},
    LoadCase{"Prompt", "0", Live::Box, 2, "0"},
    LoadCase{"Sound", nullptr, Live::Box, 3, "1"}, LoadCase{"Sound", "0", Live::Box, 3, "0"},
    LoadCase{"Position", nullptr, Live::Box, 4, "1"}, LoadCase{"Save", "1", Live::Box, 5, "1"},
    LoadCase{"Open", "1", Live::Box, 6, "1"}, LoadCase{"SavePosition", nullptr, Live::Box, 7, "1"},
    LoadCase{"Macro", nullptr, Live::Box, 8, "1"}, LoadCase{"Macro", "0", Live::Box, 8, "0"},
    LoadCase{"LWT", nullptr, Live::Box, 9, "1"}, LoadCase{"TBE", "1", Live::Box, 10, "1"},
    LoadCase{"TBE", nullptr, Live::Box, 10, "0"}, LoadCase{"ATC", "1", Live::Box, 11, "1"},
    LoadCase{"Tie", "1", Live::Tie, 0, "1"}, LoadCase{"Tie", "x", Live::Tie, 0, "0"},
    LoadCase{"Tie", nullptr, Live::Tie, 0, "0"},
    LoadCase{"Level", nullptr, Live::Level, 0, "2"}, LoadCase{"Level", "0", Live::Level, 0, "2"},
    LoadCase{"Level", "5", Live::Level, 0, "2"}, LoadCase{"Level", "4", Live::Level, 0, "4"},
    LoadCase{"Level", "1", Live::Level, 0, "1"},
    LoadCase{"ATCN", "13", Live::Count, 0, "9"}, LoadCase{"ATCN", "5", Live::Count, 0, "9"},
    LoadCase{"ATCN", "x", Live::Count, 0, "9"}, LoadCase{"ATCN", nullptr, Live::Count, 0, "9"},
    LoadCase{"ATCN", "12", Live::Count, 0, "12"}, LoadCase{"ATCN", "6", Live::Count, 0, "6"},
    LoadCase{"PositionNo", "2", Live::Order, 0, "0 A to Z"}, LoadCase{"PositionNo", "7", Live::Order, 0, "7 YTD Teams"},
    LoadCase{"PositionNo", "1", Live::Order, 0, "1 Z to A"}, LoadCase{"PositionNo", nullptr, Live::Order, 0, "0 A to Z"},
    LoadCase{"Loop", "TRUE", Live::Loop, 0, "checked"}, LoadCase{"Loop", "true", Live::Loop, 0, "checked"},
    LoadCase{"Loop", "yes", Live::Loop, 0, "unchecked"}, LoadCase{"Loop", nullptr, Live::Loop, 0, "unchecked"}));

TEST_F(LoadSettingsTest, AnInvalidStoredTextStaysAsItIsUntilTheUserChangesTheBox) {
  WriteSetting("Auto", "yes");
  w.LoadSettings();
  // The box shows 0, while the invalid stored text stays as it is.
  EXPECT_EQ(w.options().Box(OptionBox::Auto).Value(), 0);
  EXPECT_EQ(ReadSetting("Auto"), "yes");
}

TEST_F(LoadSettingsTest, WithPositionOffTheTwoPositionBoxesAreDisabledButKeepTheirValues) {
  // With Position at 0, the two position boxes are disabled, yet each keeps its own loaded value:
  // Save 1 and Open 0.
  WriteSetting("Position", "0");
  WriteSetting("Save", "1");
  WriteSetting("Open", "0");
  w.LoadSettings();
  FrmOptions& o = w.options();
  EXPECT_EQ(o.Box(OptionBox::Position).Value(), 0);
  EXPECT_FALSE(o.Box(OptionBox::PositionOnSave).Enabled());
  EXPECT_FALSE(o.Box(OptionBox::PositionOnOpen).Enabled());
  EXPECT_EQ(o.Box(OptionBox::PositionOnSave).Value(), 1);
  EXPECT_EQ(o.Box(OptionBox::PositionOnOpen).Value(), 0);
}

TEST_F(LoadSettingsTest, WithPositionOnTheTwoPositionBoxesStayEnabled) {
  w.LoadSettings();
  EXPECT_TRUE(w.options().Box(OptionBox::PositionOnSave).Enabled());
  EXPECT_TRUE(w.options().Box(OptionBox::PositionOnOpen).Enabled());
}

TEST_F(LoadSettingsTest, AdditionalTeamColumnsShowTheColumnCountEntry) {
  for (const char* atc : {"1", "0"}) {
    SCOPED_TRACE(atc);
    // A fresh main window on each pass, so one pass's loading cannot carry over to the next.
    FrmVandreth main;
    WriteSetting("ATC", atc);
    main.LoadSettings();
    const bool shown = std::string(atc) == "1";
    EXPECT_EQ(main.options().LblOpt(5).Visible(), shown);
    EXPECT_EQ(main.options().TxtOpt.Visible(), shown);
  }
}

// Loading the settings also loads the options window, hidden, with its first of four tabs
// selected.
TEST_F(LoadSettingsTest, LoadsTheOptionsWindowHiddenWithItsFourTabs) {
  w.LoadSettings();
  FrmOptions& o = w.options();
  EXPECT_TRUE(o.Loaded());
  EXPECT_FALSE(o.Visible());
  ASSERT_EQ(o.TabStrip1.TabCount(), 4);
  EXPECT_EQ(o.TabStrip1.SelectedItem(), 0);
}

TEST_F(LoadSettingsTest, AFullSetOfStoredValuesIsLoadedWithoutAWrite) {
  const std::pair<const char*, const char*> all[] = {
      {"Loop", "False"}, {"Tie", "1"}, {"Level", "3"}, {"Auto", "1"},  {"Show", "1"},       {"Prompt", "0"},
      {"Sound", "0"},    {"Position", "1"}, {"Save", "1"}, {"Open", "1"}, {"SavePosition", "0"}, {"Macro", "0"},
      {"LWT", "0"},      {"TBE", "1"},  {"ATC", "1"},   {"ATCN", "11"}, {"PositionNo", "4"}};
  for (auto [key, value] : all) WriteSetting(key, value);
  const auto before = Stored();
  w.LoadSettings();
  FrmOptions& o = w.options();
  // The first twelve check boxes follow the order of OptionBoxes, so box i is compared with the
  // text stored under its key.
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(KeyOf(OptionBoxes[i].Kept));
    EXPECT_EQ(std::to_string(o.ChkOpt(i).Value()), ReadSetting(KeyOf(OptionBoxes[i].Kept)));
  }
  EXPECT_TRUE(o.OptTie(1).Value());
  // Stored Tie 1 selects tie option 1, Level 3 selects folder option 3, and PositionNo 4 gives
  // label 3 the caption "Teams".
  EXPECT_TRUE(o.OptFolders(3).Value());
  EXPECT_EQ(o.TxtOpt.Text(), "11");
  EXPECT_EQ(o.LblOpt(3).Caption(), "Teams");
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace vd
