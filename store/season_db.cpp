// Creating a season file: the start-up's own choice of name, or the name New Season hands over; the store's other
// procedures hand over to the files of their concern.
#include "store/season_db.h"

#include <filesystem>
#include <system_error>

#include "app/settings/file_passwords.h"
#include "app/window/mailbox_words.h"
#include "app/settings/settings.h"
#include "platform/dao/dao.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "store/file_swap.h"
#include "store/season_db_previous_players.h"
#include "store/season_db_sample_card.h"
#include "store/season_db_schedule.h"
#include "store/season_db_weeks.h"
#include "store/season_files.h"
#include "store/store_messages.h"

namespace vd {

std::string SeasonStore::StartUpSeasonFile() const {
  const std::string last = vb::Trim(ReadSetting(Setting::Last));
  const std::string name = last.empty() ? WithSeasonExtension(DefaultSeasonName()) : NormalisedLast(last);
  // The file of that name is replaced, so it must be one of the program folder's own.
  return NamesAPath(name) ? WithSeasonExtension(DefaultSeasonName()) : name;
}

vb::dao::Database SeasonStore::CreateSeasonFile(const std::string& path, bool startUp) {
  vb::dao::Database db = vb::dao::DBEngine::CreateDatabase(path, vb::dao::dbLangGeneral, vb::dao::dbEncrypt);
  db.NewPassword("", SeasonPassword());
  if (startUp && w_.ShownWeek != StartErrorWeek) {
    vb::MsgBox(DisclaimerText(), vb::vbExclamation, DisclaimerTitle);
    vb::Pause(0.1);
  }
  CreateWeekTable(db, 1);
  CreateWeekTotals(db);
  CreateRegistration(db);
  return db;
}

// Made under a work name, to take its own name only once whole: a kill at any moment leaves no file or a whole season
// (and at the start-up the file it replaces until then).
std::unique_ptr<NewSeasonFile> SeasonStore::MakeSeasonFile(const std::string& path, bool startUp) {
  std::error_code ec;
  if (!startUp && std::filesystem::exists(path, ec)) vb::dao::Throw(vb::dao::err::DatabaseExists);
  const std::string work = WorkFileFor(path);
  DiscardWorkFile(work);
  try {
    return std::make_unique<NewSeasonFile>(CreateSeasonFile(work, startUp), work, path, startUp);
  } catch (...) {
    DiscardWorkFile(work);
    throw;
  }
}

bool SeasonStore::CreateSeasonDatabase(std::unique_ptr<NewSeasonFile>* unplaced) {
  const bool startUp = !w_.Visible();
  int failure = 0;
  try {
    if (startUp) w_.SeasonFileArg = StartUpSeasonFile();
    std::unique_ptr<NewSeasonFile> made = MakeSeasonFile(ProgramFile(w_.SeasonFileArg), startUp);
    if (unplaced) *unplaced = std::move(made);
    else made->PutInPlace()->Close();
    WriteSetting(Setting::Week, WeekListText(1));
    if (startUp && !FileThere(MasterScheduleCard())) CreateSampleScheduleCard();
    return true;
  } catch (const vb::VbError& e) {
    failure = e.Number;
  } catch (const std::exception&) {
    failure = vb::dao::err::PathFileAccess;
  }
  if (unplaced) unplaced->reset();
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

void SeasonStore::AddSeasonWeeks() { vd::AddSeasonWeeks(w_); }

void SeasonStore::RebuildWeekTable(const std::string& table, RebuildFields fields) {
  vd::RebuildWeekTable(*w_.SeasonDb, table, fields);
}

void SeasonStore::ApplyScheduleCard(ScheduleCardMode Mode) {
  if (Mode == ScheduleCardMode::SetWeekGamesMode) SetWeekGames();
  else if (Mode == ScheduleCardMode::CopyPreviousPlayersMode) CopyPreviousPlayers();
}

void SeasonStore::SetWeekGames() { vd::SetWeekGames(w_); }

void SeasonStore::CopyPreviousPlayers() { vd::CopyPreviousPlayers(w_); }

void SeasonStore::CreateSampleScheduleCard() { vd::CreateSampleScheduleCard(w_); }

}  // namespace vd
