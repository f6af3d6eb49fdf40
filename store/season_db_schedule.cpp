/*
 * Fills the selected week's grid rows from the season's schedule card and, in one transaction,
 * puts the card's week count into Registration, adds missing week tables and copies the card's
 * teams. SetWeekGames first needs the season file and its card, and offers a sample card when the
 * card is missing. It then opens and checks the card, lets TakeCardIntoSeason update the season
 * and the week list, and writes each game's visitor and home into the grid.
 */
#include "store/season_db_schedule.h"

#include <algorithm>

#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "store/season_db.h"
#include "store/season_db_sample_card.h"
#include "store/season_db_weeks.h"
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
    // After AddNew, Update leaves the position where it was (possibly Eof), so MoveFirst returns
    // to the one record before it is read back.
    record.MoveFirst();
  }
  // With no record and no count from the card, the result is 0, which leaves the week list
  // unrebuilt.
  return record.Eof() ? 0 : static_cast<int>(record.Fields(WeeksField).Value().ToInteger());
}

bool SeasonAndCardReady(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w) {
  const std::string season = w.ShownSeason();
  if (!FileThere(ProgramFile(w.ShownSeasonFile()))) {
    vb::MsgBox(NoSeasonFileText(), vb::vbExclamation, ProductTitle);
    return false;
  }
  if (FileThere(SeasonScheduleCard(season))) return true;
  if (vb::MsgBox(NoScheduleCardQuestion(season), vb::vbQuestion + vb::vbYesNo, ProductTitle) == vb::vbYes) {
    w.SeasonFileArg = w.ShownSeasonFile();
    CreateSampleScheduleCard(w);
    w.OptSelect(0).SetValue(false);
    w.FlexGrid.SetFocus();
  }
  // Even when a sample card is written now, no games are set on this call.
  return false;
}

void TakeCardIntoSeason(WindowRoles<WeekStateRole, MailboxRole> w, Database& card, std::optional<int> cardWeeks) {
  Database& season = *w.SeasonDb;
  SeasonTransaction transaction(season);
  const int weeks = TakeCardWeeks(season, cardWeeks);
  if (weeks > LastWeekTable(season)) {
    // Example: a card of 12 weeks and a last table of week 10 give WeeksToAdd 2, making weeks 11
    // and 12.
    w.WeeksToAdd = weeks - LastWeekTable(season);
    vb::Screen.SetMousePointer(vb::vbHourglass);
    AddSeasonWeeks(w);
    vb::Screen.SetMousePointer(vb::vbDefault);
  }
  CopyScheduleTeams(card, season);
  transaction.Commit();
  // A shorter card never takes away the week in the grid: the list keeps it, so it stays the selected week.
  const int listed = std::max(weeks, w.CmbWeek.ListIndex() + 1);
  // Example: a card of 8 weeks with week 10 selected (ListIndex 9) rebuilds the list to 10
  // entries, unless it already has 10.
  if (weeks > 0 && listed != w.CmbWeek.ListCount()) RebuildWeekList(w, listed);
}

void FillWeekGames(WeekGridRole& w, Recordset& games) {
  vb::FlexGrid& grid = w.FlexGrid;
  // At most TieBreakerRow - FirstGameRow + 1 games are written; any further card rows are ignored.
  for (int i = 0; !games.Eof() && i <= TieBreakerRow - FirstGameRow; ++i, games.MoveNext()) {
    const int row = FirstGameRow + i;
    const ScheduleGame game = GridGameOf(games);
    grid.SetTextMatrix(row, VisitorColumn, game.Visitor);
    grid.SetTextMatrix(row, HomeColumn, game.Home);
  }
}

}  // namespace

void SetWeekGames(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w) {
  if (!SeasonAndCardReady(w)) return;
  // The week is the one selected now: a shorter card must not move the games to another week.
  const std::string weekTable = WeekTableOfListText(w.CmbWeek.Text());
  Database card;
  Recordset games;
  try {
    card = OpenScheduleCard(SeasonScheduleCard(w.ShownSeason()));
    CheckScheduleCard(card, weekTable);
    TakeCardIntoSeason(w, card, ScheduleCardWeeks(card));
    games = OpenScheduleWeek(card, weekTable);
  } catch (const vb::VbError& e) {
    vb::Screen.SetMousePointer(vb::vbDefault);
    // A card held open elsewhere gets its own message; any other error is reported as an invalid
    // card.
    const bool inUse = e.Number == err::OpenedExclusively || e.Number == err::FileInUse;
    vb::MsgBox(inUse ? ScheduleCardInUseText(e.Number) : InvalidScheduleCardText(e.Number), vb::vbExclamation,
               ProductTitle);
    return;
  }
  // A week with no games on the card leaves the grid and its changed state as they were.
  if (games.Eof()) return;
  try {
    FillWeekGames(w, games);
  } catch (const vb::VbError&) {  // what was filled stays, and the week counts as changed
  }
  w.SetWeekDirty(1);
  games.Close();
  card.Close();
}

}  // namespace vd
