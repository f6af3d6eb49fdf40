/*
 * Checks the text builders of the totals rows: the headers, which narrow as the player count gains
 * digits; the three padded cells of each player row kind; the cells that stay unset (a null
 * Variant) in blank, header and report rows; the player count labels; and the test that recognizes
 * the report cell.
 */
#include "totals/totals_rows.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

std::string B(int n) { return std::string(n, ' '); }

struct HeaderCase {
  int Players;
  const char* Week;
  const char* Ytd;
};

class HeaderTextTest : public ::testing::TestWithParam<HeaderCase> {};

// Each extra digit in the count costs one blank on each side of the title: "|    WEEK 3   | 1 |"
// becomes "|   WEEK 3  | 10 |", and then "|  WEEK 3 | 100 |".
TEST_P(HeaderTextTest, NarrowsAtTenAndAtAHundredPlayers) {
  const HeaderCase& c = GetParam();
  EXPECT_EQ(WeekHeaderText("WEEK 3", c.Players), c.Week);
  EXPECT_EQ(YtdHeaderText(c.Players), c.Ytd);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeaderTextTest,
                         ::testing::Values(HeaderCase{1, "|    WEEK 3   | 1 |", "|        YTD      | 1 |"},
                                           HeaderCase{9, "|    WEEK 3   | 9 |", "|        YTD      | 9 |"},
                                           HeaderCase{10, "|   WEEK 3  | 10 |", "|       YTD     | 10 |"},
                                           HeaderCase{99, "|   WEEK 3  | 99 |", "|       YTD     | 99 |"},
                                           HeaderCase{100, "|  WEEK 3 | 100 |", "|      YTD    | 100 |"}));

// Padding differs by view: the year-to-date teams cell pads to 18 rather than 17, the week-by-week
// cells pad to 16, and the no-weeks row upper-cases the name and pads it with 40 blanks.
TEST(TotalsRowTextTest, PlayerRowsOfEachViewCarryTheirOwnPadding) {
  struct Case {
    TotalsRow Row;
    std::string A, B, C;
  } cases[] = {
      {CurrentWeekPlayerRow(2, "Ann", 45, 11), "2 - Ann" + B(35), "Points:  45" + B(17), "Teams:  11" + B(17)},
      {YtdPlayerRow(1, "Bob", 4, 160, 40), "1 - Bob [4]" + B(35), "Points:  160" + B(17), "Teams:  40" + B(18)},
      {WeekByWeekPlayerRow(12, "Cid", 0, 0), "12 - Cid" + B(35), "Points:  0" + B(16), "Teams:  0" + B(16)},
      {NoWeeksPlayerRow("Dee Dee"), "DEE DEE" + B(40), "|        STATS        |", "Weeks: 0" + B(17)},
      {NoWeeksSavedRow(), "NO WEEKS SAVED", "", ""},
  };
  for (const Case& c : cases) {
    // The expected first cell labels any failure, so it shows which row kind broke.
    SCOPED_TRACE(c.A);
    EXPECT_EQ(c.Row.Cells[0], vb::Variant(c.A));
    EXPECT_EQ(c.Row.Cells[1], vb::Variant(c.B));
    EXPECT_EQ(c.Row.Cells[2], vb::Variant(c.C));
  }
}

// A default Variant stands for an unset cell; the blank and report rows keep an empty text in
// their first cell instead.
TEST(TotalsRowTextTest, RowKindsKeepTheirUnsetCells) {
  struct Case {
    const char* Kind;
    TotalsRow Row;
    vb::Variant A, B, C;
  } cases[] = {
      {"blank", BlankListRow(), vb::Variant(""), vb::Variant(), vb::Variant()},
      {"header", HeaderListRow("|  x  |"), vb::Variant(), vb::Variant("|  x  |"), vb::Variant()},
      {"report", MakeReportRow(false), vb::Variant(""), vb::Variant("  MAKE REPORT  "), vb::Variant()},
      {"ytd report", MakeReportRow(true), vb::Variant(""), vb::Variant(" MAKE REPORT  "), vb::Variant()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    EXPECT_EQ(c.Row.Cells[0], c.A);
    EXPECT_EQ(c.Row.Cells[1], c.B);
    EXPECT_EQ(c.Row.Cells[2], c.C);
  }
}

TEST(TotalsRowTextTest, PlayerCountTexts) {
  // The leading blank of the week list text is dropped in the label.
  EXPECT_EQ(WeekPlayerCountText(" Week 12", 7), "Week 12  |  Players: 7");
  EXPECT_EQ(YtdPlayerCountText(100), "YTD  |  Players: 100");
}

TEST(TotalsRowTextTest, TheReportCellIsReadIgnoringCaseWithEitherPadding) {
  EXPECT_TRUE(IsMakeReportCell(vb::Variant("  make report  ")));
  EXPECT_TRUE(IsMakeReportCell(vb::Variant(" MAKE REPORT  ")));
  // Padding is required: the bare text is rejected, and so is a null cell.
  EXPECT_FALSE(IsMakeReportCell(vb::Variant("MAKE REPORT")));
  EXPECT_FALSE(IsMakeReportCell(vb::Variant()));
}

}  // namespace
}  // namespace vd
