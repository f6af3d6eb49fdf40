// The start of a season command and the commands New, Open and Save As up to the opening of the chosen season.
#include "store/season_commands.h"

#include "app/settings/file_passwords.h"
#include "app/window/option_checks.h"
#include "app/window/product_title.h"
#include "app/window/save_prompts.h"
#include "app/window/season_dialog.h"
#include "platform/dao/dao.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/column_order.h"
#include "store/file_swap.h"
#include "store/season_close.h"
#include "store/season_command_messages.h"
#include "store/season_command_steps.h"
#include "store/season_db.h"
#include "store/season_db_previous_players.h"
#include "store/season_file_care.h"
#include "store/season_files.h"
#include "app/settings/season_names.h"
#include "store/week_store.h"

namespace vd {

namespace seasoncommand {

namespace {

// The season list compares names ignoring case but the file system does not: a season there under another letter
// case, or with its extension in capitals, is that season, and its file is the one the name means.
std::string SeasonFileMeant(const std::string& typed) {
  const std::string file = ProgramFolderFileNamed(typed + SeasonExtension);
  return file.empty() ? typed + SeasonExtension : file;
}

}  // namespace

SeasonCommand::SeasonCommand(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w)
    : w_(w),
      dialog_(w.SeasonDialog()),
      chosenFile_(SeasonFileMeant(dialog_.ChosenName())),
      chosen_(SeasonNameOf(chosenFile_)) {}

// Both names are spelt as their files are, so two seasons whose names differ only in case stay two.
void SeasonCommand::Run() {
  if (chosen_ == vb::Trim(w_.PreviousSeasonName)) return FinishFirstSteps();
  leftFile_ = w_.ShownSeasonFile();
  leftWeeks_ = w_.CmbWeek.ListCount();
  leftWeekIndex_ = w_.CmbWeek.ListIndex();
  w_.SetEnabled(false);
  const std::string& caption = dialog_.Caption();
  if (caption == NewSeasonCaption) New();
  else if (caption == OpenSeasonCaption) Open();
  else if (caption == SaveSeasonAsCaption) SaveAs();
}

std::optional<std::string> SeasonCommand::ListedEntry() const {
  for (int i = 0; i < dialog_.List1.ListCount(); ++i) {
    const std::string entry = dialog_.List1.List(i);
    if (vb::SameText(vb::Trim(entry), chosen_)) return entry;
  }
  return std::nullopt;
}

bool SeasonCommand::IsDefaultSeason() const { return vb::SameText(chosen_, DefaultSeasonName()); }

bool SeasonCommand::AskOverMain(const std::string& question, int buttons) {
  w_.ZOrder(0);
  return vb::MsgBox(question, buttons, ProductTitle) == vb::vbYes;
}

// ChkPopUp stays 2: the dialog stays open for another name.
void SeasonCommand::Decline() { dialog_.ZOrder(0); }

void SeasonCommand::New() {
  if (const std::optional<std::string> entry = ListedEntry()) {
    if (!AskOverMain(SeasonExistsQuestion(*entry, "open"), vb::vbQuestion + vb::vbYesNo)) return Decline();
    return OpenListed();
  }
  NewAfterListCheck();
}

void SeasonCommand::NewAfterListCheck() {
  if (IsDefaultSeason()) {
    vb::MsgBox(NotASeasonNameText(chosen_), vb::vbExclamation, ProductTitle);
    return;
  }
  Guarded([this] {
    command_ = Command::New;
    if (!LeaveSeason(w_.PreviousSeasonName)) return;
    scheduleSource_ = w_.ShownSeason();
    BusyOverMain();
    w_.SeasonFileArg = chosenFile_;
    leftPlayers_ = w_.SeasonDb ? PlayersToCarry(*w_.SeasonDb) : std::vector<CarriedPlayer>{};
    w_.RunState = leftPlayers_.empty() ? Idle : CarryPlayers;
    CloseSeasonThrowingFailure(w_);
    w_.fileCare().CompactAndBackUpSeason();
    std::unique_ptr<NewSeasonFile> made;
    if (!w_.season().CreateSeasonDatabase(&made)) throw CreateFailure{};
    dialog_.SetCaption(OpenSeasonCaption);
    OpenChosen(std::move(made));
  });
}

void SeasonCommand::Open() {
  if (!ListedEntry()) {
    if (IsDefaultSeason()) {
      vb::MsgBox(SeasonMissingText(chosen_), vb::vbExclamation, ProductTitle);
      return;
    }
    if (!AskOverMain(CreateMissingSeasonQuestion(dialog_.TxtFile.Text()), vb::vbQuestion + vb::vbYesNo))
      return Decline();
    return NewAfterListCheck();
  }
  OpenListed();
}

void SeasonCommand::OpenListed() {
  Guarded([this] {
    command_ = Command::Open;
    if (!LeaveSeason(w_.PreviousSeasonName)) return;
    scheduleSource_.clear();
    dialog_.SetCaption(OpenSeasonCaption);
    BusyOverMain();
    CloseSeasonThrowingFailure(w_);
    w_.fileCare().CompactAndBackUpSeason();
    OpenChosen();
  });
}

// A season file is replaced only when the organiser agreed, listed or not.
void SeasonCommand::SaveAs() {
  const std::optional<std::string> entry = ListedEntry();
  if (entry || FileThere(ProgramFile(chosenFile_))) {
    const std::string question = SeasonExistsQuestion(entry.value_or(" " + chosen_), "replace");
    if (!AskOverMain(question, vb::vbQuestion + vb::vbYesNo + vb::vbDefaultButton2)) return Decline();
  } else if (IsDefaultSeason()) {
    vb::MsgBox(NotASaveNameText(chosen_), vb::vbExclamation, ProductTitle);
    return;
  }
  Guarded([this] {
    command_ = Command::SaveAs;
    scheduleSource_ = w_.ShownSeason();
    if (!LeaveSeason(w_.ShownSeason())) return;
    BusyOverMain();
    CloseSeasonThrowingFailure(w_);
    // Opened once for both compactions, the copy's and the backup's: its key is derived once.
    vb::dao::Database season = vb::dao::DBEngine::OpenDatabase(ProgramFile(w_.ShownSeasonFile()), true, false,
                                                                ";pwd=" + SeasonPassword());
    CopyShownSeason(season);
    w_.fileCare().CompactAndBackUpSeason(season);
    OpenChosen();
  });
}

// The copy is the shown season compacted; a season it replaces goes only once the copy is whole.
void SeasonCommand::CopyShownSeason(vb::dao::Database& season) {
  const std::string target = ProgramFile(chosenFile_);
  ReplaceThrough(target, [&season](const std::string& copy) { season.CompactCopy(copy); });
}

void SeasonCommand::Guarded(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const CreateFailure&) {
    Failure(0, true);
  } catch (const vb::VbError& e) {
    Failure(e.Number, false);
  } catch (const std::exception&) {
    Failure(vb::dao::err::PathFileAccess, false);
  }
}

bool SeasonCommand::LeaveSeason(const std::string& seasonName) {
  bool saved = false;
  if (w_.WeekDirty()) {
    w_.ZOrder(0);
    switch (SeasonSaveChangesPrompt(w_, seasonName)) {
      case SaveChoice::Cancel:
        w_.ChkPopUp.SetValue(0);
        return false;
      case SaveChoice::Save:
        SaveWeekLeft();
        saved = true;
        break;
      default:
        break;
    }
  }
  if (saved || !OptionChecked(w_, OptionBox::SavePosition)) return true;
  try {
    StoreColumnOrder(w_, WeekTableOfListText(w_.CmbWeek.Text()));
  } catch (const vb::VbError&) {  // the order is a convenience; the command goes on without it
  }
  return true;
}

void SeasonCommand::SaveWeekLeft() {
  w_.SetSavingOnLeave(true);
  try {
    w_.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  } catch (...) {
    w_.SetSavingOnLeave(false);
    throw;
  }
  w_.SetSavingOnLeave(false);
  vb::Pause(0.1);
}

void SeasonCommand::BusyOverMain() {
  vb::Screen.SetMousePointer(vb::vbHourglass);
  w_.ZOrder(0);
  vb::Pause(0.1);
}

}  // namespace seasoncommand

void RunSeasonCommand(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  seasoncommand::SeasonCommand(w).Run();
}

}  // namespace vd
