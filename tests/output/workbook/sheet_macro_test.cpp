// The generated macro texts as tables: the compiled-in values of both styles, the protection literals, the
// padding's runs within their bounds, and a password that keeps every literal on one line.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/window/footer_text.h"
#include "output/workbook/sheet_macro.h"
#include "output/workbook/sheet_markers.h"

namespace vd {
namespace {

// The layout Parse reads from a macro text: the head's padding runs and, for each statement, the
// line feeds and tabs before it, its text, and the length of any line of blanks after it.
struct Laid {
  int HeadBlanks = 0, HeadFeeds = 0, SecondBlanks = 0;
  struct Statement {
    int Feeds, Tabs;
    std::string Text;
    int BlanksAfter;
  };
  std::vector<Statement> Statements;
};

constexpr const char* FirstLine = "Private Sub Worksheet_SelectionChange(ByVal Target As Excel.Range)";

// Length of the run of c that starts at at: 0 when at is past the end or holds another character.
std::size_t RunOf(const std::string& s, std::size_t at, char c) {
  std::size_t end = at;
  while (end < s.size() && s[end] == c) ++end;
  return end - at;
}

Laid Parse(const std::string& text) {
  Laid laid;
  // Skips the first line and its line feed.
  std::size_t at = std::string(FirstLine).size() + 1;
  laid.HeadBlanks = static_cast<int>(RunOf(text, at, ' '));
  // The +1 steps over the single character that ends the blank run.
  at += laid.HeadBlanks + 1;
  laid.HeadFeeds = static_cast<int>(RunOf(text, at, '\n'));
  at += laid.HeadFeeds;
  laid.SecondBlanks = static_cast<int>(RunOf(text, at, ' '));
  at += laid.SecondBlanks + 1;
  // Stops one short of the end, so the text's final line feed does not open an empty statement.
  while (at + 1 < text.size()) {
    Laid::Statement s{};
    s.Feeds = static_cast<int>(RunOf(text, at, '\n'));
    at += s.Feeds;
    s.Tabs = static_cast<int>(RunOf(text, at, '\t'));
    at += s.Tabs;
    // A statement runs to the next line feed. at is left on that feed, so it counts among the next
    // statement's feeds unless a line of blanks follows.
    const std::size_t end = text.find('\n', at);
    s.Text = text.substr(at, end - at);
    at = end;
    // A blank right after the feed marks a line of blanks; the feed and the run are both skipped.
    if (at + 1 < text.size() && text[at + 1] == ' ') {
      s.BlanksAfter = static_cast<int>(RunOf(text, at + 1, ' '));
      at += 1 + s.BlanksAfter;
    }
    laid.Statements.push_back(s);
  }
  return laid;
}

// Both styles are built from the same values: project name Week3 and a password derived from one
// seed.
const MacroValues Values{"Week3", ProtectionPasswordFrom("Vd7Sheet#Pw04")};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Expected statement texts, head runs, the statements followed by a line of blanks with that
// line's length, and fragments that must show the values compiled in.
struct StyleCase {
  const char* Name;
  std::string Text;
  std::vector<std::string> Statements;
  int HeadBlanks, HeadFeeds, SecondBlanks;
  std::vector<std::pair<std::string, int>> BlankLinesAfter;
  std::vector<std::string> Compiled;
};

// Grid gets 15 as its column bound, which appears as "a = 15" and "For a = 4 To 15". PlayerSheet
// gets 23 and 37, which appear as "c = 23: r = 37".
std::vector<StyleCase> Styles() {
  return {
      {"Grid", GridStyleMacro(Values, 15), GridStyleStatements(Values, 15), 2000, 420, 4000,
       {{"a = 15: b = ActiveCell.Row: j = 4", 1500}, {"Next a", 3000}},
       {"a = 15: b = ActiveCell.Row: j = 4", "For a = 4 To 15", "Cells(22, a)", "\" --- YTD --- \"",
        "\"Tms: \" & p & \"      Pts: \" & s"}},
      {"PlayerSheet", PlayerSheetMacro(Values, 23, 37), PlayerSheetStatements(Values, 23, 37), 5000, 500, 5000,
       {{"ActiveSheet.Unprotect (" + Quoted(Values.Password) + ")", 1000},
        {"Cells(ActiveCell.Row, c).Value = \"<>\": Cells(o, c).Value = \"\"", 1000},
        {"Next c", 1000}},
       {"c = 23: r = 37: s = 0: p = 0", "For c = 3 To c", "If j Mod 2 = 0 Then o = j + 1 Else o = j - 1",
        "Cells(r + 1, c)", "\" -- YTD -- \"", "\"Tms: \" & p & \"  Pts: \" & s"}},
  };
}

TEST(SheetMacro, EachStyleCompilesItsValuesIn) {
  for (const StyleCase& c : Styles()) {
    SCOPED_TRACE(c.Name);
    EXPECT_TRUE(c.Text.starts_with(std::string(FirstLine) + "\n"));
    EXPECT_TRUE(c.Text.ends_with("End Sub\n"));
    for (const std::string& piece : c.Compiled) EXPECT_NE(c.Text.find(piece), std::string::npos) << piece;
    EXPECT_NE(c.Text.find(Quoted(std::string(MakerMarker))), std::string::npos);
    EXPECT_NE(c.Text.find(Quoted(std::string(ProductMarker))), std::string::npos);
    // The component path uses the project name from Values, here Week3.
    EXPECT_NE(c.Text.find("VBProjects(\"Week3\").VBComponents(\"Sheet1\")"), std::string::npos);
    EXPECT_NE(c.Text.find("' " + std::string(FooterText)), std::string::npos);
    std::size_t literals = 0;
    // Counts each occurrence of the quoted password, resuming one character past each hit.
    for (std::size_t at = 0; (at = c.Text.find(Quoted(Values.Password), at)) != std::string::npos; ++at) ++literals;
    EXPECT_EQ(literals, 3u) << "unprotect, protect and the error exit's protect";
    // The error exit's protect stands after a tab on the line labelled 1.
    EXPECT_NE(c.Text.find("\t1 ActiveSheet.Protect (" + Quoted(Values.Password) + ")"), std::string::npos);
    EXPECT_EQ(c.Text.find(".Value)"), std::string::npos) << "hidden cells are read through .Formula";
  }
}

TEST(SheetMacro, PaddingRunsStayWithinTheirBounds) {
  for (const StyleCase& c : Styles()) {
    SCOPED_TRACE(c.Name);
    const Laid laid = Parse(c.Text);
    EXPECT_EQ(laid.HeadBlanks, c.HeadBlanks);
    EXPECT_EQ(laid.HeadFeeds, c.HeadFeeds);
    EXPECT_EQ(laid.SecondBlanks, c.SecondBlanks);
    ASSERT_EQ(laid.Statements.size(), c.Statements.size());
    for (std::size_t i = 0; i < laid.Statements.size(); ++i) {
      const Laid::Statement& s = laid.Statements[i];
      EXPECT_EQ(s.Text, c.Statements[i]);
      EXPECT_GE(s.Feeds, 20);
      EXPECT_LE(s.Feeds, 95);
      EXPECT_GE(s.Tabs, 90);
      EXPECT_LE(s.Tabs, 190);
      // Statements not listed in BlankLinesAfter must have no line of blanks after them, so blanks
      // stays 0 for them.
      int blanks = 0;
      for (const auto& [after, length] : c.BlankLinesAfter)
        if (after == s.Text) blanks = length;
      EXPECT_EQ(s.BlanksAfter, blanks) << s.Text;
    }
  }
}

TEST(SheetMacro, NoLiteralRunsOverALine) {
  for (const StyleCase& c : Styles())
    for (const std::string& statement : c.Statements)
      EXPECT_EQ(std::count(statement.begin(), statement.end(), '"') % 2, 0) << statement;
}

TEST(ProtectionPasswordRule, TenNonPrintingCharactersWithoutLineBreaksOrQuotes) {
  // The seeds include empty, all quotes, line breaks and a one-character string holding NUL, which
  // a plain string literal could not express. Every seed must still yield ten characters.
  for (const std::string& seed : std::vector<std::string>{"Vd7Sheet#Pw04", "", "\"\"\"\"", "\n\r\n\r", std::string(1, '\0'), "x"}) {
    const std::string password = ProtectionPasswordFrom(seed);
    ASSERT_EQ(password.size(), 10u);
    for (char ch : password) {
      EXPECT_GT(ch, 0);
      EXPECT_LT(ch, 32);
      EXPECT_NE(ch, '\n');
      EXPECT_NE(ch, '\r');
    }
  }
  EXPECT_NE(ProtectionPasswordFrom("a"), ProtectionPasswordFrom("b")) << "built from the configured seed";
}

}  // namespace
}  // namespace vd
