// Carrying the previous season's players into a new season: names and Current only, every other column its default.
#include <gtest/gtest.h>

#include "platform/forms/services.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

using namespace vb::dao;

// The fixture closes "Last Year" and makes "This Year.vdr" as a new season, then names the old
// file as the previous season.
class PreviousPlayers : public SeasonTest {
protected:
  // The totals set here are nonzero so the test can tell a copied value from a default.
  void SetUp() override {
    MakeSeason("Last Year");
    AddPlayerRow("Ann", "On");
    AddPlayerRow("Bob", "Off");
    Season().Execute("UPDATE WeekTotals SET YTDT = 9, YTDP = 40, Wks = 1, [Week 1T] = 9;");
    // Last Year is closed and released before the new season is created, and SeasonDb stays empty
    // until a test opens This Year.
    w.SeasonDb->Close();
    w.SeasonDb.reset();
    w.SeasonFileArg = "This Year.vdr";
    ASSERT_TRUE(store.CreateSeasonDatabase());
    w.PreviousSeasonFile = "Last Year.vdr";
  }
};

TEST_F(PreviousPlayers, EveryPlayerStartsTheNewSeasonAfresh) {
  // SeasonDb now points at the new file, which is where the copy writes.
  w.SeasonDb = std::make_unique<Database>(OpenSeasonFile("This Year.vdr"));
  store.ApplyScheduleCard(ScheduleCardMode::CopyPreviousPlayersMode);
  Recordset rows = Season().OpenRecordset("WeekTotals", dbOpenTable);
  ASSERT_EQ(rows.RecordCount(), 2);
  // Rows are read in table order, Ann then Bob, and each must keep only its name and Current.
  for (const auto& [player, current] : {std::pair{"Ann", "On"}, std::pair{"Bob", "Off"}}) {
    SCOPED_TRACE(player);
    EXPECT_EQ(rows.Fields("Player").Value(), vb::Variant(player));
    EXPECT_EQ(rows.Fields("Current").Value(), vb::Variant(current));
    EXPECT_EQ(rows.Fields("YTDT").Value(), vb::Variant(0));
    EXPECT_EQ(rows.Fields("YTDP").Value(), vb::Variant(0));
    EXPECT_EQ(rows.Fields("YTDCol").Value(), vb::Variant("YTD"));
    EXPECT_EQ(rows.Fields("Wks").Value(), vb::Variant(0));
    EXPECT_EQ(rows.Fields("Week 1T").Value(), vb::Variant(-1));
    EXPECT_EQ(rows.Fields("Week 1P").Value(), vb::Variant(-1));
    // Compared as a double, since the stored value need not be an integer type.
    EXPECT_DOUBLE_EQ(rows.Fields("1").Value().ToDouble(), 1000.0);
    rows.MoveNext();
  }
}

// The copy runs through the season database's own connection: the new season stays held, the old one is let go.
TEST_F(PreviousPlayers, TheNewSeasonStaysHeldExclusively) {
  w.SeasonDb = std::make_unique<Database>(OpenSeasonFile("This Year.vdr"));
  // After the copy, a second open of This Year fails because the file is held, while Last Year
  // opens and closes with error 0.
  store.CopyPreviousPlayers();
  EXPECT_EQ(RecordCount("WeekTotals"), 2);
  EXPECT_EQ(ErrorOf([] { OpenSeasonFile("This Year.vdr"); }), err::FileInUse);
  EXPECT_EQ(ErrorOf([] { OpenSeasonFile("Last Year.vdr").Close(); }), 0);
}

TEST_F(PreviousPlayers, WithoutBothNamesOrThePreviousFileNothingHappens) {
  const struct {
    const char* previous;
    const char* next;
  } cases[] = {{"", "This Year.vdr"}, {"Last Year.vdr", ""}, {"Missing.vdr", "This Year.vdr"}};
  w.SeasonDb = std::make_unique<Database>(OpenSeasonFile("This Year.vdr"));
  for (const auto& c : cases) {
    w.PreviousSeasonFile = c.previous;
    w.SeasonFileArg = c.next;
    store.CopyPreviousPlayers();
  }
  EXPECT_EQ(RecordCount("WeekTotals"), 0);
}

}  // namespace
}  // namespace vd::test
