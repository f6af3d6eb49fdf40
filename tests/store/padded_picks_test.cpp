// The pick texts a week load keeps for the next one: a load after a change shows each pick as padding it afresh
// would, in the text and in the colour.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/window/measure_label.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_scoring.h"
#include "platform/dao/dao.h"
#include "tests/store/week_store_fixture.h"

namespace vd::test {
namespace {

// What changes between the first load and the second.
struct PickChange {
  // Printed by PrintTo and used as the suffix of each instantiated test's name.
  const char* name;
  // Applied between the two loads, with the window and the open season database.
  std::function<void(FrmVandreth& w, vb::dao::Database& season)> change;
};

// Lets gtest name the parameter in failure messages instead of dumping its bytes.
void PrintTo(const PickChange& change, std::ostream* out) { *out << change.name; }

class PaddedPicksAcrossLoads : public WeekStoreTest, public testing::WithParamInterface<PickChange> {
protected:
  // Two players and two games with winners Texans and Lions are saved once. Picks are then written
  // straight into stored rows 3 and 4, past the grid, so each load has to pad them from the stored
  // text.
  void SetUp() override {
    WeekStoreTest::SetUp();
    for (const char* player : {"Ann", "Bob"}) AddPlayer(player);
    SetGame(1, "Texans", "Titans");
    w.FlexGrid.SetTextMatrix(GameRowOf(1), WinnerColumn, "Texans");
    SetGame(2, "Bears", "Lions");
    w.FlexGrid.SetTextMatrix(GameRowOf(2), WinnerColumn, "Lions");
    // Marks the week changed so that SaveShownWeek writes it.
    w.SetWeekDirty(1);
    Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
    // In row 3 Ann picks Texans and Bob picks Titans, so the colour check sees one right pick and
    // one wrong one.
    Season().Execute("UPDATE Week1 SET Ann = 'Texans|7', Bob = 'Titans|7' WHERE Row = 3;");
    // One stored text in both columns: each column's width pads it.
    Season().Execute("UPDATE Week1 SET Ann = 'Lions|12', Bob = 'Lions|12' WHERE Row = 4;");
  }

  // A stored pick padded straight from its parts, in the cell's column as it now is.
  std::string StraightText(const std::string& stored, int c) {
    // Stored text without a bar has no points part and is expected as stored, unpadded.
    if (stored.find('|') == std::string::npos) return stored;
    const StoredPickParts parts = ReadStoredPick(stored);
    // Fit(c) takes the column's width as it is now, so a widened or narrowed column changes the
    // expected text.
    return PickText(parts.team, parts.points, Fit(c), PickPadding::WeekLoad);
  }

  // The expected text comes from the stored value in the file. The expected colour is
  // CorrectPickColor only when CorrectPick matches that text against the winner cell of the same
  // row.
  void ExpectPicksAsPaddedAfresh() {
    const vb::FlexGrid& g = w.FlexGrid;
    for (const char* player : {"Ann", "Bob"}) {
      const int c = ColumnOf(player);
      for (int game : {1, 2}) {
        const int r = GameRowOf(game);
        const std::string stored = Cell("Week1", r, player).ToText();
        const std::string shown = StraightText(stored, c);
        SCOPED_TRACE(std::string(player) + " game " + std::to_string(game) + " stored '" + stored + "'");
        EXPECT_EQ(g.TextMatrix(r, c), shown);
        const bool right = CorrectPick(shown, g.TextMatrix(r, WinnerColumn));
        EXPECT_EQ(g.CellForeColorAt(r, c), right ? CorrectPickColor : DefaultForeColor);
      }
    }
  }
};

// The first load sets up whatever texts are kept for the next load. The second load, after the
// change, has to match fresh padding, so a kept text that is out of date shows up as a mismatch.
TEST_P(PaddedPicksAcrossLoads, TheSecondLoadShowsEachPickAsPaddingItAfreshWould) {
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  ExpectPicksAsPaddedAfresh();
  GetParam().change(w, Season());
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  ExpectPicksAsPaddedAfresh();
}

// A change made in the season file, statement by statement.
std::function<void(FrmVandreth&, vb::dao::Database&)> InFile(std::vector<std::string> statements) {
  // The statements are captured by value, so the returned change outlives the vector it was built
  // from.
  return [statements](FrmVandreth&, vb::dao::Database& season) {
    for (const std::string& statement : statements) season.Execute(statement);
  };
}

std::function<void(FrmVandreth&, vb::dao::Database&)> ColumnWidthTimes(int column, double factor) {
  return [column, factor](FrmVandreth& w, vb::dao::Database&) {
    // The scaled width is truncated to an int: a width of 1001 times 0.5 gives 500.
    w.FlexGrid.SetColWidth(column, static_cast<int>(w.FlexGrid.ColWidth(column) * factor));
  };
}

vb::FontSpec Larger(vb::FontSpec font) {
  // Works on a copy, so the label's font changes only when SetFont is called with the result.
  font.Size *= 2;
  return font;
}

// The cases cover the measuring font, the width of each column, the winners, the points, and
// stored picks that lack the bar or name a team in lower case.
INSTANTIATE_TEST_SUITE_P(
    Changes, PaddedPicksAcrossLoads,
    testing::Values(
        PickChange{"Nothing", [](FrmVandreth&, vb::dao::Database&) {}},
        PickChange{"MeasuringFontLarger",
                   [](FrmVandreth& w, vb::dao::Database&) { MeasureLabel(w).SetFont(Larger(MeasureLabel(w).Font())); }},
        PickChange{"MeasuringFontBold",
                   [](FrmVandreth& w, vb::dao::Database&) {
                     vb::FontSpec font = MeasureLabel(w).Font();
                     // Flips bold whichever way it was, so the case changes the font from either
                     // start.
                     font.Bold = !font.Bold;
                     MeasureLabel(w).SetFont(font);
                   }},
        PickChange{"AnnsColumnWider", ColumnWidthTimes(FirstPlayerColumn, 2.0)},
        PickChange{"BobsColumnNarrower", ColumnWidthTimes(FirstPlayerColumn + 1, 0.5)},
        PickChange{"WinnersTurned", InFile({"UPDATE Week1 SET Winner = 'Titans' WHERE Row = 3;",
                                            "UPDATE Week1 SET Winner = 'Bears' WHERE Row = 4;"})},
        PickChange{"WinnerRemoved", InFile({"UPDATE Week1 SET Winner = '' WHERE Row = 3;"})},
        PickChange{"PointsChanged", InFile({"UPDATE Week1 SET Ann = 'Texans|1' WHERE Row = 3;"})},
        PickChange{"PickWithoutTheBar", InFile({"UPDATE Week1 SET Ann = 'Texans', Bob = 'lions' WHERE Row = 4;"})},
        PickChange{"PickNamingAnotherTeamInLowerCase", InFile({"UPDATE Week1 SET Bob = 'texans|7' WHERE Row = 3;"})}),
    [](const testing::TestParamInfo<PickChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vd::test
