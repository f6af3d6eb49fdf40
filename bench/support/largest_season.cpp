#include "bench/support/largest_season.h"

#include <string>
#include <vector>

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "bench/support/largest_week.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"
#include "store/season_tables.h"

namespace vd::bench {
namespace {

using vb::dao::Database;
using vb::dao::QuoteName;

std::string TeamOf(int game, bool home) { return (home ? "Home " : "Visitor ") + std::to_string(game); }

// Games "Visitor n" at "Home n"; player p picks the home team when p + game + week is odd, with the game's number.
void LayPicks(Database& db, int week, const std::vector<std::string>& names) {
  const std::string table = QuoteName(WeekTableName(week));
  for (int game = 1; game <= MaxGamesPerWeek; ++game) {
    std::string set = "Visitor = ?, Home = ?";
    std::vector<vb::Variant> values;
    values.reserve(names.size() + 3);
    values.emplace_back(TeamOf(game, false));
    values.emplace_back(TeamOf(game, true));
    for (std::size_t p = 0; p < names.size(); ++p) {
      set += ", " + QuoteName(names[p]) + " = ?";
      values.emplace_back(TeamOf(game, (p + game + week) % 2 == 1) + "|" + std::to_string(game));
    }
    values.emplace_back(GameRowOf(game));
    db.Execute("UPDATE " + table + " SET " + set + " WHERE Row = ?", values);
  }
}

void LayTeams(Database& db) {
  db.Execute("CREATE TABLE Teams (Team TEXT(30))");
  for (int game = 1; game <= MaxGamesPerWeek; ++game)
    for (bool home : {false, true}) db.Execute("INSERT INTO Teams (Team) VALUES (?)", {TeamOf(game, home)});
}

}  // namespace

LargestSeason::LargestSeason(bool withPicks, BenchHost kind) : season_(SeasonWeeks, kind) {
  FrmVandreth& w = W();
  // The last week shown, as the week list's own change would not leave it: no week is saved or loaded.
  SetFlagWord(w, WeekChangeGuard);
  w.CmbWeek.SetListIndex(SeasonWeeks - 1);
  SetFlagWord(w, "");
  w.ShownWeek = w.CmbWeek.Text();
  Database& db = *w.SeasonDb;
  db.BeginTrans();
  std::vector<std::string> names;
  for (int p = 0; p < SeasonPlayers; ++p) {
    names.push_back(BenchPlayerName(FirstSeasonPlayer + p));
    db.Execute("INSERT INTO WeekTotals (Player, Current, Wks, YTDP, YTDT) VALUES (?, 'On', ?, ?, ?)",
               {names.back(), SeasonWeeks, 40 * SeasonWeeks + p % 7, 10 * SeasonWeeks + p % 3});
  }
  for (int week = 1; week <= SeasonWeeks; ++week) {
    vb::dao::TableDef def = db.TableDefs()[WeekTableName(week)];
    AppendPlayerFields(def, names);  // as the program adds them: a save writes empty texts into them
    db.Execute("UPDATE " + QuoteName(WeekTableName(week)) + " SET Visitor = 'Saved' WHERE Row = 1");
    for (int p = 0; p < SeasonPlayers; ++p)
      db.Execute("UPDATE WeekTotals SET " + QuoteName(WeekPointsColumn(week)) + " = ?, " +
                     QuoteName(WeekTeamsColumn(week)) + " = ?, " + QuoteName(TieBreakerColumn(week)) +
                     " = ? WHERE Player = ?",
                 {(p * 37 + week * 11) % 120, (p * 13 + week) % 17, static_cast<double>((p + week) % 9) + 0.5,
                  names[p]});
    if (withPicks) LayPicks(db, week, names);
  }
  if (withPicks) LayTeams(db);
  db.CommitTrans();
}

}  // namespace vd::bench
