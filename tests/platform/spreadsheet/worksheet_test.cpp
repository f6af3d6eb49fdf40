// The sheet model as the export drives it: formats laid in order over columns, rows and cells; typed texts taken as
// numbers unless the cell is text-formatted; columns inserted and copied with their formats; columns fitted.
#include <gtest/gtest.h>

#include "platform/spreadsheet/worksheet.h"

namespace vb::sheet {
namespace {

// Formats are layered in the order they were set, each setting only the fields it names: row 1
// sets name and bold, so cell (1,1) keeps size 8 from the columns. The span covers row 3, columns
// 1 to 12, and formatted columns alone make LastColumn 12.
TEST(WorksheetFormats, LaterFormatsWinWhereTheyOverlap) {
  Worksheet sheet;
  sheet.Columns(1, 12).SetFontName("Arial Narrow").SetFontSize(8);
  sheet.Rows(1, 1).SetFontName("Arial").SetBold(true);
  sheet.Span(3, 1, 3, 12).SetBottomBorder(LineDashDot, 4194304);
  EXPECT_EQ(sheet.FormatAt(1, 1).FontName, "Arial");
  EXPECT_TRUE(sheet.FormatAt(1, 1).Bold);
  EXPECT_EQ(sheet.FormatAt(1, 1).FontSize, 8) << "the row keeps the columns' size";
  EXPECT_EQ(sheet.FormatAt(5, 2).FontName, "Arial Narrow");
  EXPECT_FALSE(sheet.FormatAt(5, 2).Bold);
  EXPECT_EQ(sheet.FormatAt(1, 13).FontSize, 10) << "beyond the columns: the default size";
  EXPECT_EQ(sheet.FormatAt(3, 12).BottomLine, LineDashDot);
  EXPECT_EQ(sheet.FormatAt(3, 13).BottomLine, LineNone);
  EXPECT_EQ(sheet.LastColumn(), 12);
}

// Row 2 is text-formatted, so "12" stays text there; elsewhere a number with surrounding blanks
// counts, while parentheses, slashes and words with a number do not.
TEST(WorksheetValues, TypedNumbersBecomeNumbersOutsideTextCells) {
  Worksheet sheet;
  sheet.Rows(2, 2).SetNumberFormat(TextFormat);
  const struct {
    int Row;
    std::string Typed;
    bool Number;
  } cases[] = {{1, "12", true}, {1, " 7 ", true}, {1, "(12)", false}, {1, " Bears        5", false},
               {1, "12/16/26", false}, {2, "12", false}, {2, "(12)", false}};
  for (const auto& c : cases) {
    sheet.Cells(c.Row, 1).SetValue(c.Typed);
    ASSERT_NE(sheet.ValueAt(c.Row, 1), nullptr);
    EXPECT_EQ(sheet.ValueAt(c.Row, 1)->Number.has_value(), c.Number) << c.Typed;
  }
  sheet.Cells(1, 1).SetValue("");
  EXPECT_EQ(sheet.ValueAt(1, 1), nullptr) << "an empty text empties the cell";
}

// Inserting at column 3 shifts column 3 and those after it right by one: "Ann" and its font color
// move to column 4, the new column 3 is empty with color 0, and the bold over columns 1 to 4 now
// reaches column 5.
TEST(WorksheetColumns, InsertMovesCellsAndFormatsRight) {
  Worksheet sheet;
  sheet.Cells(1, 1).SetValue("Teams");
  sheet.Cells(1, 3).SetValue("Ann");
  sheet.Cells(4, 3).SetFontColor(192);
  sheet.Columns(1, 4).SetBold(true);
  sheet.Columns(3, 3).Insert();
  EXPECT_EQ(sheet.ValueAt(1, 3), nullptr);
  ASSERT_NE(sheet.ValueAt(1, 4), nullptr);
  EXPECT_EQ(sheet.ValueAt(1, 4)->Text, "Ann");
  EXPECT_EQ(sheet.FormatAt(4, 4).FontColor, 192);
  EXPECT_EQ(sheet.FormatAt(4, 3).FontColor, 0);
  EXPECT_TRUE(sheet.FormatAt(4, 5).Bold) << "a format over the insertion point grows with it";
}

// The copy fixes column 6 as column 1 was at that moment: the later color 255 on cell (4,1) is not
// carried over, and the old "gone" at (5,6) is cleared. A format set afterwards, like the bold on
// row 9, still layers over column 6.
TEST(WorksheetColumns, ACopyTakesValuesCommentsAndFormatsAndLaterFormatsStillApply) {
  Worksheet sheet;
  sheet.Columns(1, 1).SetFontName("Arial Narrow");
  sheet.Cells(3, 1).SetValue("Marker");
  sheet.Cells(3, 1).AddComment("note");
  sheet.Cells(4, 1).SetFontColor(192);
  sheet.Cells(5, 6).SetValue("gone");
  sheet.Columns(1, 1).CopyTo(sheet.Columns(6, 6));
  sheet.Cells(4, 1).SetFontColor(255);
  sheet.Rows(9, 9).SetBold(true);
  EXPECT_EQ(sheet.ValueAt(3, 6)->Text, "Marker");
  EXPECT_EQ(sheet.CommentAt(3, 6), "note");
  EXPECT_EQ(sheet.ValueAt(5, 6), nullptr) << "the copy replaces the whole column";
  EXPECT_EQ(sheet.FormatAt(4, 6).FontColor, 192) << "the format as it was when copied";
  EXPECT_EQ(sheet.FormatAt(4, 6).FontName, "Arial Narrow");
  EXPECT_TRUE(sheet.FormatAt(9, 6).Bold);
}

// The test's measure gives 100 per character, or 120 when bold: "Home" weighs 400, and 480 in
// bold.
int CharacterWidths(const std::string& text, const CellFormat& format) {
  return static_cast<int>(text.size()) * (format.Bold ? 120 : 100);
}

// With this measure, column 1's widest text of 23 characters weighs 2300, against 400 for column
// 2; column 3 counts only "C" at 100, because the long text is hidden by its format; column 5 has
// no cells, so Autofit leaves its width unset.
TEST(WorksheetColumns, AutofitFollowsTheWidestShownText) {
  Worksheet sheet;
  sheet.Measure = CharacterWidths;
  sheet.Cells(1, 1).SetValue("Visitor");
  sheet.Cells(2, 1).SetValue("A much longer team name");
  sheet.Cells(1, 2).SetValue("Home");
  sheet.Cells(1, 3).SetValue("Hidden by its format, a long text");
  sheet.Cells(1, 3).SetNumberFormat(HiddenValueFormat);
  sheet.Cells(2, 3).SetValue("C");
  sheet.Cells(1, 4).SetValue("Home");
  sheet.Cells(1, 4).SetBold(true);
  sheet.Columns(1, 5).Autofit();
  EXPECT_GT(*sheet.ColumnWidth(1), *sheet.ColumnWidth(2) * 3);
  EXPECT_LT(*sheet.ColumnWidth(3), *sheet.ColumnWidth(2)) << "a hidden value takes no width";
  EXPECT_GT(*sheet.ColumnWidth(4), *sheet.ColumnWidth(2)) << "bold is wider";
  EXPECT_FALSE(sheet.ColumnWidth(5).has_value()) << "an empty column keeps its width";
}

}  // namespace
}  // namespace vb::sheet
