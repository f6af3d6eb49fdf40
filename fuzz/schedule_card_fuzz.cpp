// The schedule file as a season takes it, from bytes given as the card's database once decrypted: its checks, its
// number of weeks, the games of each of its weeks as the grid takes them, and its teams copied into a season and
// read back as the picks parser's aliases. Whatever the bytes, only the database layer's errors are raised; a card
// that passes the checks covers 1 to 17 weeks, each giving its games in order; the season gets every team row the
// card holds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/support/oracle.h"
#include "fuzz/support/scratch_database.h"
#include "fuzz/support/scratch_folder.h"
#include "picks/team_aliases.h"
#include "platform/dao/dao.h"
#include "platform/vb_error.h"
#include "store/schedule_card.h"
#include "store/season_schema.h"

namespace {

using namespace vb::dao;
using vd::fuzz::Expect;

// The season the card's teams go into.
Database& Season() { return vd::fuzz::ScratchDatabase("Season.vdr"); }

int RecordsOf(Database& db, const std::string& table) {
  Recordset records = db.OpenRecordset(table, dbOpenSnapshot);
  int count = 0;
  for (; !records.Eof(); records.MoveNext()) ++count;
  return count;
}

void ReadWeek(Database& card, int week) {
  Recordset games = vd::OpenScheduleWeek(card, vd::WeekTableName(week));
  for (int slot = 0; !games.Eof() && slot < vd::ScheduleTieBreakerRecord; ++slot, games.MoveNext()) {
    const vd::ScheduleGame game = vd::GridGameOf(games);
    Expect(!game.Visitor.empty() || game.Home.empty(), "a game without a visitor has no home team");
  }
}

void ReadCard(Database& card) {
  vd::CheckScheduleCard(card, vd::WeekTableName(1));
  const std::optional<int> weeks = vd::ScheduleCardWeeks(card);
  Expect(!weeks || (*weeks >= 1 && *weeks <= vd::MaxSeasonWeeks), "a card that passes the checks has 1 to 17 weeks");
  for (int week = 1; week <= weeks.value_or(1); ++week) ReadWeek(card, week);
  vd::CopyScheduleTeams(card, Season());
  const std::string teams(vd::TeamsTable);
  Expect(RecordsOf(Season(), teams) == RecordsOf(card, teams), "the season gets every team row of the card");
  vd::TeamAliases::Read(Season(), true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = vd::fuzz::WriteScratchFile("Schedule.crd", vd::fuzz::Bytes(data, size));
  try {
    Database card = DBEngine::OpenDatabase(path, true, false);
    ReadCard(card);
  } catch (const vb::VbError&) {  // a card the season refuses, as it refuses it
  }
  return 0;
}
