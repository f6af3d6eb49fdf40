#pragma once
// One run of a season command (New, Open or Save As), as RunSeasonCommand carries it out: the choice of the
// command, the season left, the chosen season opened, and the way back to the season left after a failure.
// store/season_commands.cpp holds the start and the three commands, season_command_opening.cpp the opening of
// the chosen season, season_command_failure.cpp the failure path.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "store/season_db_previous_players.h"

namespace vb::dao {
class Database;
}

namespace vd {

class FrmNew;
class NewSeasonFile;

namespace seasoncommand {

enum class Command { New, Open, SaveAs };

// CreateSeasonDatabase has told the user why it failed.
struct CreateFailure {};

class SeasonCommand {
public:
  explicit SeasonCommand(
      WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w);
  void Run();

private:
  // --- The commands (season_commands.cpp). Each returns on a refused name or a No, leaving ChkPopUp at 2.
  void New();
  void NewAfterListCheck();
  void Open();
  void OpenListed();
  void SaveAs();
  // The season list's entry that names the chosen season (trimmed, ignoring case).
  std::optional<std::string> ListedEntry() const;
  bool IsDefaultSeason() const;
  bool AskOverMain(const std::string& question, int buttons);
  void Decline();
  // Runs the steps from the season left on; any failure takes the failure path.
  void Guarded(const std::function<void()>& steps);
  // False when the user cancelled the save question.
  bool LeaveSeason(const std::string& seasonName);
  void SaveWeekLeft();
  void BusyOverMain();
  void CopyShownSeason(vb::dao::Database& season);

  // --- The chosen season opened (season_command_opening.cpp): `made`, the new file a New still holds under its
  // work name, or the file opened now.
  void OpenChosen(std::unique_ptr<NewSeasonFile> made = nullptr);
  void OfferLeftPlayers(vb::dao::Database& made);
  void StartWeekOneWithGridPlayers(vb::dao::Database& made);
  void ScheduleStep();
  void OfferSampleCard();
  // The first steps of the finishing, which are all that choosing the shown season runs.
  void FinishFirstSteps();
  void Finish();

  // --- The failure path (season_command_failure.cpp).
  void Failure(int number, bool createFailed);
  void ReopenLeftSeason();
  void ReloadLeftWeek();
  void EndWithoutSeason(int number);

  WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w_;
  FrmNew& dialog_;
  // The chosen season's file, as it lies in the program folder when it is there, and the season's name from it.
  const std::string chosenFile_;
  const std::string chosen_;
  std::string leftFile_;
  // The week list as the command found it, for reloading the season left's week.
  int leftWeeks_ = 0;
  int leftWeekIndex_ = 0;
  Command command_ = Command::Open;
  std::string scheduleSource_;
  // The season left's players, read before it closes, for a New that carries them over.
  std::vector<CarriedPlayer> leftPlayers_;
  bool loadBegun_ = false;
};

}  // namespace seasoncommand
}  // namespace vd
