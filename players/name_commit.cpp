/*
 * Commits the name typed into the editor: the text is trimmed and written back, then checked in a
 * fixed order (empty, refused characters, reserved, already stored), and ends as no player, a
 * refusal that keeps the editor open, a cancelled entry, a rename or a new or returning player.
 * NameCommit holds the grid, the editor box, the edited column and whether a command ended the
 * edit. Rename and NewPlayer both go through Complete, which writes the header, rebuilds the
 * week's player list, hides the editor and runs a store step. Finish then turns redraw back on and
 * hands focus to the grid.
 */
#include "players/name_commit.h"

#include <optional>
#include <string>

#include "app/window/mailbox_words.h"
#include "app/window/picks_chooser.h"
#include "app/window/totals_list_fill.h"
#include "grid/editor_opening.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "players/name_rules.h"
#include "players/player_columns.h"
#include "players/player_failure.h"
#include "players/player_messages.h"
#include "store/season_players.h"
#include "store/season_schema.h"
#include "store/week_store.h"

namespace vd {

namespace {

class NameCommit {
public:
  NameCommit(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
             NameCommitOrigin origin)
      : w_(w), g_(w.FlexGrid), box_(w.TxtName), endEdit_(origin == NameCommitOrigin::EndEdit), col_(w.EditCol) {}

  // The order of checks decides the case. For example, renaming "bob" to "Bob" finds a stored Bob,
  // but the column's own header matches ignoring case, so it is a rename and not a taken name.
  void Run() {
    const std::string name = vb::Trim(box_.Text());
    box_.SetText(name);
    if (name.empty()) return EndWithoutPlayer();
    if (HoldsRefusedCharacter(name)) {
      ShowRefusedCharacters();
      return KeepEditing();
    }
    if (IsReservedName(name, w_.CmbWeek.Text(), w_.ShownSeason()))
      return RetryReservedName(name) ? KeepEditing() : CancelEntry();
    const std::optional<StoredPlayer> known = FindStoredPlayer(*w_.SeasonDb, name);
    if (known && w_.RenameMode() && vb::SameText(name, g_.TextMatrix(HeaderRow, col_))) return Rename(name);
    // Any other stored name is refused while renaming, and also when that player is current in the
    // week. Retry keeps the editor open; Cancel drops the entry.
    if (known && (w_.RenameMode() || known->CurrentOn))
      return RetryTakenName(name, known->CurrentOn, w_.RenameMode()) ? KeepEditing() : CancelEntry();
    if (w_.RenameMode()) return Rename(name);
    // A season player absent from the week returns with his stored YTD column. The message says he
    // has totals unless that column is the placeholder.
    if (known) ShowReturningPlayer(name, !vb::SameText(known->YtdColumn, YtdPlaceholder));
    NewPlayer(name, known ? known->YtdColumn : std::string(YtdPlaceholder));
  }

private:
  // A refusal: the editor stays open with its whole text selected, and a command that wanted the edit ended stops.
  void KeepEditing() {
    box_.SetFocus();
    SelectAllText(box_);
    if (endEdit_) SetRequestWord(w_, Refused);
  }

  // The column chosen for a new player that got none goes to the end, and goes altogether when it was appended.
  void GiveUpColumn() {
    // A column whose header holds a name, such as the renamed player's, stays where it is.
    if (!g_.TextMatrix(HeaderRow, col_).empty()) return;
    g_.SetColPosition(col_, g_.Cols() - 1);
    // Only a column marked as appended is removed, by shrinking the grid by one now that it sits
    // last.
    if (w_.NewColumnMark == NewColumnWord) g_.SetCols(g_.Cols() - 1);
  }

  void EndWithoutPlayer() {
    box_.SetVisible(false);
    GiveUpColumn();
    if (endEdit_) return SetRequestWord(w_, "");
    g_.SetFocus();
  }

  void CancelEntry() {
    box_.SetVisible(false);
    w_.SetRenameMode(false);
    SetRequestWord(w_, "");
    GiveUpColumn();
  }

  void NewPlayer(const std::string& name, const std::string& ytdColumn) {
    // The snapshot is taken before the placeholder rows are written, so a failed join can restore
    // the header rows and the player list.
    ColumnChanges before(w_);
    if (endEdit_) g_.SetRedraw(false);
    g_.SetTextMatrix(WeekScoreRow, col_, std::string(WeekScorePlaceholder));
    g_.SetTextMatrix(YtdRow, col_, ytdColumn);
    Complete(name, [&] { return Join(before); });
  }

  // The week store renames him first, while the header still holds the old name.
  void Rename(const std::string& name) {
    // On failure the editor is hidden and rename mode is left, and Complete is skipped, so the
    // header keeps the old name.
    const bool renamed = RunPlayerCommand(
        w_, EditPlayerTitle, [&] { w_.store().SaveLoadWeek(SaveLoadMode::RenamePlayerFields); },
        [&] {
          box_.SetVisible(false);
          w_.SetRenameMode(false);
        });
    if (!renamed) return Finish();
    Complete(name, [&] {
      w_.SetRenameMode(false);
      RefillTotalsForShownWeek(w_);
      if (endEdit_) vb::Pause(0.1);
      return true;
    });
  }

  // The new player joins the week in the store; a failure puts his column back as it was.
  bool Join(ColumnChanges& before) {
    // Complete has already rebuilt the list, so the count includes the new player. Above six, the
    // grid is drawn once before the store works; at six or fewer, it is drawn after a successful
    // join.
    const int names = w_.WeekPlayerList().ListCount();
    if (endEdit_ && names > 6) Redraw();
    const bool joined = RunPlayerCommand(
        w_, NewPlayerTitle, [&] { w_.store().SaveLoadWeek(SaveLoadMode::AddPlayerField); },
        [&] {
          // No moves were recorded, so only the header rows and the list come back. The header is
          // empty again, so GiveUpColumn then moves or drops the column.
          before.PutBack();
          GiveUpColumn();
        });
    if (joined && endEdit_ && names < 7) {
      g_.SetRedraw(true);
      vb::Pause(0.1);
    }
    return joined;
  }

  // The grid drawn once while the week store works.
  void Redraw() {
    g_.SetRedraw(true);
    vb::Pause(0.1);
    g_.SetRedraw(false);
  }

  template <class StoreStep>
  void Complete(const std::string& name, StoreStep store) {
    // The header is written first so ListWeekPlayers includes the name. The picks chooser gets the
    // name only when the store step returns true, which Rename's step always does.
    g_.SetTextMatrix(HeaderRow, col_, name);
    ListWeekPlayers();
    if (endEdit_) w_.NeutralOption().SetFocus();
    box_.SetVisible(false);
    vb::Pause(0.1);
    g_.SetRedraw(false);
    if (store()) AddToPicksChooser(w_, name);
    Finish();
  }

  // WeekPlayerList from the named headers in column order, the edited player selected.
  void ListWeekPlayers() {
    vb::ComboBox& list = w_.WeekPlayerList();
    list.Clear();
    for (int c = FirstPlayerColumn; c < g_.Cols(); ++c) {
      const std::string& header = g_.TextMatrix(HeaderRow, c);
      if (header.empty()) continue;
      list.AddItem(header);
      if (c == col_) list.SetListIndex(list.NewIndex());
    }
  }

  void Finish() {
    if (endEdit_) SetRequestWord(w_, "");
    g_.SetRedraw(true);
    g_.SetFocus();
  }

  WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w_;
  vb::FlexGrid& g_;
  vb::TextBox& box_;
  bool endEdit_;
  int col_;
};

}  // namespace

void CommitPlayerName(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
    NameCommitOrigin origin) {
  NameCommit(w, origin).Run();
}

}  // namespace vd
