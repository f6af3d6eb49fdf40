// A save that fails half-way: the week table and WeekTotals as they were, the week still to be saved. A load whose
// WeekTotals lacks the week's columns: the message names the missing item, and the window is given back.
#include <gtest/gtest.h>

#include "app/window/mailbox_words.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "tests/store/week_store_fixture.h"

namespace vd::test {
namespace {

class WeekSaveFailure : public WeekStoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(WeekSaveFailure, LeavesTheDatabaseAsItWasAndTheWeekDirty) {
  w.FlexGrid.SetCols(13);
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  SetPick("Ann", 3, "Eagles", 2);
  ScorePlayers();
  w.SetWeekDirty(1);
  const auto week = Dump("Week1");
  const auto totals = Dump("WeekTotals");

  const int failAt = GetParam();
  Store().RecordWritten = [failAt](int written) {
    if (written == failAt) throw vb::VbError(3163, "The field is too small to accept the amount of data.");
  };
  w.SetEnabled(false);
  host.ExpectMsgBox("The week was not saved. (3163)", vb::vbOK, "Vandreth");
  EXPECT_EQ(ErrorOf([&] { Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek); }), 3163);

  EXPECT_EQ(Dump("Week1"), week);
  EXPECT_EQ(Dump("WeekTotals"), totals);
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.MnuFile(7).Visible());
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  EXPECT_EQ(RequestWord(w), "");
  EXPECT_EQ(Season().TransactionDepth(), 0);

  Store().RecordWritten = nullptr;
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(Totals("Ann", "Week 1T"), vb::Variant(3));
}

// The header record, the first game, the last record.
INSTANTIATE_TEST_SUITE_P(Records, WeekSaveFailure, ::testing::Values(1, 4, 21));

class WeekLoadFailure : public WeekStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WeekLoadFailure, AMissingWeekColumnFailsAsAnItemNotFoundAndGivesTheWindowBack) {
  w.FlexGrid.SetCols(13);
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  Season().TableDefs()["WeekTotals"].Fields().Delete(GetParam());
  host.ExpectMsgBox("The week could not be loaded. (3265)", vb::vbOK, "Vandreth");
  EXPECT_EQ(ErrorOf([&] { Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek); }), 3265);
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(w.FlexGrid.Redraw());
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  EXPECT_EQ(Season().TransactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Columns, WeekLoadFailure, ::testing::Values("Week 1T", "Week 1P"));

}  // namespace
}  // namespace vd::test
