// A season command's failure path: the message by the error's number, then the season left shown again from its
// file, or the program's end when not even that opens.
#include <algorithm>

#include "app/settings/file_passwords.h"
#include "app/window/mailbox_words.h"
#include "app/window/product_title.h"
#include "app/settings/settings.h"
#include "app/window/totals_list_fill.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "store/season_close.h"
#include "store/season_command_messages.h"
#include "store/season_command_steps.h"
#include "app/settings/season_names.h"
#include "store/season_paths.h"
#include "store/week_list.h"
#include "store/week_store.h"

namespace vd::seasoncommand {

namespace {

using namespace vb::dao;

bool FileInUse(int number) {
  return number == err::FileInUse || number == err::OpenedExclusively || number == err::PathFileAccess;
}

}  // namespace

void SeasonCommand::Failure(int number, bool createFailed) {
  CloseSeasonIgnoringFailure(w_);
  w_.RunState = Idle;
  const bool nameRefused = createFailed || number == err::PermissionDenied;
  if (nameRefused) vb::MsgBox(NameNotUsableText(chosen_, number), vb::vbExclamation, RefusedSeasonNameTitle);
  w_.ZOrder(0);
  w_.FlexGrid.SetRedraw(true);
  vb::Screen.SetMousePointer(vb::vbDefault);
  if (!nameRefused) {
    const std::string text =
        FileInUse(number) ? SeasonFileInUseText(chosen_, number) : SeasonFileErrorText(chosen_, number);
    vb::MsgBox(text, vb::vbExclamation, ProductTitle);
  }
  ReopenLeftSeason();
}

// Last names the season left before it opens, so that a program ended below starts with it again.
void SeasonCommand::ReopenLeftSeason() {
  try {
    SetRequestWord(w_, "");
    WriteSetting(Setting::Last, leftFile_);
    w_.SeasonDb = std::make_unique<Database>(
        DBEngine::OpenDatabase(ProgramFile(leftFile_), true, false, ";pwd=" + SeasonPassword()));
    w_.SetShownSeasonFile(leftFile_);
    if (loadBegun_) ReloadLeftWeek();
    RefillTotalsForShownWeek(w_);
  } catch (const vb::VbError& e) {
    return EndWithoutSeason(e.Number);
  } catch (const std::exception&) {
    return EndWithoutSeason(err::PathFileAccess);
  }
  vb::Pause(0.1);
  w_.SetEnabled(true);
  w_.ShownWeek = w_.CmbWeek.Text();
  w_.ChkPopUp.SetValue(0);
}

// The grid may hold part of the chosen season's week: the season left's week comes back as stored, so nothing of
// the other season can be saved into it.
void SeasonCommand::ReloadLeftWeek() {
  RebuildWeekList(w_, leftWeeks_);
  SelectWeekQuietly(w_, std::max(leftWeekIndex_, 0));
  w_.store().SaveLoadWeek(SaveLoadMode::LoadOpenedSeason);
  w_.SetWeekDirty(0);
  w_.SetUndoItemsShown(false);
}

void SeasonCommand::EndWithoutSeason(int number) {
  CloseSeasonIgnoringFailure(w_);
  vb::Screen.SetMousePointer(vb::vbDefault);
  vb::MsgBox(SeasonLeftLostText(SeasonNameOf(leftFile_), number), vb::vbExclamation, ProductTitle);
  w_.ChkPopUp.SetValue(0);
  w_.EndProgram();
}

}  // namespace vd::seasoncommand
