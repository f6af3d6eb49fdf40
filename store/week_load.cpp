#include "store/week_load.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/window/long_operation.h"
#include "app/window/column_fit.h"
#include "app/window/grid_self_move.h"
#include "app/window/mailbox_words.h"
#include "app/window/measure_label.h"
#include "app/window/option_checks.h"
#include "app/window/totals_list_fill.h"
#include "grid/week/grid_cells.h"
#include "grid/week/padded_picks.h"
#include "grid/week/week_grid.h"
#include "grid/week/week_scoring.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "platform/text/sort_order.h"
#include "platform/text/strings.h"
#include "store/changed_record.h"
#include "store/player_rows.h"
#include "store/registration.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"
#include "store/store_messages.h"
#include "store/week_columns.h"
#include "store/week_list.h"
#include "store/week_store.h"
#include "store/week_store_steps.h"
#include "store/week_fields.h"

namespace vd::weekstore {
namespace {

using namespace vb::dao;

constexpr float UndoTextX = 1830;

// The WeekTotals fields a load reads of each player's row, found once.
struct PlayerFields {
  RecordsetField teams;
  RecordsetField points;
  RecordsetField ytdColumn;
};

// A team key a pick names and whether it won its game.
struct JudgedTeam {
  std::string key;
  bool right;
};

// What a load needs of a player's WeekTotals row.
struct PlayerWeek {
  bool found = false;
  int teams = NotInWeek;
  int points = NotInWeek;
  std::string ytdColumn = std::string(YtdPlaceholder);
};

class WeekLoad {
public:
  WeekLoad(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w, WeekStore& store,
           SaveLoadMode mode)
      : w_(w), store_(store), g_(w.FlexGrid), mode_(mode) {}

  void Run() {
    const bool shown = w_.Visible();
    try {
      Fill(shown);
    } catch (const vb::VbError& e) {
      GiveWindowBack(shown, e.Number);
      throw;
    }
    RateAndList(shown);
    w_.ShownWeek = w_.CmbWeek.Text();
    HideProgressStrip(w_);
    vb::Pause(0.1);
    if (mode_ != SaveLoadMode::ReloadShownWeek) {
      if (PositionsOnOpen(w_)) PositionPlayers(w_, store_);
      g_.SetRedraw(true);
    }
    g_.SetFocusRect(vb::flex::FocusRect::Heavy);
    w_.SetEnabled(true);
    ClearProgressStrip(w_);
    if (shown) NormalPointer();
  }

private:
  // The standings and the totals list write and read through the rows the load read, which are closed after them.
  void RateAndList(bool shown) {
    WeekTotalsRows& rows = *totals_;
    w_.SetHoldRedraw(true);
    if (store_.UpdateTieBreakerStandings) store_.UpdateTieBreakerStandings(rows);
    w_.SetHoldRedraw(false);
    if (mode_ == SaveLoadMode::LoadShownWeek && shown) RefillTotalsForShownWeek(w_, rows);
    else ShowWeekTotalsUnlessYtd(w_);
    totals_.reset();
  }

  void Fill(bool shown) {
    if (mode_ == SaveLoadMode::LoadOpenedSeason) FollowSeasonWeeks();
    week_ = WeekOfListText(w_.CmbWeek.Text());
    const std::string table = WeekTableName(week_);
    if (shown && w_.Enabled()) w_.NeutralOption().SetFocus();
    if (shown) {
      BusyPointer();
      w_.SetEnabled(false);
    }
    const bool hadGames = RowHasTeam(w_.FlexGrid, FirstGameRow);
    g_.SetRedraw(false);
    w_.NeutralOption().SetValue(true);

    Database& db = *w_.SeasonDb;
    SeasonTransaction transaction(db);
    {
      TableDef def = db.TableDefs()[table];
      const bool carry = ChooseCarrying(db, def, shown);
      if (carry) CarryGridPlayers(def);
      WeekTotalsRows& read = totals_.emplace(db, week_);
      Recordset& totals = read.rows;
      PlayerRows& players = read.players;
      const GridSelfMoveScope quiet(w_);  // the cursor crosses many cells; the cell handlers stand aside
      ClearHeaderRows(totals, players, carry);
      if (!carry) {
        PutFixedFieldsFirst(def);
        FitColumnCount(w_, def.Fields().Count() - 1);
      }
      w_.WeekPlayerList().Clear();
      const bool strip = g_.Cols() > StripColumnLimit && shown;
      if (strip) ShowProgressStrip(w_);
      FillColumns(db, def, totals, players, strip);
      SetOthersOff(totals);
      if (shown && hadGames) EmptyFreeColumns();
      if (mode_ != SaveLoadMode::ReloadShownWeek) {
        g_.SetRow(FirstGameRow);
        g_.SetCol(VisitorColumn);
      }
    }
    transaction.Commit();
  }

  // The week list follows the season's number of weeks.
  void FollowSeasonWeeks() {
    const std::optional<int> weeks = RegisteredWeeks(*w_.SeasonDb);
    if (weeks && *weeks != w_.CmbWeek.ListCount()) RebuildWeekList(w_, *weeks);
  }

  // A week that was never saved and has no players takes over the grid's players, while the window shows.
  bool ChooseCarrying(Database& db, TableDef& def, bool shown) {
    if (def.Fields().Count() > WeekFixedFieldCount) return false;
    bool saved = false;
    if (mode_ != SaveLoadMode::LoadOpenedSeason) {
      Recordset records = db.OpenRecordset(def.Name(), dbOpenDynaset);
      records.FindFirst(SavedWeekCriterion);
      saved = !records.NoMatch();
    }
    if (mode_ == SaveLoadMode::LoadOpenedSeason || saved) {
      g_.SetCols(MinGridColumns);
      return false;
    }
    return shown;
  }

  void CarryGridPlayers(TableDef& def) {
    for (int c = FirstPlayerColumn; c < g_.Cols(); ++c) {
      const std::string& name = g_.TextMatrix(HeaderRow, c);
      if (name.empty()) continue;
      try {
        AppendPlayerField(def, name);
      } catch (const vb::VbError&) {  // he has his field already
      }
    }
    PutFixedFieldsFirst(def);
  }

  void ClearHeaderRows(Recordset& totals, PlayerRows& players, bool carry) {
    for (int c = FirstPlayerColumn; c < g_.Cols(); ++c) {
      const std::string name = g_.TextMatrix(HeaderRow, c);
      if (!carry) {
        for (int r : {HeaderRow, WeekScoreRow, YtdRow}) g_.SetTextMatrix(r, c, "");
        continue;
      }
      g_.SetTextMatrix(WeekScoreRow, c, name.empty() ? "" : std::string(WeekScorePlaceholder));
      g_.SetTextMatrix(YtdRow, c, name.empty() ? "" : FindPlayer(totals, players, name, false).ytdColumn);
    }
    g_.SetTextMatrix(WeekScoreRow, WinnerColumn, std::string(ScoreCaption));
    g_.SetTextMatrix(TieBreakerRow, WinnerColumn, std::string(TieBreakerPlaceholder));
  }

  PlayerWeek FindPlayer(Recordset& totals, PlayerRows& players, const std::string& name, bool makeCurrent) {
    PlayerWeek player;
    if (!players.Find(name)) return player;
    player.found = true;
    const PlayerFields& fields = FieldsOf(totals);
    player.teams = static_cast<int>(fields.teams.Value().ToInteger());
    player.points = static_cast<int>(fields.points.Value().ToInteger());
    player.ytdColumn = fields.ytdColumn.Value().ToText();
    if (makeCurrent) {
      current_.insert(totals.AbsolutePosition());
      ChangedRecord row(totals);
      row.Set(CurrentField, CurrentOn);
      row.Update();
    }
    return player;
  }

  // Found when the first player is: a week the file has no columns for fails there.
  const PlayerFields& FieldsOf(Recordset& totals) {
    if (!fields_)
      fields_.emplace(PlayerFields{totals.Fields(WeekTeamsColumn(week_)), totals.Fields(WeekPointsColumn(week_)),
                                   totals.Fields(YtdColumnField)});
    return *fields_;
  }

  // What "UPDATE WeekTotals SET Current = 'Off' WHERE Current = 'On'" before the week's players were set 'On' would
  // leave, writing only the rows that change: a week loaded again has the same players. Inside the transaction the
  // order cannot be seen.
  void SetOthersOff(Recordset& totals) {
    if (totals.Eof() && totals.Bof()) return;
    int position = 0;
    for (totals.MoveFirst(); !totals.Eof(); totals.MoveNext(), ++position) {
      if (current_.count(position)) continue;
      const vb::Variant current = totals.Fields(CurrentField).Value();
      if (!current.IsText() || vb::CompareText(current.ToText(), CurrentOn) != 0) continue;
      totals.Edit();
      totals.Fields(CurrentField).SetValue(CurrentOff);
      totals.Update();
    }
  }

  void FillColumns(Database& db, TableDef& def, Recordset& totals, PlayerRows& players, bool strip) {
    Recordset records = db.OpenRecordset(def.Name(), dbOpenDynaset);
    const int fields = def.Fields().Count();
    int c = 0;
    for (int f = 0; f < fields; ++f) {
      const std::string name = def.Fields()[f].Name();
      if (vb::SameText(name, RowField)) continue;
      if (c >= g_.Cols()) g_.SetCols(c + 1);
      g_.SetTextMatrix(HeaderRow, c, name);
      const bool player = c >= FirstPlayerColumn;
      PlayerWeek totalsRow;
      if (player) {
        w_.WeekPlayerList().AddItem(name);
        totalsRow = FindPlayer(totals, players, name, true);
      }
      const RecordsetField field = records.Fields(name);  // found once, read on each record
      records.MoveFirst();
      if (!records.Eof()) records.MoveNext();
      for (int r = WeekScoreRow; r < GridRows && !records.Eof(); ++r) {
        FillCell(r, c, field.Value(), player ? &totalsRow : nullptr);
        records.MoveNext();
      }
      if (strip) {
        const bool undo = mode_ == SaveLoadMode::ReloadShownWeek;
        DrawStrip(w_, undo ? "Undo Changes" : "Loading " + vb::Trim(w_.CmbWeek.Text()),
                  undo ? UndoTextX : LoadingTextX, static_cast<double>(c + 1) / std::max(1, fields - 2));
      }
      ++c;
    }
  }

  void FillCell(int r, int c, const vb::Variant& value, const PlayerWeek* player) {
    std::string text = value.IsNull() ? "" : value.ToText();
    vb::Color color = DefaultForeColor;
    if (r == WeekScoreRow && c == WinnerColumn) text = std::string(ScoreCaption);
    // A week table that was never saved holds "" there, as good as no value.
    if (text.empty() && r == TieBreakerRow && c == WinnerColumn) text = std::string(TieBreakerPlaceholder);
    if (player && r == WeekScoreRow) text = WeekResultText(*player, value.IsNull());
    if (player && r == YtdRow) text = player->ytdColumn;
    if (player && IsGameRow(r) && !text.empty()) text = LoadedPick(text, r, c, color);
    const bool empty = text.empty();
    g_.SetTextMatrix(r, c, std::move(text));
    if (!player || r < FirstGameRow || empty) return;
    g_.SetRow(r);
    g_.SetCol(c);
    if (IsGameRow(r)) g_.SetCellForeColor(color);
  }

  std::string WeekResultText(const PlayerWeek& player, bool empty) const {
    if (empty || player.teams < 1) return std::string(WeekScorePlaceholder);
    return WeekScoreText(player.teams, player.points, static_cast<int>(vb::Len(w_.WeekScoreTemplate)));
  }

  // A stored pick shown again as a pick text, padded when this store first showed it in this width and font.
  std::string LoadedPick(const std::string& stored, int r, int c, vb::Color& color) {
    const PaddedPick& pick = store_.paddedPicks().Of(stored, ColumnFit(w_, c), MeasureLabel(w_).Font());
    color = RightPick(r, pick.teamKey) ? CorrectPickColor : DefaultForeColor;
    return pick.text;
  }

  // A week's picks name a few teams a game row: each is judged once a row, against this load's winners.
  bool RightPick(int r, const std::string& teamKey) {
    std::vector<JudgedTeam>& judged = judged_[static_cast<std::size_t>(GameNumber(r) - 1)];
    for (const JudgedTeam& team : judged)
      if (team.key == teamKey) return team.right;
    judged.push_back({teamKey, Winners().CorrectTeamKey(r, teamKey)});
    return judged.back().right;
  }

  // Read when the first pick is filled: the fixed fields come first, so the winners are in the grid by then.
  const WeekWinners& Winners() {
    if (!winners_) winners_.emplace([this](int r, int c) { return g_.TextMatrix(r, c); });
    return *winners_;
  }

  void EmptyFreeColumns() {
    for (int c = FirstPlayerColumn; c < g_.Cols(); ++c) {
      if (!g_.TextMatrix(HeaderRow, c).empty()) continue;
      for (int r = WeekScoreRow; r < GridRows; ++r) g_.SetTextMatrix(r, c, "");
    }
  }

  void GiveWindowBack(bool shown, int number) {
    HideProgressStrip(w_);
    ClearProgressStrip(w_);
    w_.SetHoldRedraw(false);
    g_.SetRedraw(true);
    w_.SetEnabled(true);
    NormalPointer();
    if (shown) vb::MsgBox(LoadFailedText(number), vb::vbExclamation, ProductTitle);
  }

  WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w_;
  WeekStore& store_;
  vb::FlexGrid& g_;
  SaveLoadMode mode_;
  int week_ = 0;
  std::optional<WeekWinners> winners_;
  std::array<std::vector<JudgedTeam>, MaxGamesPerWeek> judged_;  // by game
  std::set<int> current_;  // the absolute positions in WeekTotals of the week's players
  std::optional<WeekTotalsRows> totals_;
  std::optional<PlayerFields> fields_;  // of totals_
};

}  // namespace

void LoadWeek(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w, WeekStore& store,
              SaveLoadMode mode) {
  WeekLoad(w, store, mode).Run();
}

}  // namespace vd::weekstore
