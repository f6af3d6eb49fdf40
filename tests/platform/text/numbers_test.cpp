// Numbers read from text (Val, IsNumeric, CDbl), converted (CInt, CLng) and written (CStr, Str).
#include <gtest/gtest.h>

#include "platform/text/number_format.h"
#include "platform/text/numbers.h"
#include "platform/variant.h"
#include "tests/platform/german_locale.h"
#include "tests/support/error_of.h"

namespace vb {
namespace {

using test::ErrorOf;

// Val skips blanks, tabs and newlines anywhere in the number, so "1 2 3" gives 123 and "- 5" gives
// -5. It stops at the first other character: "1,000" gives 1, "1.2.3" gives 1.2 and "(5)" gives 0.
// "d" marks an exponent as "e" does, and a bare "1e" reads as 1. "&HFFFF" comes back as -1 while
// "&H10000" stays 65536, and "&HFFFFFFFF" is -1 again.
TEST(NumbersTest, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12},         {"  12  ", 12},        {"1 2 3", 123},       {"\t7\n", 7},    {"12abc", 12},
      {"abc", 0},         {"", 0},               {"-5", -5},           {"+5", 5},       {"- 5", -5},
      {"3.75", 3.75},     {".5", 0.5},           {"1.2.3", 1.2},       {"1,000", 1},    {"1e3", 1000},
      {"1E-2x", 0.01},    {"2d2", 200},          {"1e", 1},            {"&H1F", 31},    {"&hff", 255},
      {"&HFFFF", -1},     {"&H10000", 65536},    {"&HFFFFFFFF", -1},   {"&O17", 15},    {"&H", 0},
      {"(5)", 0},         {"[12]", 0},           {"153 - 17", 153},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '[' << c.text << ']';
}

// IsNumeric is stricter than Val: the whole text must be one number with only spaces round it, so
// "1 2", "12a" and "\t5" fail though Val reads them. A comma passes inside digits ("1,000") but
// not in front (",5"). "1e999", beyond the range of a double, is not numeric.
TEST(NumbersTest, IsNumericDecidesAsVb) {
  struct Case {
    const char* text;
    bool numeric;
  } cases[] = {
      {"9", true},       {" 12 ", true},   {"-3", true},      {"+3", true},    {"3.5", true},   {".5", true},
      {"5.", true},      {"1e5", true},    {"1.5E-3", true},  {"2D3", true},   {"1,000", true}, {"&H1F", true},
      {"&O7", true},     {"- 4", true},    {"", false},       {"  ", false},   {".", false},    {"-", false},
      {"1e", false},     {"12a", false},   {"a12", false},    {"1 2", false},  {"&H", false},   {"&HG", false},
      {"1.2.3", false},  {",5", false},    {"\t5", false},    {"1e999", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << '[' << c.text << ']';
}

// CDbl reads grouped and hex texts. It raises error 13 for a text with trailing letters and for
// the empty text.
TEST(NumbersTest, CDblTakesWholeNumericTextsOnly) {
  EXPECT_DOUBLE_EQ(CDbl(" 1,234.5 "), 1234.5);
  EXPECT_DOUBLE_EQ(CDbl("&HFF"), 255);
  EXPECT_EQ(ErrorOf([] { CDbl("12a"); }), 13);
  EXPECT_EQ(ErrorOf([] { CDbl(""); }), 13);
}

// Halves go to the even neighbour in both signs, so 2.5 gives 2 and 3.5 gives 4; anything off the
// half rounds to the nearer integer. Texts are read first and then rounded the same way ("6.5"
// gives 6), and CLng follows the same rule.
TEST(NumbersTest, CIntRoundsHalfToEven) {
  struct Case {
    double value;
    int expected;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
               {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.4, -32768}, {9.666, 10}};
  for (const auto& c : cases) EXPECT_EQ(CInt(c.value), c.expected) << c.value;
  EXPECT_EQ(CInt("  6.5 "), 6);
  EXPECT_EQ(CInt("7.5"), 8);
  EXPECT_EQ(CLng(2.5), 2);
  EXPECT_EQ(CLng(100000.5), 100000);
  EXPECT_EQ(CLng("-2147483648"), -2147483648L);
}

// Rounding comes before the range check: 32767.5 rounds to the even 32768, which no longer fits,
// while 32767.4 fits. A text that is not a number gives error 13, not 6.
TEST(NumbersTest, ConversionsOutOfRangeRaiseOverflow) {
  EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), 6);
  EXPECT_EQ(ErrorOf([] { CInt(-32768.6); }), 6);
  EXPECT_EQ(ErrorOf([] { CInt("40000"); }), 6);
  EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), 6);
  EXPECT_EQ(ErrorOf([] { CLng(1e12); }), 6);
  EXPECT_EQ(ErrorOf([] { CSng(1e300); }), 6);
  EXPECT_EQ(ErrorOf([] { CInt("Bears"); }), 13);
  EXPECT_EQ(ErrorOf([] { CLng(""); }), 13);
}

// Numbers are written with at most 15 significant digits, so 58/6 becomes 9.66666666666667. A
// whole number of 15 digits stays plain, while 1e15, which has 16, switches to "1E+15". At the
// small end 0.0001 stays plain and 0.00001 becomes "1E-05", with a sign and at least two exponent
// digits.
TEST(NumbersTest, CStrWritesGeneralNotation) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},           {10, "10"},         {-3, "-3"},
      {58.0 / 6, "9.66666666666667"},         {2.0 / 3, "0.666666666666667"},
      {95.0 / 7, "13.5714285714286"},         {140.0 / 12, "11.6666666666667"},
      {0.5, "0.5"},       {1000.25, "1000.25"}, {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},    {1.5e16, "1.5E+16"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(CStr(c.value), c.text) << c.value;
}

// Unlike CStr, Str puts a blank where a positive number's sign would go and leaves out the zero
// before the point: 0.5 gives " .5".
TEST(NumbersTest, StrLeadsWithABlankOrTheSign) {
  EXPECT_EQ(Str(12), " 12");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-12), "-12");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(-0.25), "-.25");
  EXPECT_EQ(Str(1000), " 1000");
}

// Each value is converted twice, once straight from the double and once from its CStr text, so a
// Variant holding text rounds halves as CInt does.
TEST(NumbersTest, VariantRoundsHalfToEvenAsCIntDoes) {
  for (double value : {0.5, 1.5, 2.5, -2.5, 3.49, 3.5, -0.5}) {
    EXPECT_EQ(Variant(value).ToInteger(), CInt(value)) << value;
    EXPECT_EQ(Variant(CStr(value)).ToInteger(), CInt(value)) << value;
  }
}

using NumbersUnderGermanLocale = test::UnderGermanLocale<>;

// The user's locale writes decimals with a comma; the program's numbers keep the point.
TEST_F(NumbersUnderGermanLocale, ReadAndWriteWithAPoint) {
  // Under a locale that writes decimals with a comma, each check repeats one made above. Reading,
  // converting and writing still use the point, and "," is still grouping. CInt("2.5") still
  // rounds to the even 2.
  EXPECT_DOUBLE_EQ(Val("3.75"), 3.75);
  EXPECT_DOUBLE_EQ(Val("1.5E2"), 150);
  EXPECT_DOUBLE_EQ(CDbl(" 1,234.5 "), 1234.5);
  EXPECT_TRUE(IsNumeric("2.5"));
  EXPECT_EQ(CInt("2.5"), 2);
  EXPECT_EQ(CStr(0.5), "0.5");
  EXPECT_EQ(CStr(58.0 / 6), "9.66666666666667");
  EXPECT_EQ(CStr(1.5e16), "1.5E+16");
  EXPECT_EQ(Str(-0.25), "-.25");
  EXPECT_EQ(Format(2.5, "0.0"), "2.5");
  EXPECT_DOUBLE_EQ(Variant("2.5").ToDouble(), 2.5);
  EXPECT_EQ(Variant(0.5).ToText(), "0.5");
  // The double widened from a float is not exactly 0.1, yet ToText is expected to write "0.1".
  EXPECT_EQ(Variant(static_cast<double>(0.1f)).ToText(), "0.1");
}

}  // namespace
}  // namespace vb
