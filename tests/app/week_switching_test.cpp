// Choosing another week in the week list: the week left is settled as the user answers, the chosen one is loaded.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/main_window_wiring.h"
#include "app/window/mailbox_words.h"
#include "app/window/options_window.h"
#include "app/settings/settings.h"
#include "app/week_switching.h"
#include "grid/week/week_grid.h"
#include "platform/forms/constants.h"
#include "store/column_order.h"
#include "store/week_store.h"
#include "tests/store/support/season_test_support.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

using namespace vb::dao;
using enum SaveLoadMode;  // the cases name the modes as the week list runs them

// What the week store was handed when a week switch ran one of its modes.
struct StoreCall {
  // What w.ShownWeek held when the mode ran.
  SaveLoadMode Mode;
  std::string ShownWeek;
  // Whether item 0 of the file menu was checked at that moment.
  bool SavingOnLeave;
  bool MainEnabled;
  // The week list's text when the mode ran, which for a load is the week about to be loaded.
  std::string ListText;
  std::string RequestWord;
};

// Each test starts from a three-week season whose Week1 has the player fields Ann, Bo and Cy, with
// " Week 1" as the stored week.
class WeekSwitchingTest : public SeasonTest {
protected:
  void SetUp() override {
    WireMainWindow(w);
    MakeSeason("Pool", 3);
    TableDef week1 = Season().TableDefs()["Week1"];
    for (const char* player : {"Ann", "Bo", "Cy"}) {
      Field field = week1.CreateField(player, dbText, 30);
      field.SetAllowZeroLength(true);
      week1.Fields().Append(field);
      AddPlayerRow(player);
    }
    // The grid shows the players in another order than the table stores.
    const char* headers[] = {"Cy", "Ann", "Bo"};
    // The grid headers read Cy, Ann, Bo, while the fields were appended as Ann, Bo, Cy. Storing
    // the column order is therefore visible as a change in field order.
    for (int i = 0; i < 3; ++i) w.FlexGrid.SetTextMatrix(HeaderRow, FirstPlayerColumn + i, headers[i]);
    WriteSetting("Week", " Week 1");
    // Runs before each week-store mode and snapshots the window. Because calls.size() is counted
    // after the push, failAtCall = 1 fails the first mode, and 0 never fails.
    w.BeforeWeekStore = [this](SaveLoadMode mode) {
      calls.push_back({mode, w.ShownWeek, w.MnuFile(0).Checked(), w.Enabled(), w.CmbWeek.Text(), RequestWord(w)});
      if (failAtCall == static_cast<int>(calls.size())) throw vb::VbError(3078, "The table was not found.");
    };
  }

  // Sets every check box whose kept key matches the given key.
  void SetOption(const char* key, bool on) {
    for (const OptionBoxEntry& option : OptionBoxes)
      if (KeyOf(option.Kept) == key) w.options().Box(option.Box).SetValue(on ? vb::vbChecked : vb::vbUnchecked);
  }
  void MakeDirty() { w.SetWeekDirty(1); }
  std::vector<SaveLoadMode> Modes() const {
    std::vector<SaveLoadMode> modes;
    for (const StoreCall& c : calls) modes.push_back(c.Mode);
    return modes;
  }
  // Drops the first four field names, leaving only the appended player fields in their stored
  // order.
  std::vector<std::string> PlayerFieldOrder() {
    std::vector<std::string> names = FieldNames("Week1");
    return {names.begin() + 4, names.end()};
  }
  std::string Cell1Visitor() { return Value("Week1", "Visitor", "Row = 1").ToText(); }
  // The undo items count as shown only when file menu items 7 and 8 are both visible.
  bool UndoShown() const { return w.MnuFile(7).Visible() && w.MnuFile(8).Visible(); }

  const std::vector<std::string> storedOrder{"Ann", "Bo", "Cy"};
  const std::vector<std::string> gridOrder{"Cy", "Ann", "Bo"};
  std::vector<StoreCall> calls;
  // The 1-based number of the store call that throws. 0 means none throws.
  int failAtCall = 0;
};

struct SwitchCase {
  const char* Name;
  bool Dirty;
  // Each present answer makes the test expect exactly that question and return the answer.
  std::optional<int> Answer;  // to "Save Changes to Week 1 ?"; none: no question
  bool Auto;
  bool PositionAndSave;
  bool SavePosition;
  // The store modes expected, in order. An empty list means neither a save nor a load.
  std::vector<SaveLoadMode> Modes;
  // Whether the player fields end up in the grid's order.
  bool OrderStored;
  bool Switched;
};

class WeekSwitchCases : public WeekSwitchingTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(WeekSwitchCases, SettleTheLeftWeekAndShowTheChosenOne) {
  const SwitchCase& c = GetParam();
  SetOption("Auto", c.Auto);
  SetOption("Position", c.PositionAndSave);
  SetOption("Save", c.PositionAndSave);
  SetOption("SavePosition", c.SavePosition);
  if (c.Dirty) MakeDirty();
  if (c.Answer) host.ExpectMsgBox("   Save Changes to Week 1 ?", *c.Answer, "Vandreth");

  // Index 1 is " Week 2", so the change handler runs as if the user had chosen it.
  w.CmbWeek.SetListIndex(1);

  EXPECT_EQ(Modes(), c.Modes);
  for (const StoreCall& call : calls) {
    // A save sees the window still on Week1, disabled and flagged as saving on leave. A load sees
    // the list already on " Week 2" with the flag cleared.
    if (call.Mode == SaveLeftWeek) {
      EXPECT_EQ(call.ShownWeek, "Week1");
      EXPECT_TRUE(call.SavingOnLeave);
      EXPECT_FALSE(call.MainEnabled);
    } else {
      EXPECT_EQ(call.ListText, " Week 2");
      EXPECT_EQ(call.RequestWord, "");
      EXPECT_FALSE(call.SavingOnLeave);
    }
  }
  EXPECT_EQ(PlayerFieldOrder(), c.OrderStored ? gridOrder : storedOrder);
  const std::string expectedWeek = c.Switched ? " Week 2" : " Week 1";
  EXPECT_EQ(w.ShownWeek, expectedWeek);
  EXPECT_EQ(w.CmbWeek.Text(), expectedWeek);
  EXPECT_EQ(ReadSetting("Week"), expectedWeek);
  // On a switch, the new week comes in clean and the undo items are hidden. When the week stays,
  // it keeps its change and the undo items.
  EXPECT_EQ(w.WeekDirty(), c.Switched ? 0 : 1);
  EXPECT_EQ(UndoShown(), !c.Switched);
  // Whatever the outcome, the window ends enabled and the saving flag cleared.
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(w.MnuFile(0).Checked());
}

// Worked cases: "No" drops the changes yet still stores the order when SavePosition is on. With
// Position and Save both on, a "Yes" leaves the fields as stored. "Cancel" runs no mode and keeps
// Week 1 dirty. Auto saves and loads without a question.
INSTANTIATE_TEST_SUITE_P(
    WeekList, WeekSwitchCases,
    ::testing::Values(
        SwitchCase{"CleanWeekStoresItsOrder", false, std::nullopt, false, false, true, {LoadShownWeek}, true, true},
        SwitchCase{"CleanWeekKeepsItsOrder", false, std::nullopt, false, false, false, {LoadShownWeek}, false, true},
        SwitchCase{"YesSavesThenStoresTheOrder", true, vb::vbYes, false, false, true, {SaveLeftWeek, LoadShownWeek},
                   true, true},
        SwitchCase{"YesWithPositionAndSaveLeavesTheOrderToTheSave", true, vb::vbYes, false, true, true,
                   {SaveLeftWeek, LoadShownWeek}, false, true},
        SwitchCase{"NoDropsTheChangesButStoresTheOrder", true, vb::vbNo, false, false, true, {LoadShownWeek}, true,
                   true},
        SwitchCase{"NoWithoutSavePosition", true, vb::vbNo, false, false, false, {LoadShownWeek}, false, true},
        SwitchCase{"CancelKeepsTheWeekAndItsChanges", true, vb::vbCancel, false, false, true, {}, false, false},
        SwitchCase{"AutoSavesWithoutAsking", true, std::nullopt, true, false, true, {SaveLeftWeek, LoadShownWeek},
                   true, true}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.Name); });

TEST_F(WeekSwitchingTest, ChoosingTheShownWeekAgainDoesNothing) {
  MakeDirty();
  // The list still shows the shown week, so the click finds nothing to switch.
  w.CmbWeek_Click();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(w.ShownWeek, " Week 1");
}

TEST_F(WeekSwitchingTest, AChangeUnderTheGuardNeitherSavesNorLoads) {
  MakeDirty();
  // While the guard word is set, a list change neither saves nor loads. The word is cleared
  // straight after, so it cannot reach the checks.
  SetFlagWord(w, WeekChangeGuard);
  w.CmbWeek.SetListIndex(2);
  SetFlagWord(w, "");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(w.ShownWeek, " Week 1");
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(ReadSetting("Week"), " Week 1");
}

TEST_F(WeekSwitchingTest, WhileTheWindowIsHiddenTheChoiceIsOnlyRecorded) {
  SetOption("SavePosition", true);
  // Marking and then clearing the change leaves the week clean with the undo items hidden.
  w.SetWeekDirty(1);
  w.SetWeekDirty(0);
  w.Hide();
  // With the window hidden, only ShownWeek follows the list to " Week 3". The stored setting, the
  // field order and the store stay untouched.
  w.CmbWeek.SetListIndex(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(w.ShownWeek, " Week 3");
  EXPECT_EQ(ReadSetting("Week"), " Week 1");
  EXPECT_FALSE(UndoShown());
  EXPECT_EQ(PlayerFieldOrder(), storedOrder);
}

TEST_F(WeekSwitchingTest, TheColumnOrderSkipsAColumnWithoutAField) {
  // The grid now reads Cy, Dee, Bo, Ann. Dee has no field and is skipped, so the fields become Cy,
  // Bo, Ann.
  w.FlexGrid.SetTextMatrix(HeaderRow, FirstPlayerColumn + 1, "Dee");
  w.FlexGrid.SetTextMatrix(HeaderRow, FirstPlayerColumn + 3, "Ann");
  StoreColumnOrder(w, "Week1");
  EXPECT_EQ(PlayerFieldOrder(), (std::vector<std::string>{"Cy", "Bo", "Ann"}));
}

TEST_F(WeekSwitchingTest, AWeekTheStoreCannotSaveStaysShownWithItsChanges) {
  // The column at FirstPlayerColumn + 3 names a player the table lacks, so the save is refused
  // with a message after its mode ran.
  w.FlexGrid.SetTextMatrix(HeaderRow, FirstPlayerColumn + 3, "Dee");  // a column the week table lacks
  MakeDirty();
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbYes);
  host.ExpectMsgBox("The week was not saved.", vb::vbOK, "Vandreth");
  w.CmbWeek.SetListIndex(1);
  EXPECT_EQ(Modes(), std::vector<SaveLoadMode>{SaveLeftWeek});
  EXPECT_EQ(w.ShownWeek, " Week 1");
  EXPECT_EQ(w.CmbWeek.Text(), " Week 1");
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(UndoShown());
  EXPECT_TRUE(w.Enabled());
  // Row 1's Visitor field stays empty, which shows the refused save wrote no part of the week.
  EXPECT_EQ(Cell1Visitor(), "") << "nothing of the week was written";
}

TEST_F(WeekSwitchingTest, AFailedSaveStaysOnTheLeftWeekWithItsChanges) {
  MakeDirty();
  // The first store call is the save, so it throws error 3078, which is shown as the general error
  // message.
  failAtCall = 1;
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbYes);
  host.ExpectMsgBox("Vandreth has encountered an error. (3078)", vb::vbOK, "Vandreth");
  w.CmbWeek.SetListIndex(1);
  EXPECT_EQ(Modes(), std::vector<SaveLoadMode>{SaveLeftWeek});
  EXPECT_EQ(w.ShownWeek, " Week 1");
  EXPECT_EQ(w.CmbWeek.Text(), " Week 1");
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(w.MnuFile(0).Checked());
  EXPECT_EQ(ReadSetting("Week"), " Week 1");
}

TEST_F(WeekSwitchingTest, AFailedLoadShowsTheLeftWeekAgain) {
  MakeDirty();
  // The second call, the load of Week 2, throws. A third call then loads Week 1 back from the
  // store, which is why the week ends clean although its change was saved.
  failAtCall = 2;
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbYes);
  host.ExpectMsgBox("Vandreth has encountered an error. (3078)", vb::vbOK, "Vandreth");
  w.CmbWeek.SetListIndex(1);
  EXPECT_EQ(Modes(), (std::vector<SaveLoadMode>{SaveLeftWeek, LoadShownWeek, LoadShownWeek}));
  EXPECT_EQ(calls.back().ListText, " Week 1") << "the week left is loaded back as it was stored";
  EXPECT_EQ(w.ShownWeek, " Week 1");
  EXPECT_EQ(w.CmbWeek.Text(), " Week 1");
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(ReadSetting("Week"), " Week 1");
}

// Putting focus in the week list hides the team list and button 3 and clears the request word.
TEST_F(WeekSwitchingTest, TheListsFocusEndsTheEditAndHidesTheEditors) {
  w.CmbTeam.SetVisible(true);
  w.CmdList(3).SetVisible(true);
  w.CmbWeek.SetFocus();
  EXPECT_FALSE(w.CmbTeam.Visible());
  EXPECT_FALSE(w.CmdList(3).Visible());
  EXPECT_EQ(RequestWord(w), "");
}

}  // namespace
}  // namespace vd::test
