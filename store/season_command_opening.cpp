// A season command's chosen season opened: the players of the season left offered to a new one, the finishing,
// and the schedule file the season starts with.
#include "app/settings/file_passwords.h"
#include "app/window/product_title.h"
#include "app/window/season_dialog.h"
#include "app/settings/settings.h"
#include "app/window/totals_list_fill.h"
#include "platform/dao/dao.h"
#include "platform/files/attributes.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "store/season_command_messages.h"
#include "store/season_command_steps.h"
#include "store/season_db.h"
#include "store/season_db_previous_players.h"
#include "store/season_file_care.h"
#include "store/season_files.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"
#include "store/week_list.h"
#include "store/week_store.h"

namespace vd::seasoncommand {

using namespace vb::dao;

// A new season takes its name only once its players are in it, so that no season stands with some of them.
void SeasonCommand::OpenChosen(std::unique_ptr<NewSeasonFile> made) {
  std::unique_ptr<Database> placed;
  if (made) {
    if (w_.RunState == CarryPlayers) OfferLeftPlayers(made->Db());
    placed = made->PutInPlace();
  }
  w_.SeasonFileArg = chosenFile_;
  vb::SetAttr(ProgramFile(chosenFile_), vb::vbArchive);
  w_.fileCare().UnlockDataFile();
  w_.SeasonDb = placed ? std::move(placed)
                       : std::make_unique<Database>(DBEngine::OpenDatabase(ProgramFile(chosenFile_), true, false,
                                                                           ";pwd=" + SeasonPassword()));
  WriteSetting(Setting::Last, chosenFile_);
  if (dialog_.Caption() == OpenSeasonCaption) {
    loadBegun_ = true;
    w_.store().SaveLoadWeek(SaveLoadMode::LoadOpenedSeason);
  }
  w_.SetShownSeasonFile(chosenFile_);
  RefillTotalsForShownWeek(w_);
  Finish();
}

// ShownSeason still names the season left. The players come in one transaction, all of them or, after a failure,
// none.
void SeasonCommand::OfferLeftPlayers(Database& made) {
  w_.RunState = Idle;
  SelectWeekQuietly(w_, 0);
  const std::string leftFile = w_.ShownSeasonFile();
  if (!FileThere(ProgramFile(leftFile))) return;
  vb::Screen.SetMousePointer(vb::vbDefault);
  const int answer = vb::MsgBox(CarryPlayersQuestion(), vb::vbInformation + vb::vbYesNo, ProductTitle);
  vb::Screen.SetMousePointer(vb::vbHourglass);
  if (answer != vb::vbYes) return;
  w_.PreviousSeasonFile = leftFile;
  w_.SeasonFileArg = chosenFile_;
  try {
    SeasonTransaction carry(made);
    CopyCarriedPlayers(made, leftPlayers_);
    StartWeekOneWithGridPlayers(made);
    carry.Commit();
  } catch (const vb::VbError&) {  // the new season starts without players
  }
}

// Week 1 starts with the players of the week shown, in its column order; the others wait, not current.
void SeasonCommand::StartWeekOneWithGridPlayers(Database& made) {
  made.Execute("UPDATE WeekTotals SET Current = 'Off' WHERE Current <> '';");
  Recordset totals = made.OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
  std::vector<std::string> players;
  const vb::FlexGrid& g = w_.FlexGrid;
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c) {
    const std::string player = g.TextMatrix(HeaderRow, c);
    totals.FindFirst(std::string(PlayerField) + " = ?", {player});
    if (player.empty() || totals.NoMatch()) continue;
    totals.Edit();
    totals.Fields(CurrentField).SetValue(CurrentOn);
    totals.Fields(WeekTeamsColumn(1)).SetValue(0);
    totals.Fields(WeekPointsColumn(1)).SetValue(0);
    totals.Update();
    players.push_back(player);
  }
  TableDef week1 = made.TableDefs()[WeekTableName(1)];
  AppendPlayerFields(week1, players);
  week1.Fields().Refresh();
}

void SeasonCommand::FinishFirstSteps() {
  vb::Screen.SetMousePointer(vb::vbDefault);
  w_.FlexGrid.SetRedraw(true);
  vb::Pause(0.1);
  w_.ShownWeek = w_.CmbWeek.Text();
  w_.SetEnabled(true);
  w_.ChkPopUp.SetValue(0);
  w_.fileCare().MakeSeasonFolders();
}

void SeasonCommand::Finish() {
  FinishFirstSteps();
  try {
    ScheduleStep();
  } catch (const std::exception&) {  // the season asks for its schedule file when its games are set
  }
  w_.SetWeekDirty(0);
  w_.SetUndoItemsShown(false);
}

void SeasonCommand::ScheduleStep() {
  const std::string card = SeasonScheduleCard(chosen_);
  const std::string sourceCard = scheduleSource_.empty() ? "" : SeasonScheduleCard(scheduleSource_);
  const bool sourceHasCard = !sourceCard.empty() && FileThere(sourceCard);
  if (command_ == Command::SaveAs) {
    if (sourceHasCard) CopyAsArchive(sourceCard, card);
    return;
  }
  if (command_ != Command::New || FileThere(card)) return;
  if (sourceHasCard) {
    dialog_.Hide();
    if (vb::MsgBox(PreviousCardQuestion(), vb::vbInformation + vb::vbYesNo, ProductTitle) == vb::vbYes)
      CopyAsArchive(sourceCard, card);
    return;
  }
  if (FileThere(MasterScheduleCard())) return CopyAsArchive(MasterScheduleCard(), card);
  OfferSampleCard();
}

// No schedule file anywhere: the sample is offered.
void SeasonCommand::OfferSampleCard() {
  dialog_.Hide();
  if (vb::MsgBox(NoSeasonCardQuestion(), vb::vbQuestion + vb::vbYesNo, ProductTitle) != vb::vbYes) return;
  w_.SeasonFileArg = chosenFile_;
  w_.season().CreateSampleScheduleCard();
  w_.OptSelect(SetGamesOption).SetValue(false);
}

}  // namespace vd::seasoncommand
