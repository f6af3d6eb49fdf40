#pragma once
// The season database: its schema, the creation of a season file, new weeks, week table rebuilds, and the schedule
// file that gives each week its games and the season its teams.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "store/new_season_file.h"
#include "store/schedule_card.h"
#include "store/schedule_sample.h"
#include "app/settings/season_names.h"
#include "store/season_paths.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/week_table_rebuild.h"

namespace vb::dao {
class Database;
class Recordset;
}  // namespace vb::dao

namespace vd {

// ApplyScheduleCard modes.
enum class ScheduleCardMode { SetWeekGamesMode = 0, CopyPreviousPlayersMode = 1 };

// The main window's season database procedures; the main window owns one and hands it its state.
class SeasonStore {
public:
  explicit SeasonStore(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w) : w_(w) {}

  // A new season file in the program folder with week 1, closed again. Shown main window: named by SeasonFileArg,
  // never replacing a file. Hidden (start-up): named from the setting Last or the default season, replacing a
  // file of that name, and left in SeasonFileArg. False after a failure and its message.
  // Given `unplaced`, the new file is handed over there still open under its work name, keyed once, for the caller
  // to fill and put in place.
  bool CreateSeasonDatabase(std::unique_ptr<NewSeasonFile>* unplaced = nullptr);
  // The file the start-up form of CreateSeasonDatabase makes, replacing one of that name: the setting Last or the
  // default season, with the season extension; the default season when Last names a path.
  std::string StartUpSeasonFile() const;
  // Adds WeeksToAdd weeks behind the last week table of SeasonDb, with their WeekTotals columns
  // (store/season_db_weeks.h).
  void AddSeasonWeeks();
  void RebuildWeekTable(const std::string& table, RebuildFields fields = RebuildFields::KeepAll);

  void ApplyScheduleCard(ScheduleCardMode Mode);
  // The selected week's games from the season's schedule file into the grid; the card's weeks and teams into
  // the season (store/season_db_schedule.h).
  void SetWeekGames();
  // The previous season's players into the new season's WeekTotals (store/season_db_previous_players.h).
  void CopyPreviousPlayers();
  // The sample card for the season named by SeasonFileArg (store/season_db_sample_card.h).
  void CreateSampleScheduleCard();

  // Wired by the start-up: a failed start-up creation removes the splash window and ends the program.
  std::function<void()> UnloadSplash;
  std::function<void()> EndProgram;

private:
  vb::dao::Database CreateSeasonFile(const std::string& path, bool startUp);
  std::unique_ptr<NewSeasonFile> MakeSeasonFile(const std::string& path, bool startUp);
  WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w_;
};

}  // namespace vd
