#include "app/startup.h"

#include "app/settings/file_passwords.h"
#include "app/window/long_operation.h"
#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/window/totals_list_fill.h"
#include "app/settings/settings.h"
#include "app/splash_window.h"
#include "app/window/season_name_rule.h"
#include "app/startup_messages.h"
#include "app/window/window_helpers.h"
#include "output/viewer/viewer_programs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/forms/services.h"
#include "platform/registry/settings.h"
#include "platform/text/file_bytes.h"
#include "platform/text/strings.h"
#include "platform/text/search.h"
#include "store/registration.h"
#include "store/season_close.h"
#include "store/season_db.h"
#include "store/season_file_care.h"
#include "store/season_files.h"
#include "store/season_players.h"
#include "store/store_messages.h"
#include "store/week_store.h"
#include "store/week_fields.h"

namespace vd {
namespace {

// An error of the window's own set-up, not of the season file: it is told as it is and starts no recovery.
class SetUpFailure : public vb::VbError {
public:
  explicit SetUpFailure(const vb::VbError& e) : vb::VbError(e.Number, e.Description) {}
};

template <class Step>
void SetUpStep(Step step) {
  try {
    step();
  } catch (const vb::dao::DaoError&) {
    throw;
  } catch (const vb::SettingsFileError&) {
    throw;
  } catch (const vb::VbError& e) {
    throw SetUpFailure(e);
  }
}

constexpr int AnySeasonFile = vb::vbHidden | vb::vbSystem;

// The first season file of the program folder, hidden files included; "" when none.
std::string FirstSeasonFile() {
  std::vector<std::string> names =
      vb::ListFiles(vb::ProgramFolder(), std::string("*") + SeasonExtension, AnySeasonFile);
  return names.empty() ? "" : names.front();
}

// The file as the folder lists it, hidden files included; "" when none.
std::string Listed(const std::string& fileName) { return ProgramFolderFileNamed(fileName, AnySeasonFile); }

bool HasAnyOf(const std::string& name, const char* characters) {
  return name.find_first_of(characters) != std::string::npos;
}

}  // namespace

bool HasRefusedCharacter(const std::string& name) { return HasAnyOf(name, RefusedNameCharacters); }

template <class Step>
SeasonStartUp::Next SeasonStartUp::Guarded(Step step) {
  try {
    return step();
  } catch (const SetUpFailure&) {
    CloseSeasonIgnoringFailure(w_);  // the splash window tells it with nothing held open
    throw;
  } catch (const vb::SettingsFileError&) {  // the settings' failure says nothing about the season file
    CloseSeasonIgnoringFailure(w_);
    throw;
  } catch (const vb::VbError& e) {
    return Recover(e);
  }
}

void SeasonStartUp::Run() {
  restoreAttempts_ = 0;
  Next next = Guarded([this] { return ChooseSeasonFile(); });
  while (next == Next::OpenSeason || next == Next::CheckSeason) {
    const bool alreadyOpen = next == Next::CheckSeason;
    next = Guarded([this, alreadyOpen] { return OpenAndShow(alreadyOpen); });
  }
  if (next == Next::End) {
    w_.EndProgram();
    return;
  }
  FinishAfterShow();
}

// The last season when its file is there, else the first season file, else a new season.
SeasonStartUp::Next SeasonStartUp::ChooseSeasonFile() {
  const std::string last = vb::Trim(ReadSetting(Setting::Last));
  if (!last.empty()) {
    name_ = NormalisedLast(last);
    if (!HasRefusedCharacter(name_)) {
      WriteSetting(Setting::Last, name_);
      if (std::string listed = Listed(name_); !listed.empty()) {
        // A recovery then replaces this very file, not one beside it in the letter case of the setting.
        name_ = listed;
        WriteSetting(Setting::Last, name_);
        vb::SetAttr(ProgramFile(name_), vb::vbArchive);
        if (!HasAnyOf(name_, "![]'{}")) return Next::OpenSeason;
        HideSplash();
        vb::MsgBox(RefusedNameText(name_), vb::vbExclamation, ProductTitle);
        return Next::End;
      }
    }
  }
  name_ = FirstSeasonFile();
  if (name_.empty()) {
    if (!w_.season().CreateSeasonDatabase()) return Next::End;
    name_ = w_.SeasonFileArg;
  }
  if (HasRefusedCharacter(name_)) {
    HideSplash();
    vb::MsgBox(RefusedNameText(name_), vb::vbExclamation, ProductTitle);
    return Next::End;
  }
  return Next::OpenSeason;
}

SeasonStartUp::Next SeasonStartUp::OpenAndShow(bool alreadyOpen) {
  if (!alreadyOpen) {
    ShowViewerItems(w_);
    w_.SeasonFileArg = name_;
    TakeAsFound();
    w_.fileCare().UnlockDataFile();
    OpenSeasonFile();
  }
  CheckStructure();
  if (std::string listed = Listed(name_); !listed.empty()) name_ = listed;
  WriteSetting(Setting::Last, name_);
  w_.SetCaption(ProductTitle);
  w_.SetShownSeasonFile(name_);
  SetUpStep([this] {
    w_.SetUpWindow();
    w_.SetUpWeekGrid();
    w_.LoadSettings();
  });
  FillWeekList();
  SelectRememberedWeek();
  SetEveryPlayerOff(*w_.SeasonDb);
  SetUpStep([this] { w_.MeasureWeekScoreTemplate(); });
  w_.store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  WriteSetting(Setting::Week, w_.CmbWeek.Text());
  TotalsListKindValue kind = TotalsListKindValue::CurrentWeekTotals;
  w_.totals().FillTotalsList(kind);
  w_.ShownWeek = w_.CmbWeek.Text();
  w_.SetTotalsListKind(WeekTotalsCaption(w_.CmbWeek.Text()));
  w_.LblTitle.SetCaption(vb::UCase(ProductTitle));
  w_.LblFrm(1).SetCaption(CancelNotice);
  ShowWindow();
  w_.SetUpAfterShow();
  asFound_.reset();
  return Next::Shown;
}

// An unreadable file keeps no content: the recovery then copies it as it lies.
void SeasonStartUp::TakeAsFound() {
  asFoundPath_ = ProgramFile(name_);
  try {
    asFound_ = vb::ReadBinaryFile(asFoundPath_);
  } catch (const std::exception&) {
    asFound_.reset();
  }
}

void SeasonStartUp::OpenSeasonFile() {
  w_.SeasonDb = std::make_unique<vb::dao::Database>(
      vb::dao::DBEngine::OpenDatabase(ProgramFile(name_), true, false, ";pwd=" + SeasonPassword()));
}

// A season file is one whose first week table has the game fields; anything else counts as damaged.
void SeasonStartUp::CheckStructure() {
  w_.ShownWeek = WeekTableName(1);
  RequireGameFields(*w_.SeasonDb, WeekTableName(1));
}

// A Registration without a record leaves the list as it was.
void SeasonStartUp::FillWeekList() {
  const std::optional<int> weeks = RegisteredWeeks(*w_.SeasonDb);
  if (!weeks) return;
  w_.CmbWeek.Clear();
  for (int week = 1; week <= *weeks; ++week) w_.CmbWeek.AddItem(WeekListText(week));
}

// The week list's handler, seeing a hidden window, only takes the selection as the shown week and forgets the
// changes; that is done here as well, so the load below never depends on how the handler is wired.
void SeasonStartUp::SelectRememberedWeek() {
  vb::ComboBox& weeks = w_.CmbWeek;
  if (weeks.ListCount() == 0) return;
  const std::string remembered = vb::RTrim(ReadSetting(Setting::Week));
  int index = 0;
  for (int i = 0; !remembered.empty() && i < weeks.ListCount(); ++i) {
    if (vb::SameText(weeks.List(i), remembered)) {
      index = i;
      break;
    }
  }
  weeks.SetListIndex(index);
  w_.ShownWeek = weeks.Text();
  w_.SetWeekDirty(0);
  w_.SetUndoItemsShown(false);
}

void SeasonStartUp::ShowWindow() {
  UnloadSplash();
  vb::Screen.SetMousePointer(vb::vbDefault);
  w_.Show();
  vb::Pause(0.1);
}

// The season's folders and schedule file: failures here stop nothing. The display font is the program's own,
// loaded at its start; nothing is written into the desktop's fonts folder.
void SeasonStartUp::FinishAfterShow() {
  w_.fileCare().MakeSeasonFolders();
  try {
    const std::string seasonCard = SeasonScheduleCard(w_.ShownSeason());
    if (!FileThere(seasonCard) && FileThere(MasterScheduleCard())) CopyAsArchive(MasterScheduleCard(), seasonCard);
  } catch (const vb::VbError&) {
    // the season is shown already; a card it lacks stops nothing
  }
}

}  // namespace vd
