/*
 * Builds a season, saves its weeks the way the main window saves a user's edit, and reads back the
 * totals list and the Stats window. SetUp wires the main window; MakeWeeks must run first,
 * creating the season and its Teams table. SaveWeek then writes the grid cells, adds any missing
 * player column to the week's table, saves the shown week through the week store, and finally
 * writes each tie-breaker distance straight into WeekTotals. OpenReport records its slots so
 * TearDown can kill their processes before the Stats window and the main window are taken down.
 */
#include "tests/totals/stats_fixture.h"

#include <signal.h>

#include <algorithm>
#include <cstdlib>

#include "app/main_window_wiring.h"
#include "grid/week/cell_text.h"
#include "platform/dao/dao.h"
#include "platform/forms/user_input.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "totals/stats_window.h"

namespace vd::test {

using namespace vb::dao;

// The opener variable is set before the wiring and removed again at the end of TearDown, so it
// holds for the whole test and no longer.
void StatsTest::SetUp() {
  ::setenv("VANDRETH_OPENER", "/bin/true", 1);
  WireMainWindow(w);
  SetUpMainWindow();
}

void StatsTest::TearDown() {
  // Each process OpenReport started that still runs is killed, so no report program outlives the
  // test.
  for (int slot : reportSlots_)
    if (w.OLE(slot).ProgramRuns()) kill(w.OLE(slot).Process(), SIGKILL);
  // A loaded Stats window is unloaded before the main window hides and the season is torn down.
  if (FrmStats* stats = StatsWindow(); stats && stats->Loaded()) stats->Unload();
  w.Hide();
  SeasonTest::TearDown();
  ::unsetenv("VANDRETH_OPENER");
}

void StatsTest::MakeWeeks(int weeks, const std::vector<std::string>& teams) {
  MakeSeason("Pool", weeks);
  w.SetUpAfterShow();
  // One text column; each team goes in as a bound parameter rather than spliced into the SQL.
  Season().Execute("CREATE TABLE Teams (Team TEXT(30))");
  for (const std::string& team : teams) Season().Execute("INSERT INTO Teams (Team) VALUES (?)", {team});
}

void StatsTest::AddSeasonPlayer(const std::string& player) { AddPlayerRow(player); }

void StatsTest::SaveWeek(int week, const std::vector<PlayerWeek>& players, const std::vector<Game>& games,
                         const Game& tieBreaker) {
  // Weeks here count from 1 and SelectWeek takes a 0-based index: week 1 selects index 0.
  // ShownWeek is copied from the combo so the save targets this week.
  SelectWeek(week - 1);
  w.ShownWeek = w.CmbWeek.Text();
  vb::FlexGrid& g = w.FlexGrid;
  // One column per player from FirstPlayerColumn on, but never fewer than 10 columns.
  g.SetCols(std::max(10, FirstPlayerColumn + static_cast<int>(players.size())));
  // Every cell is cleared except the header row's columns left of FirstPlayerColumn, so nothing
  // from an earlier SaveWeek survives into this week's save.
  for (int r = 0; r < GridRows; ++r)
    for (int c = r == HeaderRow ? FirstPlayerColumn : 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
  for (std::size_t i = 0; i < games.size(); ++i) {
    // Game numbers start at 1: games[0] goes to GameRowOf(1).
    g.SetTextMatrix(GameRowOf(static_cast<int>(i) + 1), VisitorColumn, games[i].first);
    g.SetTextMatrix(GameRowOf(static_cast<int>(i) + 1), HomeColumn, games[i].second);
  }
  g.SetTextMatrix(TieBreakerRow, VisitorColumn, tieBreaker.first);
  g.SetTextMatrix(TieBreakerRow, HomeColumn, tieBreaker.second);
  TableDef table = Season().TableDefs()[WeekTableName(week)];
  const int scoreLength = static_cast<int>(w.WeekScoreTemplate.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerWeek& p = players[i];
    const int c = FirstPlayerColumn + static_cast<int>(i);
    if (Value("WeekTotals", "Player", "Player = ?", {p.Player}).IsNull()) AddPlayerRow(p.Player);
    // A player without a column in the week table gets a text field that allows "" and defaults to
    // it, so the save has a column to write his cells to.
    if (!table.Fields().Contains(p.Player)) {
      Field field = table.CreateField(p.Player, dbText, StoredTextLength);
      field.SetAllowZeroLength(true);
      field.SetDefaultValue("");
      table.Fields().Append(field);
    }
    g.SetTextMatrix(HeaderRow, c, p.Player);
    // The score cell is built from the player's teams and points at the length of the window's
    // WeekScoreTemplate.
    g.SetTextMatrix(WeekScoreRow, c, WeekScoreText(p.Teams, p.Points, scoreLength));
    g.SetTextMatrix(YtdRow, c, std::string(YtdPlaceholder));
    // Pick text is fitted with the main window's own text measure against this column's width, as
    // the grid would show it.
    const CellFit fit{[this](const std::string& s) { return w.MeasureText(s); }, g.ColWidth(c)};
    for (std::size_t game = 0; game < p.Picks.size(); ++game)
      if (!p.Picks[game].empty())
        g.SetTextMatrix(GameRowOf(static_cast<int>(game) + 1), c,
                        PickText(p.Picks[game], std::to_string(game + 1), fit));
  }
  // The week must be dirty for the save of the shown week to write it.
  w.SetWeekDirty(1);
  w.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  // Distances go in only after the save, each into this week's tie-breaker column of the player's
  // WeekTotals row.
  for (const PlayerWeek& p : players)
    Season().Execute("UPDATE WeekTotals SET " + QuoteName(TieBreakerColumn(week)) + " = ? WHERE Player = ?",
                     {p.Distance, p.Player});
}

std::vector<PlayerWeek> StatsTest::Entrants(const std::string& prefix, int players, int topPoints, int teams) {
  std::vector<PlayerWeek> field;
  for (int i = 0; i < players; ++i) {
    // Numbers are padded to two digits below 10: prefix "P" gives P00 … P09, P10; points fall one
    // per player, so topPoints 50 gives 50, 49, 48 ….
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    field.push_back({prefix + number, topPoints - i, teams});
  }
  return field;
}

void StatsTest::ChooseAllPlayerStats() {
  // Opening Tools rebuilds the stats items; index 0 of MnuListStats is then chosen as the user
  // would.
  w.MnuTools_Click();
  ASSERT_TRUE(vb::UserChoose(w.MnuListStats(0)));
}

// The Tools menu rebuilds the player items as it opens: the item is found, and chosen, once it is open.
void StatsTest::ChoosePlayerStats(const std::string& player) {
  ASSERT_TRUE(vb::UserCanReach(w));
  w.MnuTools_Click();
  // Player items start at index 2; missing indexes are skipped and only an exact caption matches.
  for (int i = 2; i <= w.MnuListStats.UBound(); ++i)
    if (w.MnuListStats.Exists(i) && w.MnuListStats(i).Caption() == player) {
      vb::Menu& item = w.MnuListStats(i);
      // The item, and the Tools item 0 above it, must be usable as the user would find them before
      // the click is raised.
      ASSERT_TRUE(item.Visible() && item.Enabled() && w.MnuTool(0).Enabled());
      item.RaiseClick();
      return;
    }
  FAIL() << "no item for " << player;
}

void StatsTest::ChooseSeasonStats() { ASSERT_TRUE(vb::UserChoose(w.MnuStats(0))); }

// The stored window is taken to be an FrmStats; null when none is stored.
FrmStats* StatsTest::StatsWindow() const { return static_cast<FrmStats*>(w.StatsWindow.get()); }

std::vector<std::string> StatsTest::StatsLines() const {
  std::vector<std::string> lines;
  // No Stats window yields an empty vector.
  if (FrmStats* stats = StatsWindow())
    for (int i = 0; i < stats->List1.ListCount(); ++i) lines.push_back(stats->List1.List(i));
  return lines;
}

std::vector<ListRow> StatsTest::Rows() const { return ListRows(w.CmbTotals); }

std::vector<ListRow> StatsTest::BlockOf(const std::string& player) const {
  const std::vector<ListRow> rows = Rows();
  // A name row's first cell is the uppercased name followed by 40 blanks, so "Ann" matches "ANN"
  // plus 40 spaces.
  const std::string name = vb::UCase(player) + B(40);
  const auto blank = [](const ListRow& row) { return row[0] == "" && !row[1] && !row[2]; };
  std::vector<ListRow> block;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (!rows[r][0] || *rows[r][0] != name) continue;
    // Only the first matching name row is used; from it on, blank rows are skipped and at most six
    // rows are kept.
    for (std::size_t i = r; i < rows.size() && block.size() < 6; ++i)
      if (!blank(rows[i])) block.push_back(rows[i]);
    break;
  }
  return block;
}

void StatsTest::OpenReport(int slot) {
  // A 60-second sleep keeps the slot's program running; the slot is recorded so TearDown kills it.
  w.OLE(slot).Run({"sleep", "60"});
  reportSlots_.push_back(slot);
}

}  // namespace vd::test
