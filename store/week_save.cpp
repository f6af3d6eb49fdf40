#include "store/week_save.h"

#include <cctype>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window/column_fit.h"
#include "app/window/long_operation.h"
#include "app/window/mailbox_words.h"
#include "app/window/option_checks.h"
#include "app/window/totals_list_fill.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "store/changed_record.h"
#include "store/player_rows.h"
#include "store/season_schema.h"
#include "store/season_transaction.h"
#include "store/store_messages.h"
#include "store/week_store.h"
#include "store/week_store_steps.h"
#include "store/year_to_date.h"

namespace vd::weekstore {
namespace {

using namespace vb::dao;

enum class WeekState { NeverSaved, Saved, UnSaved };

constexpr float SavingTextX = 1790;
constexpr float StatsTextX = 1260;
constexpr float SpreadsheetTextX = 1500;
constexpr int CaptionMargin = 140;
const char* const FixedFields[] = {VisitorField, HomeField, WinnerField};

// A grid column and the week-table field it is written into.
struct WrittenColumn {
  std::string field;
  int c;
};

class WeekSave {
public:
  WeekSave(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w, WeekStore& store,
           SaveLoadMode mode)
      : w_(w), store_(store), g_(w.FlexGrid), mode_(mode) {}

  void Run() {
    bool written = false;
    try {
      week_ = WeekToSave();
      SetRequestWord(w_, WeekCaption(week_));
      BusyPointer();
      HideProgressStrip(w_);
      w_.SetUndoItemsShown(false);
      written = WriteWeek();
    } catch (const vb::VbError& e) {
      GiveWindowBack(e.Number);
      throw;
    }
    SetRequestWord(w_, "");
    if (!written) {
      w_.ShownWeek = w_.CmbWeek.Text();
      NormalPointer();
      return;
    }
    // Only now: a save that stopped half-way leaves the week to be saved again.
    w_.SetWeekDirty(0);
    if (mode_ != SaveLoadMode::SaveLeftWeek) {
      RefillTotalsForShownWeek(w_);
      // The refill ends with the normal pointer; only modes 0 and 12 end so, the others go on with a long step.
      if (mode_ != SaveLoadMode::SaveShownWeek && mode_ != SaveLoadMode::SaveBeforeOnePlayerStats) BusyPointer();
    }
    PositionAfterSave();
    ShowModeStatus();
    w_.ShownWeek = w_.CmbWeek.Text();
  }

private:
  // The week left is the one its caller names; a name that is no week table is an error, never a guess.
  int WeekToSave() const {
    const int week =
        mode_ == SaveLoadMode::SaveLeftWeek ? WeekOfTable(w_.ShownWeek).value_or(0) : WeekOfListText(w_.CmbWeek.Text());
    if (week < 1 || !w_.SeasonDb->TableDefs().Contains(WeekTableName(week)))
      Throw(err::TableNotFound, mode_ == SaveLoadMode::SaveLeftWeek ? w_.ShownWeek : w_.CmbWeek.Text());
    return week;
  }

  // False when the week is left as it is: never saved, unchanged and without a first game.
  bool WriteWeek() {
    Database& db = *w_.SeasonDb;
    SeasonTransaction transaction(db);
    {
      Recordset records = db.OpenRecordset(WeekTableName(week_), dbOpenDynaset);
      records.FindFirst(SavedWeekCriterion);
      state_ = records.NoMatch() ? WeekState::NeverSaved : WeekState::Saved;
      const CellText cells = GridCells(g_);
      if (state_ == WeekState::NeverSaved && w_.WeekDirty() == 0 && !WeekHasGames(cells)) return false;
      marker_ = RowHasTeam(g_, FirstGameRow);
      if (state_ == WeekState::Saved && !marker_) state_ = WeekState::UnSaved;
      const int columns = g_.Cols();
      const bool strip = columns > StripColumnLimit;
      if (strip) ShowProgressStrip(w_);
      Recordset totals = db.OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
      PlayerRows players(totals);
      SavedYearToDate yearToDate(db, totals, w_.CmbWeek.ListCount());
      std::vector<WrittenColumn> written;
      for (int c = 0; c < columns; ++c) {
        const std::string& header = g_.TextMatrix(HeaderRow, c);
        if (!header.empty()) {
          if (c >= FirstPlayerColumn && players.Find(header)) UpdatePlayerTotals(totals, yearToDate, header, c);
          written.push_back({c < FirstPlayerColumn ? FixedFields[c] : header, c});
        }
        if (strip)
          DrawStrip(w_, "Saving " + WeekCaption(week_), SavingTextX,
                    static_cast<double>(c + 1) / std::max(1, columns - 1));
      }
      WriteRecords(records, written);
    }
    transaction.Commit();
    return true;
  }

  // On the player's row of `totals`.
  void UpdatePlayerTotals(Recordset& totals, SavedYearToDate& yearToDate, const std::string& player, int c) {
    const std::string& result = g_.TextMatrix(WeekScoreRow, c);
    const int teams = WeekScoreTeams(result);
    const int points = WeekScorePoints(result);
    ChangedRecord week(totals);
    week.Set(WeekTeamsColumn(week_), teams);
    week.Set(WeekPointsColumn(week_), points);
    week.Update();

    const int ytdTeams = yearToDate.Of(player, WeekTeamsColumn);
    const int ytdPoints = yearToDate.Of(player, WeekPointsColumn);
    ChangedRecord ytd(totals);
    ytd.Set(YtdTeamsField, ytdTeams);
    ytd.Set(YtdPointsField, ytdPoints);
    ytd.Set(YtdColumnField, YtdText(ytdTeams, ytdPoints, ColumnFit(w_, c)));
    const int weeks = static_cast<int>(totals.Fields(WeeksPlayedField).Value().ToInteger());
    if (state_ == WeekState::UnSaved) ytd.Set(WeeksPlayedField, weeks - 1);
    if (state_ == WeekState::NeverSaved && marker_) ytd.Set(WeeksPlayedField, weeks + 1);
    // As the Single field holds it, so that a distance already reset is not written again.
    if (g_.TextMatrix(TieBreakerRow, WinnerColumn) == TieBreakerPlaceholder)
      ytd.Set(TieBreakerColumn(week_), static_cast<double>(NoTieBreaker));
    ytd.Update();
  }

  // Record by record, every column at once: one write per record rather than one per cell, and none for a record
  // that holds the grid already. Inside the transaction the order cannot be seen.
  void WriteRecords(Recordset& records, const std::vector<WrittenColumn>& columns) {
    std::vector<RecordsetField> fields;
    for (const WrittenColumn& column : columns) fields.push_back(records.Fields(column.field));
    records.MoveFirst();
    for (int r = 0; r < WeekRecordCount && !records.Eof(); ++r) {
      ChangedRecord record(records);
      for (std::size_t i = 0; i < columns.size(); ++i) record.Set(fields[i], StoredCell(r, columns[i].c));
      record.Update();
      ++written_;
      if (store_.RecordWritten) store_.RecordWritten(written_);
      records.MoveNext();
    }
  }

  std::string StoredCell(int r, int c) {
    if (c == VisitorColumn && r == StatusRecord) return marker_ ? std::string(SavedMarker) : "";
    const std::string& text = g_.TextMatrix(r, c);
    if (text == WeekScorePlaceholder) return "";
    if (c < FirstPlayerColumn) return text;
    if (IsGameRow(r) && !text.empty() && std::isdigit(static_cast<unsigned char>(text.back())))
      return StoredPickOf(text);
    if (r == WeekScoreRow || r == YtdRow) return "";
    return text;
  }

  // A week's picks are a few texts repeated over its cells.
  const std::string& StoredPickOf(const std::string& text) {
    const auto [it, added] = storedPicks_.try_emplace(text);
    if (added) it->second = StoredPick(text);
    return it->second;
  }

  void PositionAfterSave() {
    if (w_.OrderingSave()) return;  // the positioning's own save
    if (!PositionsOnSave(w_)) return;
    if (w_.SavingOnLeave()) g_.SetRedraw(false);  // leaving the week: the next one is drawn instead
    PositionPlayers(w_, store_);
  }

  void ShowModeStatus() {
    if (mode_ == SaveLoadMode::SaveShownWeek) {
      HideProgressStrip(w_);
      vb::Pause(0.1);
      NormalPointer();
    }
    switch (mode_) {
      case SaveLoadMode::SaveLeftWeek:
        DrawProgressStrip(w_, "Loading " + vb::Trim(w_.CmbWeek.Text()), LoadingTextX, 0);
        break;
      case SaveLoadMode::SaveBeforeStats:
        DrawProgressStrip(w_, "Gathering Stats Information", StatsTextX, 0);
        w_.SetCancelNoticeShown(true);
        break;
      case SaveLoadMode::SaveBeforeSpreadsheet:
        DrawProgressStrip(w_, "Preparing Spreadsheet...", SpreadsheetTextX, 0);
        w_.SetCancelNoticeShown(true);
        break;
      case SaveLoadMode::SaveBeforeAllPlayerStats: {
        w_.SetTotalsListKind("Player Stats");
        // Centred by the width of the caption's label.
        DrawProgressStrip(w_, w_.TotalsListKind(),
                          static_cast<float>(w_.PicBar.Width() / 2 - (w_.LblPlayer(1).Width() / 2 - CaptionMargin)),
                          0);
        break;
      }
      case SaveLoadMode::SaveBeforeOnePlayerStats:
        ClearProgressStrip(w_);
        HideProgressStrip(w_);
        NormalPointer();
        break;
      default:
        ClearProgressStrip(w_);
        break;
    }
  }

  // The transaction has put the table back; the window is made usable with the week still to be saved.
  void GiveWindowBack(int number) {
    HideProgressStrip(w_);
    ClearProgressStrip(w_);
    SetRequestWord(w_, "");
    if (w_.WeekDirty() == 1) w_.SetUndoItemsShown(true);
    w_.SetEnabled(true);
    NormalPointer();
    if (w_.Visible()) vb::MsgBox(SaveFailedText(number), vb::vbExclamation, ProductTitle);
  }

  WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w_;
  WeekStore& store_;
  vb::FlexGrid& g_;
  SaveLoadMode mode_;
  int week_ = 0;
  WeekState state_ = WeekState::NeverSaved;
  bool marker_ = false;
  int written_ = 0;
  std::unordered_map<std::string, std::string> storedPicks_;
};

}  // namespace

void SaveWeek(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w, WeekStore& store,
              SaveLoadMode mode) {
  WeekSave(w, store, mode).Run();
}

}  // namespace vd::weekstore
