// The cell texts fitted with the Qt host's widths are the texts fitted with each candidate shaped by Qt afresh,
// in real fonts and at real column widths.
#include <QFontMetrics>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "grid/week/cell_text.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/twips.h"

namespace vd::test {
namespace {

// One parameter pairs a font with a cell width in twips, the unit the shaped measure converts to.
struct FontAndWidth {
  vb::FontSpec font;
  int cellWidth;
};

// Four fonts times three widths gives twelve parameter sets.
std::vector<FontAndWidth> FontsAndWidths() {
  std::vector<FontAndWidth> cases;
  for (const auto& [name, size] : {std::pair{"DejaVu Sans", 7.5f}, {"MS Sans Serif", 8.25f}, {"Times New Roman", 11.f},
                                   {"Courier New", 9.f}})
    for (int width : {StandardColumnWidth, 1200, 2400}) {
      vb::FontSpec font;
      font.Name = name;
      font.Size = size;
      cases.push_back({font, width});
    }
  return cases;
}

class PaddingInQtFonts : public ::testing::TestWithParam<FontAndWidth> {
protected:
  // Both measures get the same cell width, so any difference in the chosen text comes from the
  // widths alone. Fast goes through the host's TextWidth, Shaped through Qt's horizontalAdvance
  // converted from pixels to twips.
  CellFit Fast() {
    return {[this](const std::string& s) { return host_.TextWidth(s, GetParam().font); }, GetParam().cellWidth};
  }
  CellFit Shaped() {
    const QFontMetrics metrics(vb::qt::ToQFont(GetParam().font));
    // The metrics are captured by value, so the lambda stays usable after Shaped returns.
    return {[metrics](const std::string& s) {
              return vb::qt::PixelsToTwipsX(metrics.horizontalAdvance(QString::fromStdString(s)));
            },
            GetParam().cellWidth};
  }

private:
  vb::qt::QtHost host_;
};

TEST_P(PaddingInQtFonts, YearToDateTextsAreTheShapedOnes) {
  // The counts cover one to five digits, so the texts differ in length and in the padding the
  // measures must settle.
  for (int teams : {0, 1, 9, 10, 57, 99, 100, 272})
    for (int points : {0, 7, 99, 100, 1540, 99999}) {
      EXPECT_EQ(YtdText(teams, points, Fast()), YtdText(teams, points, Shaped())) << teams << " " << points;
      EXPECT_EQ(LeftWeekYtdText(teams, points, Fast()), LeftWeekYtdText(teams, points, Shaped()))
          << teams << " " << points;
    }
}

TEST_P(PaddingInQtFonts, PickTextsAreTheShapedOnes) {
  // Names range from one letter to fourteen, and include non-ASCII bytes, so both measures see
  // multibyte text.
  for (const char* team : {"AVL", "Atlanta", "Tampa Bay", "Wayward Valley", "Montr\xc3\xa9" "al", "fifi", "T"})
    for (const char* points : {"1", "17"})
      for (PickPadding order : {PickPadding::WeekLoad, PickPadding::PickEditor})
        EXPECT_EQ(PickText(team, points, Fast(), order), PickText(team, points, Shaped(), order)) << team << points;
}

TEST_P(PaddingInQtFonts, WinnerTextsAreTheShapedOnes) {
  for (const char* team : {"AVL", "Tampa Bay", "Wayward Valley", "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1"})
    for (const std::string& score : {ScorePart(21, 14), ScorePart(7, 3), ScorePart(102, 99)})
      EXPECT_EQ(WinnerText(team, score, Fast()), WinnerText(team, score, Shaped())) << team << score;
  EXPECT_EQ(TieWinnerText(ScorePart(17, 17), Fast()), TieWinnerText(ScorePart(17, 17), Shaped()));
}

INSTANTIATE_TEST_SUITE_P(Fonts, PaddingInQtFonts, ::testing::ValuesIn(FontsAndWidths()));

}  // namespace
}  // namespace vd::test
