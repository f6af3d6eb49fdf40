/*
 * Test helpers that build a season, write its WeekTotals rows and saved-week tables directly with
 * SQL, fill the totals list through the TotalsList member and read the list back. Fill writes the
 * caption into LblPlayer(1) before calling FillTotalsList, so the caption is the input that picks
 * the view. OpenReport starts a long-running program in a report slot and records the slot, so
 * that TearDown can kill it before hiding the window and running the base teardown. Rows, Pattern
 * and Column all read CmbTotals through ListRows, which keeps a cell that was never set apart from
 * empty text.
 */
#include "tests/totals/totals_fixture.h"

#include <signal.h>

#include "platform/dao/dao.h"
#include "store/season_schema.h"
#include "totals/totals_rows.h"

namespace vd::test {

using vb::dao::QuoteName;

void TotalsTest::MakeWeeks(int weeks, int shownWeek) {
  w.ShownWeek = WeekListText(1);  // already shown: choosing it in the list switches nothing
  MakeSeason("Pool", weeks);
  // shownWeek counts from one and the list index from zero: shownWeek 2 selects index 1.
  SelectWeek(shownWeek - 1);
}

void TotalsTest::SelectWeek(int index) {
  SeasonTest::SelectWeek(index);
  // The base selection changes only the list, so ShownWeek is copied from its text to look as if
  // that week had already been switched to.
  w.ShownWeek = w.CmbWeek.Text();
}

void TotalsTest::AddPlayer(const std::string& player, const std::string& current) { AddPlayerRow(player, current); }

void TotalsTest::SetResult(const std::string& player, int week, int points, int teams, float distance) {
  // Column names are built from the week number and quoted; the values bind in order: points,
  // teams, distance, then player.
  Season().Execute("UPDATE WeekTotals SET " + QuoteName(WeekPointsColumn(week)) + " = ?, " +
                       QuoteName(WeekTeamsColumn(week)) + " = ?, " + QuoteName(TieBreakerColumn(week)) +
                       " = ? WHERE Player = ?",
                   {points, teams, distance, player});
}

void TotalsTest::SetYtd(const std::string& player, int points, int teams, int weeks) {
  Season().Execute("UPDATE WeekTotals SET YTDP = ?, YTDT = ?, Wks = ? WHERE Player = ?", {points, teams, weeks, player});
}

void TotalsTest::SaveWeek(int week, const std::vector<std::string>& players) {
  const std::string table = WeekTableName(week);
  vb::dao::TableDef def = Season().TableDefs()[table];
  // Each player becomes a text field of width 30 in the week's table definition.
  for (const std::string& p : players) def.Fields().Append(def.CreateField(p, vb::dao::dbText, 30));
  Season().Execute("UPDATE " + QuoteName(table) + " SET Visitor = 'Saved' WHERE Row = 1");
}

void SetWeekByWeekItems(FrmVandreth& w, const std::vector<std::string>& players) {
  // Unloads from the top index down to 2, keeping items 0 and 1, then loads the players from index
  // 2 on: the first player gets index 2.
  for (int i = w.MnuListP.UBound(); i >= 2; --i) w.MnuListP.Unload(i);
  for (std::size_t i = 0; i < players.size(); ++i)
    w.MnuListP.Load(static_cast<int>(i) + 2).SetCaption(players[i]);
}

void TotalsTest::SetPlayerItems(const std::vector<std::string>& players) { SetWeekByWeekItems(w, players); }

TotalsListKindValue TotalsTest::Fill(const std::string& caption) {
  w.LblPlayer(1).SetCaption(caption);
  // kind is passed by reference, and the value returned is the one FillTotalsList leaves in it.
  auto kind = static_cast<TotalsListKindValue>(-7);
  Totals().FillTotalsList(kind);
  return kind;
}

void TotalsTest::OpenReport(int slot) {
  // A sixty-second sleep keeps the slot's program running for the whole test.
  w.OLE(slot).Run({"sleep", "60"});
  reportSlots_.push_back(slot);
}

void TotalsTest::TearDown() {
  // Only a program that still runs is killed.
  for (int slot : reportSlots_)
    if (w.OLE(slot).ProgramRuns()) kill(w.OLE(slot).Process(), SIGKILL);
  // Hidden while its controls all live: the focus must not wander to them while the window is taken apart.
  w.Hide();
  SeasonTest::TearDown();
}

std::vector<ListRow> ListRows(const vb::ComboBox& list) {
  std::vector<ListRow> rows;
  for (int r = 0; r < list.ListCount(); ++r) {
    ListRow row;
    // Three columns per row; a null cell becomes nullopt, so an unset cell never equals "".
    for (int c = 0; c < 3; ++c) {
      vb::Variant v = list.List(r, c);
      row.push_back(v.IsNull() ? std::nullopt : std::optional<std::string>(v.ToText()));
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<ListRow> TotalsTest::Rows() const { return ListRows(w.CmbTotals); }

std::string TotalsTest::Pattern() const {
  std::string pattern;
  for (const ListRow& r : Rows()) {
    const bool u1 = !r[1], u2 = !r[2];
    // B is tested before M because both have empty text in the first cell; an unset second cell is
    // passed to IsMakeReportCell as "".
    if (r[0] && *r[0] == "" && u1 && u2) pattern += 'B';
    else if (!r[0] && r[1] && u2) pattern += 'H';
    else if (r[0] && IsMakeReportCell(vb::Variant(r[1].value_or(""))) && *r[0] == "" && u2) pattern += 'M';
    else if (r[0] && r[1] && r[2]) pattern += 'P';
    else pattern += '?';
  }
  return pattern;
}

std::vector<std::string> TotalsTest::Column(int col) const {
  std::vector<std::string> texts;
  // Unset cells read "<unset>", so they stay distinct from empty text.
  for (const ListRow& r : Rows()) texts.push_back(r[col].value_or("<unset>"));
  return texts;
}

}  // namespace vd::test
