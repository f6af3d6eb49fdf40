// Setting the selected week's games from the season's schedule file, which also sets the season's weeks and teams.
#include <algorithm>

#include "app/window/main_window.h"
#include "platform/dao/dao.h"
#include "platform/forms/services.h"
#include "store/season_db.h"
#include "store/season_files.h"
#include "store/season_transaction.h"
#include "store/store_messages.h"
#include "store/week_list.h"

namespace vd {

using namespace vb::dao;

namespace {

// Writes the card's number of weeks into the season's one Registration record and returns the season's weeks.
int TakeCardWeeks(Database& season, std::optional<int> cardWeeks) {
  Recordset record = season.OpenRecordset(std::string(RegistrationTable), dbOpenTable);
  if (cardWeeks) {
    if (record.Eof()) record.AddNew();
    else record.Edit();
    record.Fields(WeeksField).SetValue(*cardWeeks);
    record.Update();
    record.MoveFirst();
  }
  return record.Eof() ? 0 : static_cast<int>(record.Fields(WeeksField).Value().ToInteger());
}

}  // namespace

void SeasonStore::ApplyScheduleCard(ScheduleCardMode Mode) {
  if (Mode == ScheduleCardMode::SetWeekGamesMode) SetWeekGames();
  else if (Mode == ScheduleCardMode::CopyPreviousPlayersMode) CopyPreviousPlayers();
}

bool SeasonStore::SeasonAndCardReady() {
  const std::string season = w_.ShownSeason();
  if (!FileThere(ProgramFile(w_.ShownSeasonFile()))) {
    vb::MsgBox(NoSeasonFileText(), vb::vbExclamation, ProductTitle);
    return false;
  }
  if (FileThere(SeasonScheduleCard(season))) return true;
  if (vb::MsgBox(NoScheduleCardQuestion(season), vb::vbQuestion + vb::vbYesNo, ProductTitle) == vb::vbYes) {
    w_.SeasonFileArg = w_.ShownSeasonFile();
    CreateSampleScheduleCard();
    w_.OptSelect(0).SetValue(false);
    w_.FlexGrid.SetFocus();
  }
  return false;
}

void SeasonStore::TakeCardIntoSeason(Database& card, std::optional<int> cardWeeks) {
  Database& season = *w_.SeasonDb;
  SeasonTransaction transaction(season);
  const int weeks = TakeCardWeeks(season, cardWeeks);
  if (weeks > LastWeekTable(season)) {
    w_.WeeksToAdd = weeks - LastWeekTable(season);
    vb::Screen.SetMousePointer(vb::vbHourglass);
    AddSeasonWeeks();
    vb::Screen.SetMousePointer(vb::vbDefault);
  }
  CopyScheduleTeams(card, season);
  transaction.Commit();
  // A shorter card never takes away the week in the grid: the list keeps it, so it stays the selected week.
  const int listed = std::max(weeks, w_.CmbWeek.ListIndex() + 1);
  if (weeks > 0 && listed != w_.CmbWeek.ListCount()) RebuildWeekList(w_, listed);
}

void SeasonStore::FillWeekGames(Recordset& games) {
  vb::FlexGrid& grid = w_.FlexGrid;
  for (int i = 0; !games.Eof() && i <= TieBreakerRow - FirstGameRow; ++i, games.MoveNext()) {
    const int row = FirstGameRow + i;
    const ScheduleGame game = GridGameOf(games);
    grid.SetTextMatrix(row, VisitorColumn, game.Visitor);
    grid.SetTextMatrix(row, HomeColumn, game.Home);
  }
}

void SeasonStore::SetWeekGames() {
  if (!SeasonAndCardReady()) return;
  // The week is the one selected now: a shorter card must not move the games to another week.
  const std::string weekTable = WeekTableOfListText(w_.CmbWeek.Text());
  Database card;
  Recordset games;
  try {
    card = OpenScheduleCard(SeasonScheduleCard(w_.ShownSeason()));
    CheckScheduleCard(card, weekTable);
    TakeCardIntoSeason(card, ScheduleCardWeeks(card));
    games = OpenScheduleWeek(card, weekTable);
  } catch (const vb::VbError& e) {
    vb::Screen.SetMousePointer(vb::vbDefault);
    const bool inUse = e.Number == err::OpenedExclusively || e.Number == err::FileInUse;
    vb::MsgBox(inUse ? ScheduleCardInUseText(e.Number) : InvalidScheduleCardText(e.Number), vb::vbExclamation,
               ProductTitle);
    return;
  }
  if (games.Eof()) return;
  try {
    FillWeekGames(games);
  } catch (const vb::VbError&) {  // what was filled stays, and the week counts as changed
  }
  w_.SetWeekDirty(1);
  games.Close();
  card.Close();
}

}  // namespace vd
