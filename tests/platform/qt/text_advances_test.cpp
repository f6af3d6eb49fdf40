// Widths summed from character advances against Qt's shaped widths, over a table of fonts and texts.
#include <QFontMetrics>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/qt/fonts.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/text_advances.h"
#include "platform/qt/twips.h"

namespace vb::qt {
namespace {

// Checks TextAdvances against QFontMetrics::horizontalAdvance over every pairing of Fonts() and
// Texts(). Width must always agree with Qt. SummedWidth must agree whenever it gives a value, and
// must give none for kerned pairs, non-ASCII text and control characters. QtHost::TextWidth must
// equal the Qt width converted to twips. The tables mix faces, sizes, weights and slants with
// blanks, digits, dashes, kerning pairs, ligatures, punctuation, non-ASCII text and a tab.
FontSpec Font(const char* name, float size, bool bold = false, bool italic = false) {
  FontSpec f;
  f.Name = name;
  f.Size = size;
  f.Bold = bold;
  f.Italic = italic;
  return f;
}

// Built once on first use. Some names stand for other faces, such as MS Sans Serif, which another
// test maps to DejaVu Sans.
const std::vector<FontSpec>& Fonts() {
  static const std::vector<FontSpec> fonts = {
      Font("DejaVu Sans", 7.5f),        Font("DejaVu Sans", 7.5f, true), Font("MS Sans Serif", 8.25f),
      Font("Times New Roman", 12.f, false, true), Font("Courier New", 10.f), Font("Arial", 9.f),
      Font("DejaVu Sans", 24.f),        Font("Nimbus Sans [UKWN]", 9.75f, true), Font("League Spartan", 10.f),
  };
  return fonts;
}

// The empty and blank-only texts cover zero and spaces, the dashed lines match grid cells, and the
// comment below explains the ligature pairs.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = {
      "",
      " ",
      "     ",
      "0123456789",
      "11 ---- YTD --- 104",
      "9 ------------------- YTD ------------------ 99",
      "  Tms: 2Pts: 2",
      "AV",
      "AVAVA WAVE",
      "Te Yo To LT P. F,",
      "office fifty ffi ffl",
      "fi fl ff ffi ffl",  // in Nimbus Sans bold each pair sums, "ffi" and "ffl" do not
      "Buffalo           16",
      "Tampa Bay            12",
      "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
      "Montr\xc3\xa9" "al 3",
      "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1",
      "\xe6\x97\xa5\xe6\x9c\xac 7",
      "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85",
      "tab\there",
  };
  return texts;
}

// The reference width is Qt's shaped advance for the whole string, in pixels.
int QtWidth(const FontSpec& font, const std::string& text) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

std::string Case(const FontSpec& font, const std::string& text) {
  return font.Name + " " + std::to_string(font.Size) + (font.Bold ? " bold" : "") + (font.Italic ? " italic" : "") +
         ": \"" + text + "\"";
}

TEST(TextAdvances, WidthIsQtsWidthForEveryFontAndText) {
  for (const FontSpec& font : Fonts()) {
    // One TextAdvances per font, reused across all texts, so what it learns from one text serves
    // the next.
    TextAdvances advances(ToQFont(font));
    // Twice: the second time every advance and pair is known.
    for (int pass = 0; pass < 2; ++pass)
      for (const std::string& text : Texts()) EXPECT_EQ(advances.Width(text), QtWidth(font, text)) << Case(font, text);
  }
}

TEST(TextAdvances, ASummedWidthIsQtsWidth) {
  for (const FontSpec& font : Fonts()) {
    TextAdvances advances(ToQFont(font));
    for (const std::string& text : Texts()) {
      // No value means the text was not summed; only summed widths are compared here, and the
      // first test covers the fallback.
      if (const std::optional<int> summed = advances.SummedWidth(text)) {
        EXPECT_EQ(*summed, QtWidth(font, text)) << Case(font, text);
      }
    }
  }
}

// The cell texts of the grid are what the sum is for: digits, dashes and blanks are summed in the grid's font.
TEST(TextAdvances, SumsTheGridsDigitsDashesAndBlanks) {
  TextAdvances advances(ToQFont(Font("DejaVu Sans", 7.5f)));
  // Blank-only and colon-labelled texts count as grid texts as well as digits and dashes.
  for (const char* text : {"0123456789", "11 ---- YTD --- 104", "   ", "Tms: 2Pts: 2"})
    EXPECT_TRUE(advances.SummedWidth(text).has_value()) << text;
}

TEST(TextAdvances, ShapesWhatASumCannotStandFor) {
  TextAdvances advances(ToQFont(Font("DejaVu Sans", 24.f)));
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"AV", "a kerned pair"},
      {"Montr\xc3\xa9" "al", "a letter outside ASCII"},
      {"\xce\xa9\xce\xbc", "Greek"},
      {"\xd8\xb3\xd9\x84", "joined Arabic"},
      {"a\tb", "a control character"},
  };
  // Each text must refuse the sum yet still measure exactly as Qt does through Width.
  for (const auto& c : cases) {
    EXPECT_FALSE(advances.SummedWidth(c.text).has_value()) << c.why;
    EXPECT_EQ(advances.Width(c.text), QtWidth(Font("DejaVu Sans", 24.f), c.text)) << c.why;
  }
}

TEST(TextAdvances, TheHostMeasuresInTwipsAsBefore) {
  QtHost host;
  // The host's width must equal the Qt pixel width converted with PixelsToTwipsX for every table
  // entry.
  for (const FontSpec& font : Fonts())
    for (const std::string& text : Texts())
      EXPECT_EQ(host.TextWidth(text, font), PixelsToTwipsX(QtWidth(font, text))) << Case(font, text);
}

}  // namespace
}  // namespace vb::qt
