// The start-up's recovery from a season file that cannot be used: a damaged file is replaced by its season's backup
// copy or by a new season, and a second failure asks once; any other failure (the file in use, one the program cannot
// read or may not write, a full or failing disk) ends the program and leaves the file alone.
// Nothing is deleted on the way: a file about to be replaced is first kept aside, and the user is told where.

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/settings/settings.h"
#include "app/window/window_helpers.h"
#include "app/season_failure.h"
#include "app/startup.h"
#include "app/startup_messages.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/forms/services.h"
#include "platform/registry/settings.h"
#include "platform/text/path_text.h"
#include "platform/text/strings.h"
#include "store/season_close.h"
#include "store/season_db.h"
#include "store/season_file_care.h"
#include "store/file_swap.h"
#include "store/season_files.h"
#include "store/season_layout.h"
#include "store/store_messages.h"

namespace vd {
namespace {

constexpr const char* GoodBackup = "Good";

std::string DefaultSeasonFile() { return WithSeasonExtension(DefaultSeasonName()); }
std::string StoredLast() { return vb::Trim(ReadSetting(Setting::Last)); }

std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Where the backup goes: the season the setting names, or the default season; never a name that leaves the
// program folder.
std::string RestoreTarget() {
  const std::string last = StoredLast();
  if (last.empty() || HasRefusedCharacter(NormalisedLast(last))) return DefaultSeasonFile();
  return NormalisedLast(last);
}

bool AnswersYes(const std::string& question) {
  return vb::MsgBox(question, vb::vbExclamation + vb::vbYesNo, ProductTitle) == vb::vbYes;
}

}  // namespace

// The failed season is let go before any message: while a box waits, nothing is held open that a shut-down's signal
// would have to wait for.
SeasonStartUp::Next SeasonStartUp::Recover(const vb::VbError& failure) {
  const int number = failure.Number;
  CloseSeasonIgnoringFailure(w_);
  if (defaultSeasonMade_) return GiveUp(number);
  failedPath_ = ProgramFile(name_);
  // Whatever Last says: replacing a file that another process has open would leave it writing to a lost file, and
  // one that the program cannot read or may not write is most likely a healthy season.
  switch (JudgeSeasonFailure(failure)) {
    case SeasonFailure::Damaged: break;
    case SeasonFailure::InUse: return EndUntouched(NotAvailableText(name_));
    case SeasonFailure::Unreadable: return EndUntouched(NotReadableText(failedPath_, failure.Description, number));
    case SeasonFailure::Unwritable: return EndUntouched(NotWritableText(failedPath_, failure.Description, number));
    case SeasonFailure::Other: return EndUntouched(NotUsableText(failedPath_, failure.Description, number));
  }
  if (restoreAttempts_ >= 1) {
    if (!AnswersYes(DamagedAfterRestoreQuestion(number, name_, DefaultSeasonFile()))) return Next::End;
    ShowSplash();
    return NewDefaultSeason();
  }
  return Restore(number);
}

SeasonStartUp::Next SeasonStartUp::Restore(int number) {
  const std::string target = ProgramFile(RestoreTarget());
  const bool backup = UsableBackupFor(target, number);
  if (number == vb::dao::err::NotValidPassword && !backup) {
    HideSplash();
    name_ = DefaultSeasonFile();
    if (!AnswersYes(DamagedNoBackupQuestion(number, name_))) return Next::End;
    return NewDefaultSeason();
  }
  ++restoreAttempts_;
  CloseSeasonIgnoringFailure(w_);
  if (backup) {
    vb::SetAttr(BackupFile(), vb::vbHidden | vb::vbArchive);
    if (!StoredLast().empty()) WriteSetting(Setting::Last, FileNameOf(target));
    const std::string kept = KeepBeforeReplacing(target);
    ReplaceWithCopy(BackupFile(), target);
    name_ = FileNameOf(target);
    TellReplaced(target, kept, true);
  } else {
    const std::string replaced = ProgramFile(w_.season().StartUpSeasonFile());
    const std::string kept = KeepBeforeReplacing(replaced);
    if (!w_.season().CreateSeasonDatabase()) return Next::End;
    name_ = w_.SeasonFileArg;
    TellReplaced(replaced, kept, false);
  }
  return Next::OpenSeason;
}

// The backup counts only when it is there and is a copy of this very season; after a wrong password it must also
// open with the season password.
bool SeasonStartUp::UsableBackupFor(const std::string& target, int number) {
  if (!FileThere(BackupFile()) || !w_.fileCare().BackupBelongsTo(target)) return false;
  if (number != vb::dao::err::NotValidPassword) return true;
  w_.BackupCheck = vb::DriveRoot();
  w_.SeasonFileArg = BackupFileName;
  w_.fileCare().UnlockAndTestBackup();
  return w_.BackupCheck == GoodBackup;
}

SeasonStartUp::Next SeasonStartUp::NewDefaultSeason() {
  WriteSetting(Setting::Last, "");
  DeleteSetting(Setting::Last);
  w_.ShownWeek = StartErrorWeek;
  CloseSeasonIgnoringFailure(w_);
  defaultSeasonMade_ = true;
  const std::string replaced = ProgramFile(DefaultSeasonFile());
  const std::string kept = KeepBeforeReplacing(replaced);
  if (!w_.season().CreateSeasonDatabase()) return Next::End;
  name_ = w_.SeasonFileArg;
  TellReplaced(replaced, kept, false);
  try {
    OpenSeasonFile();
  } catch (const vb::VbError& e) {
    return GiveUp(e.Number);
  }
  return Next::CheckSeason;
}

SeasonStartUp::Next SeasonStartUp::EndUntouched(const std::string& text) {
  UnloadSplash();
  vb::MsgBox(text, vb::vbExclamation, ProductTitle);
  return Next::End;
}

// A new season that fails as well: the start-up stops asking.
SeasonStartUp::Next SeasonStartUp::GiveUp(int number) {
  UnloadSplash();
  vb::Screen.SetMousePointer(vb::vbDefault);
  vb::MsgBox(LoadingErrorText(number), vb::vbExclamation, ProductTitle);
  return Next::End;
}

// Only the file that failed is kept as damaged: another one (the default season's, when the failed file was not
// it) is replaced only for its name.
std::string SeasonStartUp::KeepBeforeReplacing(const std::string& path) {
  if (path != failedPath_) return w_.fileCare().KeepReplacedSeasonFile(path);
  return w_.fileCare().KeepDamagedSeasonFile(path, path == asFoundPath_ ? asFound_ : std::nullopt);
}

void SeasonStartUp::TellReplaced(const std::string& path, const std::string& keptAs, bool restored) {
  if (keptAs.empty()) return;
  const std::string failed = FileNameOf(failedPath_), replaced = FileNameOf(path);
  const std::string kept = path == failedPath_ ? KeptDamagedFileText(keptAs) : KeptReplacedFileText(replaced, keptAs);
  vb::MsgBox(SeasonReplacedText(failed, replaced, restored) + "\n\n" + kept, vb::vbInformation, ProductTitle);
}

void SeasonStartUp::HideSplash() {
  if (w_.SplashWindow) w_.SplashWindow->Hide();
}

void SeasonStartUp::UnloadSplash() {
  vd::UnloadSplash(w_.SplashWindow);
}

// Only a splash still loaded comes back: showing an unloaded one would load it, and run the start-up, again.
void SeasonStartUp::ShowSplash() {
  if (w_.SplashWindow && w_.SplashWindow->Loaded()) w_.SplashWindow->Show();
}

}  // namespace vd
