// Creating a season file: the start-up's own choice of name, or the name New Season hands over.
#include "store/season_db.h"

#include "app/settings/file_passwords.h"
#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/settings/settings.h"
#include "platform/dao/dao.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "store/season_files.h"
#include "store/store_messages.h"

namespace vd {

std::string SeasonStore::StartUpSeasonFile() const {
  const std::string last = vb::Trim(ReadSetting("Last"));
  const std::string name = last.empty() ? WithSeasonExtension(DefaultSeasonName()) : NormalisedLast(last);
  // The file of that name is replaced, so it must be one of the program folder's own.
  return NamesAPath(name) ? WithSeasonExtension(DefaultSeasonName()) : name;
}

void SeasonStore::CreateSeasonFile(const std::string& path, bool startUp) {
  vb::dao::Database db = vb::dao::DBEngine::CreateDatabase(path, vb::dao::dbLangGeneral, vb::dao::dbEncrypt);
  db.NewPassword("", SeasonPassword());
  if (startUp && w_.ShownWeek != StartErrorWeek) {
    vb::MsgBox(DisclaimerText(), vb::vbExclamation, DisclaimerTitle);
    vb::Pause(0.1);
  }
  CreateWeekTable(db, 1);
  CreateWeekTotals(db);
  CreateRegistration(db);
  db.Close();
}

bool SeasonStore::CreateSeasonDatabase() {
  const bool startUp = !w_.Visible();
  int failure = 0;
  try {
    if (startUp) w_.SeasonFileArg = StartUpSeasonFile();
    const std::string path = ProgramFile(w_.SeasonFileArg);
    if (startUp && FileThere(path)) RemoveFile(path);
    CreateSeasonFile(path, startUp);
    WriteSetting("Week", WeekListText(1));
    if (startUp && !FileThere(MasterScheduleCard())) CreateSampleScheduleCard();
    return true;
  } catch (const vb::VbError& e) {
    failure = e.Number;
  } catch (const std::exception&) {
    failure = vb::dao::err::PathFileAccess;
  }
  if (startUp) {
    if (UnloadSplash) UnloadSplash();
    vb::MsgBox(LoadingFailedText(failure), vb::vbExclamation, ProductTitle);
    if (EndProgram) EndProgram();
  } else {
    vb::Screen.SetMousePointer(vb::vbDefault);
    SetRequestWord(w_, CreateFailed);
    vb::MsgBox(CreateSeasonFailedText(failure), vb::vbExclamation, ProductTitle);
  }
  return false;
}

}  // namespace vd
