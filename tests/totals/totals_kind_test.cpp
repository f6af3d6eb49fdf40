/*
 * Table-driven tests of ChooseTotalsView, which takes a caption, the week list text, the player
 * names of the submenu and the current player item index, and returns the view kind, the caption
 * to show and the player item index. The cases show case-insensitive matching of the week totals,
 * year-to-date and week-by-week captions. A name after a colon that matches a submenu item,
 * ignoring case and surrounding blanks, picks the player view. Captions that match nothing fall
 * back to the shown week's totals.
 */
#include "totals/totals_kind.h"

#include <gtest/gtest.h>

#include "totals/totals_list.h"

namespace vd {
namespace {

// Caption is the input; Kind, Becomes and ItemIndex are the expected kind, caption and player item
// index.
struct KindCase {
  const char* Caption;
  TotalsListKindValue Kind;
  const char* Becomes;
  int ItemIndex;
};

class TotalsKindTest : public ::testing::TestWithParam<KindCase> {};

// Week list " Week 3"; submenu items 2 "Ann", 3 "Bob Jr"; PlayerItemIndex 9 before the fill.
TEST_P(TotalsKindTest, TheCaptionNamesTheView) {
  const KindCase& c = GetParam();
  // 9 is the index before the call: views that are not fallbacks keep it, a matched player sets
  // it, and a fallback resets it to 0.
  const TotalsViewChoice v = ChooseTotalsView(c.Caption, " Week 3", {"Ann", "Bob Jr"}, 9);
  EXPECT_EQ(v.Kind, c.Kind);
  EXPECT_EQ(v.Caption, c.Becomes);
  EXPECT_EQ(v.PlayerItemIndex, c.ItemIndex);
}

// Traced: "Bob Jr" is the second name, so 2 + 1 = 3; "Zed" matches no item and falls back to "Week
// By Week" with index 0; "Week 2 Totals" while the list shows " Week 3" becomes "Week 3 Totals",
// built from the list text without its leading blank.
INSTANTIATE_TEST_SUITE_P(
    Captions, TotalsKindTest,
    ::testing::Values(KindCase{"Week 3 Totals", TotalsListKindValue::CurrentWeekTotals, "Week 3 Totals", 9},
                      KindCase{"WEEK 3 totals", TotalsListKindValue::CurrentWeekTotals, "WEEK 3 totals", 9},
                      KindCase{"Year To Date", TotalsListKindValue::YearToDateTotals, "Year To Date", 9},
                      KindCase{"Year to Date", TotalsListKindValue::YearToDateTotals, "Year to Date", 9},
                      KindCase{"week by week", TotalsListKindValue::WeekByWeekTotals, "week by week", 9},
                      KindCase{"Week By Week: Bob Jr", TotalsListKindValue::PlayerWeekTotals, "Week By Week: Bob Jr", 3},
                      KindCase{"Week By Week:   ann  ", TotalsListKindValue::PlayerWeekTotals, "Week By Week:   ann  ", 2},
                      // Only the text behind the colon counts.
                      KindCase{"Player Stats: Ann", TotalsListKindValue::PlayerWeekTotals, "Player Stats: Ann", 2},
                      KindCase{"Week By Week: Zed", TotalsListKindValue::WeekByWeekTotals, "Week By Week", 0},
                      KindCase{"Week By Week:", TotalsListKindValue::WeekByWeekTotals, "Week By Week", 0},
                      KindCase{"Player Stats", TotalsListKindValue::CurrentWeekTotals, "Week 3 Totals", 0},
                      KindCase{"Current Totals", TotalsListKindValue::CurrentWeekTotals, "Week 3 Totals", 0},
                      KindCase{"Week 2 Totals", TotalsListKindValue::CurrentWeekTotals, "Week 3 Totals", 0},
                      KindCase{"", TotalsListKindValue::CurrentWeekTotals, "Week 3 Totals", 0}));

TEST(TotalsKindTest, WithoutPlayerItemsAPlayerCaptionFallsBackToEveryPlayer) {
  // With an empty name list even a known name falls back to every player.
  const TotalsViewChoice v = ChooseTotalsView("Week By Week: Ann", " Week 1", {}, 2);
  EXPECT_EQ(v.Kind, TotalsListKindValue::WeekByWeekTotals);
  EXPECT_EQ(v.Caption, "Week By Week");
}

TEST(TotalsKindTest, ThePlayerTextIsReadUpToEightyCharacters) {
  const std::string longName(80, 'x');
  // A name of 80 x's followed by "yyy" still matches the 80-character item, so the text after the
  // colon is cut to 80 characters before comparing.
  EXPECT_EQ(ChooseTotalsView("W: " + longName + "yyy", " Week 1", {longName}, 0).Kind, TotalsListKindValue::PlayerWeekTotals);
}

}  // namespace
}  // namespace vd
