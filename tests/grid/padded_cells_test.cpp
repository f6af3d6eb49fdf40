// The grid's padded texts as the real grid shows them, made through the real widgets: each whole in its cell in the
// grid's font, and never narrower than it need be. CTest runs it at 96 and 144 DPI.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QTableView>
#include <functional>
#include <string>

#include "app/toolbar.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/sql_quote.h"
#include "platform/flexgrid/flex_grid_types.h"
#include "platform/forms/services.h"
#include "platform/qt/fonts.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "tests/grid/real_grid_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

using vb::test::ClickCell;
using vb::test::ClickWidget;
using vb::test::PressKey;
using vb::test::TypeKeys;

constexpr int FreeGameRow = 7;  // the saved week's fifth game row, empty
constexpr int Ann = FirstPlayerColumn;

// The fill that a padded text has one of more: a blank before a score, a dash either side of "YTD".
std::string OneFillMore(const std::string& text) {
  if (const std::size_t ytd = text.find("- YTD -"); ytd != std::string::npos)
    return text.substr(0, ytd) + "-- YTD --" + text.substr(ytd + 7);
  const std::size_t score = text.find_last_of(' ', text.size() - WinnerScorePart(text).size());
  return text.substr(0, score) + " " + text.substr(score);
}

void LayRavensworthGame(vb::dao::Database& db, const std::string& winner) {
  db.Execute("UPDATE " + WeekTableName(1) + " SET " + VisitorField + " = 'Ravensworth', " + HomeField +
                 " = 'Dunmore', " + WinnerField + " = ? WHERE " + RowField + " = ?;",
             {winner, FreeGameRow});
}

// Ann's second week stands as a long season would: her year to date has two-digit teams and four-digit points,
// 58 and 1541 once the Cowboys' win gives her week 3 and 8.
void LayLongSeasonForAnn(vb::dao::Database& db) {
  db.Execute("UPDATE WeekTotals SET " + vb::dao::QuoteName(WeekTeamsColumn(2)) + " = 55, " +
             vb::dao::QuoteName(WeekPointsColumn(2)) + " = 1533, " + YtdTeamsField + " = 57, " + YtdPointsField +
             " = 1540 WHERE " + PlayerField + " = 'Ann';");
}

void CowboysWin(FrmVandreth& w);

struct PaddedCell {
  friend std::ostream& operator<<(std::ostream& out, const PaddedCell& c) { return out << c.name; }
  const char* name;
  std::function<void(vb::dao::Database&)> lay;
  std::function<void(FrmVandreth&)> act;  // through the real widgets
  int row, col;
  std::function<void(const std::string&)> readsBack;
  int margin;  // twips a text that was not stepped back reaches to the cell's edge; 0: not padded to the cell
};

void ClickWinnersOn(FrmVandreth& w, int row, int col) {
  ClickWidget(w.OptSelect(ClickWinnersOption));
  ASSERT_TRUE(w.OptSelect(ClickWinnersOption).Value());
  ClickCell(w.FlexGrid, row, col);
}

void TypeScores(FrmVandreth& w, const char* visitor, const char* home) {
  ClickCell(w.FlexGrid, FreeGameRow, WinnerColumn);
  ASSERT_TRUE(w.TxtScore(0).Visible());
  TypeKeys(w.TxtScore(0), visitor);
  TypeKeys(w.TxtScore(1), home);
  PressKey(w.TxtScore(1), Qt::Key_Return);
}

void CowboysWin(FrmVandreth& w) { ClickWinnersOn(w, FirstGameRow + 3, VisitorColumn); }

void SavedAndLoaded(FrmVandreth& w) {
  CowboysWin(w);
  ClickWidget(w.CmdTool(SaveButton));
  w.store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
}

auto WinsWith(const std::string& team, const std::string& score) {
  return [team, score](const std::string& text) {
    EXPECT_EQ(WinnerTeam(text), team);
    EXPECT_EQ(WinnerScorePart(text), score);
    EXPECT_EQ(IsDrawnGame(text), team.empty());
  };
}

auto YearToDateOf(int teams, int points) {
  return [teams, points](const std::string& text) {
    EXPECT_TRUE(text.starts_with(std::to_string(teams) + " -")) << text;
    EXPECT_TRUE(text.ends_with("- " + std::to_string(points))) << text;
  };
}

auto WeekOf(int teams, int points) {
  return [teams, points](const std::string& text) {
    EXPECT_EQ(WeekScoreTeams(text), teams);
    EXPECT_EQ(WeekScorePoints(text), points);
  };
}

const PaddedCell PaddedCells[] = {
    {"ClickedWinnerKeepsTheScore", [](auto& db) { LayRavensworthGame(db, "Dunmore  19 - 10"); },
     [](FrmVandreth& w) { ClickWinnersOn(w, FreeGameRow, VisitorColumn); }, FreeGameRow, WinnerColumn,
     WinsWith("Ravensworth", "19 - 10"), WinnerTextMargin},
    {"WinnerOfTypedScores", [](auto& db) { LayRavensworthGame(db, ""); },
     [](FrmVandreth& w) { TypeScores(w, "19", "10"); }, FreeGameRow, WinnerColumn, WinsWith("Ravensworth", "19 - 10"),
     WinnerTextMargin},
    {"DrawnGameOfTypedScores", [](auto& db) { LayRavensworthGame(db, ""); },
     [](FrmVandreth& w) { TypeScores(w, "17", "17"); }, FreeGameRow, WinnerColumn, WinsWith("", "17 - 17"),
     WinnerTextMargin},
    {"YearToDateAfterAWinner", LayLongSeasonForAnn, CowboysWin, YtdRow, Ann, YearToDateOf(58, 1541), YtdTextMargin},
    {"YearToDateSavedAndLoaded", LayLongSeasonForAnn, SavedAndLoaded, YtdRow, Ann, YearToDateOf(58, 1541),
     YtdTextMargin},
    {"WeekScoreAfterAWinner", LayLongSeasonForAnn, CowboysWin, WeekScoreRow, Ann, WeekOf(3, 8), 0},
};

class PaddedCellShown : public RealGridTest, public ::testing::WithParamInterface<PaddedCell> {
protected:
  QTableView& Table() {
    auto* table = qobject_cast<QTableView*>(GridTable());
    EXPECT_NE(table, nullptr);
    return *table;
  }
  // The widest text the shown cell holds whole: its width less the room it keeps clear either side.
  int Room(int row, int col) {
    return Table().visualRect(Table().model()->index(row, col)).width() - 2 * vb::flex::CellTextInsetPixels;
  }
  int Width(const std::string& text) {
    return QFontMetrics(vb::qt::ToQFont(w.FlexGrid.Font())).horizontalAdvance(QString::fromStdString(text));
  }
};

TEST_P(PaddedCellShown, ShowsWholeAndNoNarrowerThanFits) {
  const PaddedCell& c = GetParam();
  StartAfter(c.lay);
  c.act(w);
  const std::string text = Cell(c.row, c.col);
  SCOPED_TRACE("'" + text + "'");
  ASSERT_EQ(Table().model()->index(c.row, c.col).data().toString(), QString::fromStdString(text));
  c.readsBack(text);
  const int room = Room(c.row, c.col);
  EXPECT_LE(Width(text), room);
  if (c.margin == 0) return;
  // Short of its cell less the margin only where one fill more would not show whole.
  const int cell = Table().visualRect(Table().model()->index(c.row, c.col)).width();
  const double reach = cell - c.margin / vb::Screen.TwipsPerPixelX();
  if (Width(text) < reach) {
    EXPECT_GT(Width(OneFillMore(text)), room) << "'" << OneFillMore(text) << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, PaddedCellShown, ::testing::ValuesIn(PaddedCells),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vd::test
