// Format of numbers and dates by the patterns the program uses.
#include <gtest/gtest.h>

#include "platform/text/date_time.h"
#include "platform/text/number_format.h"

namespace vb {
namespace {

// One row of the table: the number, the pattern handed to Format, and the exact text expected
// back.
struct NumberCase {
  double value;
  const char* pattern;
  const char* text;
};

class NumberFormatTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormatTest, WritesThePattern) {
  const auto& c = GetParam();
  EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
}

// Format rounds half away from zero, so 2.5 gives "3" and -2.5 gives "-3", unlike CInt. 2.675 and
// 0.005 are expected to round up even though their doubles lie just below the half. "#" drops an
// unneeded digit: 0.5 with "#.00" gives ".50" and 0 with "#" gives "". "0.##" keeps the point,
// giving "5.". A section after ";" writes negatives without their sign, and a third section writes
// zero. An empty pattern writes 15 significant digits.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberFormatTest,
    testing::Values(NumberCase{7, "0", "7"}, NumberCase{7, "00", "07"}, NumberCase{123, "00", "123"},
                    NumberCase{2.5, "0", "3"}, NumberCase{3.5, "0", "4"}, NumberCase{-2.5, "0", "-3"},
                    NumberCase{9.666, "0.0", "9.7"}, NumberCase{10, "0.0", "10.0"},
                    NumberCase{2.675, "0.00", "2.68"}, NumberCase{0.125, "0.00", "0.13"},
                    NumberCase{0.005, "0.00", "0.01"}, NumberCase{9.999, "0.00", "10.00"},
                    NumberCase{1234567, "#,##0", "1,234,567"}, NumberCase{999, "#,##0", "999"},
                    NumberCase{0, "#,##0", "0"}, NumberCase{-1234.5, "#,##0", "-1,235"},
                    NumberCase{1234.5, "#,##0.00", "1,234.50"}, NumberCase{0.5, "#.00", ".50"},
                    NumberCase{5, "0.##", "5."}, NumberCase{5.25, "0.##", "5.25"}, NumberCase{0, "#", ""},
                    NumberCase{0.256, "0%", "26%"}, NumberCase{-5, "0;(0)", "(5)"},
                    NumberCase{0, "0;(0);\"none\"", "none"}, NumberCase{12, "\"Pts: \"0", "Pts: 12"},
                    NumberCase{1234.5, "Standard", "1,234.50"}, NumberCase{3, "Fixed", "3.00"},
                    NumberCase{2.0 / 3, "", "0.666666666666667"}));

// Builds a DateTime from fields in the order year, month, day, hour, minute, second; the time
// defaults to midnight.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return {y, mo, d, h, mi, s}; }

// "mm" is the month, except after an hour, where it is the minutes, as in "hh:mm"; "nn" is always
// minutes. Weekday and month names must follow from the date alone: 4 March 2026 is a Wednesday.
TEST(DateFormatTest, WritesThePattern) {
  struct Case {
    DateTime when;
    const char* pattern;
    const char* text;
  } cases[] = {
      {At(2026, 12, 14), "mm/dd/yy", "12/14/26"},
      {At(2026, 3, 4), "mm/dd/yy", "03/04/26"},
      {At(2026, 3, 4), "m/d/yyyy", "3/4/2026"},
      {At(2026, 3, 4), "mm/dd/yyyy", "03/04/2026"},
      {At(2026, 3, 4), "yyyy", "2026"},
      {At(2026, 3, 4), "dddd, mmmm d", "Wednesday, March 4"},
      {At(2026, 3, 4), "ddd mmm", "Wed Mar"},
      {At(2026, 3, 4, 14, 5, 9), "hh:mm AM/PM", "02:05 PM"},
      {At(2026, 3, 4, 0, 30), "h:mm am/pm", "12:30 am"},
      {At(2026, 3, 4, 12, 0), "h:nn AMPM", "12:00 PM"},
      {At(2026, 3, 4, 9, 7, 3), "hh:mm:ss", "09:07:03"},
      {At(2026, 3, 4, 9, 7, 3), "h:m:s A/P", "9:7:3 A"},
      {At(2026, 3, 4, 21, 7), "mm/dd hh:mm", "03/04 21:07"},
      {At(2026, 2, 1), "\"Week of \"mmm d", "Week of Feb 1"},
      {At(2026, 2, 1), "Short Date", "2/1/2026"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.when, c.pattern), c.text) << c.pattern;
}

// Sunday counts as 1 and Saturday as 7: 1 March 2026 is a Sunday and 7 March a Saturday.
TEST(DateFormatTest, WeekdayCountsFromSunday) {
  EXPECT_EQ(Weekday(At(2026, 3, 1)), 1);
  EXPECT_EQ(Weekday(At(2026, 3, 7)), 7);
}

// The replaced clock stays until it is reset, and an empty source restores the real one. The reset
// has to run before this test ends so that later tests read the real time. The last check only
// asks for a plausible real year.
TEST(DateFormatTest, TheClockCanBeReplaced) {
  SetNowSource([] { return At(2027, 1, 15, 8, 0, 0); });
  EXPECT_EQ(Year(Now()), 2027);
  EXPECT_EQ(Format(Now(), "mm/dd/yy"), "01/15/27");
  SetNowSource({});
  EXPECT_GE(Year(Now()), 2024);
}

}  // namespace
}  // namespace vb
