/*
 * Fills a new 17-week season with 100 players, all in one transaction: WeekTotals rows with
 * year-to-date figures, player fields on every week table, and each week's totals. Depending on
 * the content, it also writes every pick and a Teams table straight through SQL. For FullWeeks it
 * then plays each week through the window's grid and the week store, so the file holds what the
 * program itself saves. It finishes by checking that the finished weeks reached the file.
 */
#include "bench/support/largest_season.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "bench/support/largest_week.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/week_store.h"

namespace vd::bench {
namespace {

using vb::dao::Database;
using vb::dao::QuoteName;

// Player p picks by PickedSide and PickedPoints, as LayLargestWeek lays them.
void LayPicks(Database& db, int week, const std::vector<std::string>& names) {
  const std::string table = QuoteName(WeekTableName(week));
  for (int game = 1; game <= MaxGamesPerWeek; ++game) {
    std::string set = "Visitor = ?, Home = ?";
    std::vector<vb::Variant> values;
    // Visitor and home, one pick per player, then the row key.
    values.reserve(names.size() + 3);
    values.emplace_back(BenchTeamName(week, game, false));
    values.emplace_back(BenchTeamName(week, game, true));
    for (std::size_t p = 0; p < names.size(); ++p) {
      const int player = FirstSeasonPlayer + static_cast<int>(p);
      set += ", " + QuoteName(names[p]) + " = ?";
      // A pick is stored as the picked team's name, a bar, then its points.
      values.emplace_back(BenchTeamName(week, game, PickedSide(player, game, week) == HomeColumn) + "|" +
                          std::to_string(PickedPoints(player, game)));
    }
    // The row key binds last, matching the WHERE placeholder that follows every SET one.
    values.emplace_back(GameRowOf(game));
    db.Execute("UPDATE " + table + " SET " + set + " WHERE Row = ?", values);
  }
}

// The season's teams without aliases, as a schedule card leaves them.
void LayTeams(Database& db) {
  std::string fields = std::string(TeamField) + " TEXT(50)";
  // Alias columns are created, but only the team field is filled.
  for (int i = 1; i <= TeamAliasCount; ++i) fields += ", " + TeamAliasField(i) + " TEXT(50)";
  db.Execute("CREATE TABLE " + std::string(TeamsTable) + " (" + fields + ")");
  for (int i = 0; i < BenchTeamCount; ++i)
    db.Execute("INSERT INTO " + std::string(TeamsTable) + " (" + TeamField + ") VALUES (?)", {BenchTeamOfSeason(i)});
}

}  // namespace

void ShowWeekUnloaded(FrmVandreth& w, int week) {
  // The guard word keeps the week list's change from saving or loading a week, and clearing it
  // lets later changes through.
  SetFlagWord(w, WeekChangeGuard);
  w.CmbWeek.SetListIndex(week - 1);
  SetFlagWord(w, "");
  w.ShownWeek = w.CmbWeek.Text();
}

LargestSeason::LargestSeason(SeasonContent content, BenchHost kind) : season_(SeasonWeeks, kind) {
  FrmVandreth& w = W();
  ShowWeekUnloaded(w, SeasonWeeks);
  Database& db = *w.SeasonDb;
  db.BeginTrans();
  std::vector<std::string> names;
  for (int p = 0; p < SeasonPlayers; ++p) {
    names.push_back(BenchPlayerName(FirstSeasonPlayer + p));
    // Player 8 gets YTDP 40*17+1 = 681 and YTDT 10*17+2 = 172.
    db.Execute("INSERT INTO WeekTotals (Player, Current, Wks, YTDP, YTDT) VALUES (?, 'On', ?, ?, ?)",
               {names.back(), SeasonWeeks, 40 * SeasonWeeks + p % 7, 10 * SeasonWeeks + p % 3});
  }
  for (int week = 1; week <= SeasonWeeks; ++week) {
    vb::dao::TableDef def = db.TableDefs()[WeekTableName(week)];
    AppendPlayerFields(def, names);  // as the program adds them: a save writes empty texts into them
    db.Execute("UPDATE " + QuoteName(WeekTableName(week)) + " SET Visitor = 'Saved' WHERE Row = 1");
    // Player 0 in week 1 gets points 11, teams 1 and tie breaker 1.5.
    for (int p = 0; p < SeasonPlayers; ++p)
      db.Execute("UPDATE WeekTotals SET " + QuoteName(WeekPointsColumn(week)) + " = ?, " +
                     QuoteName(WeekTeamsColumn(week)) + " = ?, " + QuoteName(TieBreakerColumn(week)) +
                     " = ? WHERE Player = ?",
                 {(p * 37 + week * 11) % 120, (p * 13 + week) % 17, static_cast<double>((p + week) % 9) + 0.5,
                  names[p]});
    // Only Picks writes games here; Totals and FullWeeks leave the week tables without games.
    if (content == SeasonContent::Picks) LayPicks(db, week, names);
  }
  // Picks and FullWeeks both get the Teams table.
  if (content != SeasonContent::Totals) LayTeams(db);
  db.CommitTrans();
  // The week store's saves run after the commit, on the rows already in the file.
  if (content == SeasonContent::FullWeeks) PlayEveryWeek();
}

void LargestSeason::PlayEveryWeek() {
  FrmVandreth& w = W();
  for (int week = 1; week <= SeasonWeeks; ++week) {
    ShowWeekUnloaded(w, week);
    LayLargestWeek(w, SeasonPlayers, FirstSeasonPlayer, week);
    // Weeks 1 to 16 get winners and a tie breaker; the last week keeps only its games and picks.
    if (week < SeasonWeeks) {
      SetLargestWeekWinners(w, [week](int game) { return DecidedSide(game, week); }, SeasonPlayers, week);
      SetLargestWeekTieBreaker(w, SeasonPlayers, week);
    }
    w.SetWeekDirty(1);
    w.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  }
  // The last week, still shown, is loaded back as the user would find it.
  w.store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  // A season whose weeks were not saved would give figures of far less work.
  vb::dao::Recordset won = w.SeasonDb->OpenRecordset(
      "SELECT Winner FROM " + QuoteName(WeekTableName(SeasonWeeks - 1)) + " WHERE Row = ?", vb::dao::dbOpenSnapshot,
      {GameRowOf(MaxGamesPerWeek)});
  // Checks the last game of week 16: a missing row or an empty Winner means the saves did not
  // land.
  if (won.Eof() || won.Fields(0).Value().ToText().empty())
    throw std::runtime_error("the finished weeks were not saved");
}

}  // namespace vd::bench
