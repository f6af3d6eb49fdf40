// A new season file read back: every table, field, type, size, rule, default, position, index and record.
#include <gtest/gtest.h>

#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

using namespace vb::dao;

// One expected field. size is checked only for text fields, and def is compared as text or as a
// number.
struct FieldRow {
  const char* name;
  FieldType type;
  int size;
  bool zeroLength;
  vb::Variant def;
};

// The count is asserted first, so indexing the fields in order stays in range and each name must
// sit at its own position.
void ExpectFields(Database& db, const std::string& table, const std::vector<FieldRow>& expected) {
  FieldsCollection& fields = db.TableDefs()[table].Fields();
  ASSERT_EQ(fields.Count(), static_cast<int>(expected.size())) << table;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const FieldRow& row = expected[i];
    SCOPED_TRACE(table + "." + row.name);
    Field field = fields[static_cast<int>(i)];
    EXPECT_EQ(field.Name(), row.name);
    EXPECT_EQ(field.OrdinalPosition(), static_cast<int>(i));
    EXPECT_EQ(field.Type(), row.type);
    if (row.type == dbText) {
      EXPECT_EQ(field.Size(), row.size);
    }
    EXPECT_EQ(field.AllowZeroLength(), row.zeroLength);
    // Text defaults compare exactly; others compare as doubles, so integer and single defaults are
    // matched by value alone.
    if (row.def.IsText()) {
      EXPECT_EQ(field.DefaultValue(), row.def);
    } else {
      EXPECT_DOUBLE_EQ(field.DefaultValue().ToDouble(), row.def.ToDouble());
    }
  }
}

class NewSeasonSchema : public SeasonTest {
protected:
  // Each test starts from a fresh season named Pool.
  void SetUp() override { MakeSeason("Pool"); }
};

TEST_F(NewSeasonSchema, HoldsWeekOneTotalsAndRegistrationOnly) {
  // The order checked is the order TableNames reports, not a sorted one.
  EXPECT_EQ(TableNames(), (std::vector<std::string>{"Week1", "WeekTotals", "Registration"}));
  EXPECT_TRUE(HasIndex(Season(), "Week1"));
  EXPECT_TRUE(HasIndex(Season(), "WeekTotals"));
}

TEST_F(NewSeasonSchema, WeekTableFieldsAreRowAndThreeTexts) {
  ExpectFields(Season(), "Week1",
               {{"Row", dbInteger, 2, false, 0},
                {"Visitor", dbText, 30, true, ""},
                {"Home", dbText, 30, true, ""},
                {"Winner", dbText, 30, true, ""}});
}

TEST_F(NewSeasonSchema, WeekTableHoldsOneRecordPerGridRowInOrder) {
  Recordset rs = Season().OpenRecordset("Week1", dbOpenTable);
  ASSERT_EQ(rs.RecordCount(), WeekRecordCount);
  // Row numbers run from 0 to WeekRecordCount - 1 in table order, and all three texts start empty.
  for (int r = 0; r < WeekRecordCount; ++r, rs.MoveNext()) {
    SCOPED_TRACE(r);
    EXPECT_EQ(rs.Fields("Row").Value(), vb::Variant(r));
    for (const char* text : {"Visitor", "Home", "Winner"}) EXPECT_EQ(rs.Fields(text).Value(), vb::Variant(""));
  }
  // No record lies past the last row.
  EXPECT_TRUE(rs.Eof());
}

TEST_F(NewSeasonSchema, WeekTotalsColumnsCarryTheirDefaults) {
  ExpectFields(Season(), "WeekTotals",
               {{"Player", dbText, 30, true, ""},
                {"YTDT", dbInteger, 2, false, 0},
                {"YTDP", dbInteger, 2, false, 0},
                {"YTDCol", dbText, 30, true, "YTD"},
                {"Current", dbText, 30, true, "On"},
                {"Wks", dbInteger, 2, false, 0},
                {"Week 1T", dbInteger, 2, false, -1},
                {"Week 1P", dbInteger, 2, false, -1},
                {"1", dbSingle, 4, false, 1000}});
  // A new season has no players, so the defaults can only be seen on a row added afterwards.
  EXPECT_EQ(RecordCount("WeekTotals"), 0);
  AddPlayerRow("Ann");
  Recordset rs = Season().OpenRecordset("WeekTotals", dbOpenTable);
  EXPECT_EQ(rs.Fields("YTDCol").Value(), vb::Variant("YTD"));
  EXPECT_EQ(rs.Fields("Week 1T").Value(), vb::Variant(-1));
  // Column "1" is a single, so it is compared as a double.
  EXPECT_DOUBLE_EQ(rs.Fields("1").Value().ToDouble(), 1000.0);
}

TEST_F(NewSeasonSchema, RegistrationHoldsOneRecordOfOneWeek) {
  ExpectFields(Season(), "Registration", {{"Weeks", dbInteger, 2, false, 1}});
  EXPECT_EQ(RecordCount("Registration"), 1);
  EXPECT_EQ(Value("Registration", "Weeks"), vb::Variant(1));
}

TEST_F(NewSeasonSchema, TextFieldsRefuseMoreThanThirtyCharacters) {
  // 31 characters exceed the text size of 30 and fail, while exactly 30 go in.
  EXPECT_EQ(ErrorOf([&] { Season().Execute("UPDATE Week1 SET Visitor = ?;", {std::string(31, 'a')}); }),
            err::FieldTooSmall);
  Season().Execute("UPDATE Week1 SET Visitor = ?;", {std::string(30, 'a')});
}

struct WeekNames {
  int week;
  const char* table;
  const char* teams;
  const char* points;
  const char* distance;
  const char* listText;
};

TEST(SeasonNames, EachWeekHasItsTableColumnsAndListText) {
  // Week 12 covers two-digit numbers.
  const WeekNames cases[] = {{1, "Week1", "Week 1T", "Week 1P", "1", " Week 1"},
                             {12, "Week12", "Week 12T", "Week 12P", "12", " Week 12"}};
  for (const WeekNames& c : cases) {
    EXPECT_EQ(WeekTableName(c.week), c.table);
    EXPECT_EQ(WeekTeamsColumn(c.week), c.teams);
    EXPECT_EQ(WeekPointsColumn(c.week), c.points);
    EXPECT_EQ(TieBreakerColumn(c.week), c.distance);
    EXPECT_EQ(WeekListText(c.week), c.listText);
    // WeekOfTable inverts WeekTableName.
    EXPECT_EQ(WeekOfTable(c.table), c.week);
  }
  // A table name with no number, with zero, or with trailing characters after the number is
  // refused.
  for (const char* other : {"WeekTotals", "Week", "Teams", "Week0", "Week1x"})
    EXPECT_EQ(WeekOfTable(other), std::nullopt) << other;
  // The "Week" prefix is matched in any case.
  EXPECT_EQ(WeekOfTable("WEEK7"), 7);
}

struct FileNameCase {
  const char* name;
  const char* withExtension;
  const char* season;
  bool namesAPath;
};

TEST(WeekTableOfListText, TakesTheNumberAtTheEnd) {
  // The number at the end of the list text picks the table.
  EXPECT_EQ(WeekTableOfListText(" Week 3"), "Week3");
  EXPECT_EQ(WeekTableOfListText(" Week 12"), "Week12");
}

TEST(SeasonNames, FileNamesGainOneExtensionAndLoseItAgain) {
  // An existing .vdr in any case is kept as written. A name with "..", a backslash or a drive
  // colon counts as a path, and so does one with nothing before the extension.
  const FileNameCase cases[] = {
      {"Pool", "Pool.vdr", "Pool", false},          {"Pool.VDR", "Pool.VDR", "Pool", false},
      {"Office 2024", "Office 2024.vdr", "Office 2024", false}, {"../Pool", "../Pool.vdr", "../Pool", true},
      {"a\\b", "a\\b.vdr", "a\\b", true},           {"c:Pool", "c:Pool.vdr", "c:Pool", true},
      {".vdr", ".vdr", "", true},
  };
  for (const FileNameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithSeasonExtension(c.name), c.withExtension);
    // SeasonNameOf strips the extension whatever its case, so "Pool.VDR" gives "Pool".
    EXPECT_EQ(SeasonNameOf(c.withExtension), c.season);
    EXPECT_EQ(NamesAPath(c.withExtension), c.namesAPath);
  }
}

class DefaultSeason : public vb::test::FormsTest {};

TEST_F(DefaultSeason, IsNamedAfterTheYearOrThePreviousOneInJanuary) {
  const struct {
    vb::DateTime now;
    const char* name;
  } cases[] = {{{2025, 1, 1}, "Vandreth 2024"},
               {{2025, 1, 31, 23, 59}, "Vandreth 2024"},
               {{2025, 2, 1}, "Vandreth 2025"},
               {{2024, 12, 31}, "Vandreth 2024"}};
  // Up to the last minute of January the name carries the previous year; from February on it
  // carries the current year.
  for (const auto& c : cases) {
    // The fixture's clock is set before each call.
    host.Clock().SetNow(c.now);
    EXPECT_EQ(DefaultSeasonName(), c.name);
  }
}

}  // namespace
}  // namespace vd::test
