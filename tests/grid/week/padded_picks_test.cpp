// The kept pick texts: each as padding it afresh gives, in its cell and font, and measured once while they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/week/cell_text.h"
#include "grid/week/padded_picks.h"
#include "tests/grid/week/fake_measure.h"

namespace vd::test {
namespace {

// A measure that counts the texts it is asked for.
struct CountingMeasure {
  // operator() hands out a measure that counts through this pointer, so the CountingMeasure must
  // outlive every cell built from it; calls totals each text measured through any of them.
  TextMeasure inner;
  int calls = 0;
  TextMeasure operator()() {
    return [this](const std::string& text) {
      ++calls;
      return inner(text);
    };
  }
};

// The reference: the stored pick split into team and points and padded from scratch with the
// week-load padding.
std::string Fresh(const std::string& stored, const CellFit& cell) {
  const StoredPickParts parts = ReadStoredPick(stored);
  return PickText(parts.team, parts.points, cell, PickPadding::WeekLoad);
}

// The three cells differ in width or inset, and the second round is served from what the first
// kept; each text must equal fresh padding for its own cell, so a text kept for one cell is never
// handed back for another.
TEST(PaddedPicks, EachPickReadsAsPaddingItAfreshInItsOwnCell) {
  PaddedPicks picks;
  const vb::FontSpec font;
  const std::vector<CellFit> cells = {{Proportional(), StandardColumnWidth, 0},
                                      {Proportional(), StandardColumnWidth + 600, 0},
                                      {Proportional(), StandardColumnWidth, 120}};
  for (int round = 0; round < 2; ++round)  // the second round reads the kept texts
    for (const CellFit& cell : cells)
      for (const std::string stored : {"Texans|7", "Lions|12", "49ers|3"}) {
        SCOPED_TRACE(stored + " in " + std::to_string(cell.cellWidth) + " less " + std::to_string(cell.inset));
        const PaddedPick& pick = picks.Of(stored, cell, font);
        EXPECT_EQ(pick.text, Fresh(stored, cell));
        EXPECT_EQ(pick.teamKey, TeamKey(ReadStoredPick(stored).team));
      }
}

// Without the bar the whole text is the team, shown as it is and used for the key.
TEST(PaddedPicks, ATextWithoutTheBarIsShownAsItIs) {
  PaddedPicks picks;
  const PaddedPick& pick = picks.Of("Texans", Cell(Proportional()), vb::FontSpec());
  EXPECT_EQ(pick.text, "Texans");
  EXPECT_EQ(pick.teamKey, TeamKey("Texans"));
}

// The same text, cell and font measure nothing the second time; after the font size changes the
// pick must come out as fresh padding gives it for the new cell, not as the kept text.
TEST(PaddedPicks, APickIsMeasuredOnceUntilTheFontChanges) {
  PaddedPicks picks;
  CountingMeasure measure{FixedPitch(100)};
  const CellFit cell = Cell(measure());
  vb::FontSpec font;
  picks.Of("Bears|5", cell, font);
  const int first = measure.calls;
  ASSERT_GT(first, 0);
  picks.Of("Bears|5", cell, font);
  EXPECT_EQ(measure.calls, first) << "kept";

  font.Size += 2;
  const CellFit wider = Cell(FixedPitch(140));
  EXPECT_EQ(picks.Of("Bears|5", wider, font).text, Fresh("Bears|5", wider)) << "another font pads again";
}

}  // namespace
}  // namespace vd::test
