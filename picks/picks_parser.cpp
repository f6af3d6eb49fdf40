/*
 * Turns one player's picks text into his column of the week grid. A PicksParse is built for each
 * call on the edit column. Run reads the text, from the player's file when asked, then Prepare,
 * ParseGames, WriteGuess and ColourPicks fill the column, and End gives back the cursor, windows,
 * totals and sound. Any exception inside Run goes to Fail, which gives back the windows and shows
 * a message, leaving what was written. RunInBatch runs the same middle steps without reading,
 * ending or catching, so redraw, standings and errors stay with the batch.
 */
#include "picks/picks_parser.h"

#include "app/window/column_fit.h"
#include <exception>
#include <optional>
#include <vector>

#include "app/window/grid_self_move.h"
#include "app/window/product_title.h"
#include "app/window/sound_cue.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/editor_commits.h"
#include "grid/week/week_scoring.h"
#include "grid/winner_marking.h"
#include "picks/game_row_picks.h"
#include "picks/picks_file_names.h"
#include "picks/picks_file_text.h"
#include "picks/picks_guess.h"
#include "picks/picks_import.h"
#include "picks/picks_notices.h"
#include "picks/player_files.h"
#include "picks/team_aliases.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"
#include "store/season_layout.h"

namespace vd {

namespace {

class PicksParse {
public:
  PicksParse(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, PicksSource source,
             bool batch = false)
      : w_(w), g_(w.FlexGrid), text_(w.RhTxBx), fromFile_(source == PicksSource::FromPlayerFile), batch_(batch),
        col_(w.EditCol) {}

  void RunInBatch() {
    // An empty buffer clears the column instead of being parsed; in a batch that is all it does.
    if (text_.Length() == 0) return EmptyColumn();
    Prepare();
    ParseGames();
    WriteGuess();
    ColourPicks();
  }

  void Run() {
    try {
      if (!ReadText()) return;
      // Empty text clears the column and still runs End, so the cursor, windows and totals come
      // back.
      if (text_.Length() == 0) {
        EmptyColumn();
        return End();
      }
      Prepare();
      ParseGames();
      WriteGuess();
      ColourPicks();
      End();
    } catch (const std::exception&) {
      Fail();
    }
  }

private:
  std::string Player() const { return g_.TextMatrix(HeaderRow, col_); }
  const std::string& Cell(int row) const { return g_.TextMatrix(row, col_); }

  void EnableWindows(bool on) {
    w_.SetEnabled(on);
    w_.picks().EnableWindow(on);
  }

  void SetForeColor(int row, vb::Color color) {
    GridSelfMoveScope quiet(w_);
    g_.SetCol(col_);
    g_.SetRow(row);
    g_.SetCellForeColor(color);
  }

  void CursorToEditRow() {
    GridSelfMoveScope quiet(w_);
    g_.SetRow(w_.EditRow);
  }

  // The standings re-rated with the redraw held off, as the caller's hold was.
  void RunStandings() {
    // The hold flag is saved and put back afterwards, so a caller that already held the redraw
    // keeps holding it.
    const bool held = w_.HoldRedraw();
    w_.SetHoldRedraw(true);
    RunCommitEdit(w_, CommitKind::TieBreakerStandings);
    w_.SetHoldRedraw(held);
  }

  // False when the parse ends here.
  bool ReadText() {
    if (!fromFile_) return true;
    // Only the first file listed for the player is read; with none, the parse fails with Fail's
    // message.
    const std::vector<std::string> files = PlayerFilesInPicksFolder(Player());
    if (files.empty()) {
      Fail();
      return false;
    }
    const long length = LoadPicksFile(w_, PicksFolder() + "/" + files.front());
    // Over PicksFileLimit the parse stops here, and because End will not run, the pointer, windows
    // and redraw are given back here.
    if (length <= PicksFileLimit) return true;
    vb::Screen.SetMousePointer(vb::vbDefault);
    EnableWindows(true);
    g_.SetRedraw(true);
    vb::MsgBox(PicksFileSizeMessage(length), NoticeButtons, ProductTitle);
    return false;
  }

  void EmptyColumn() {
    if (!batch_) g_.SetRedraw(false);
    // This is read before the loop clears the row: the standings need a rerun only when a guess
    // was there to remove.
    const bool heldGuess = !Cell(TieBreakerRow).empty();
    for (int row = FirstGameRow; row <= TieBreakerRow; ++row) {
      // The week is marked dirty only when a cell held text, so clearing an empty column marks
      // nothing.
      if (!Cell(row).empty()) w_.SetWeekDirty(1);
      g_.SetTextMatrix(row, col_, "");
      SetForeColor(row, DefaultForeColor);
    }
    if (batch_) return;
    if (heldGuess) RunStandings();
    g_.SetRedraw(true);
  }

  void Prepare() {
    if (!batch_) {
      vb::Screen.SetMousePointer(vb::vbHourglass);
      EnableWindows(false);
    }
    for (GameRow row = FirstGameRow; row <= LastGameRow; ++row) {
      // Game rows map to zero-based game indexes; row FirstGameRow+2 fills index 2.
      const auto game = static_cast<std::size_t>(row - FirstGameRow);
      games_.Visitor[game] = g_.TextMatrix(row, VisitorColumn);
      games_.Home[game] = g_.TextMatrix(row, HomeColumn);
    }
    values_ = PointValues::ForVisitors(games_.Visitor);
    // Without the season database the aliases cannot be read. The VbError thrown here reaches
    // Run's catch and so Fail; in a batch it reaches the caller.
    if (!w_.SeasonDb) throw vb::VbError(91, "Object variable or With block variable not set");
    aliases_ = TeamAliases::Read(*w_.SeasonDb, w_.picks().LookForTeamAlias());
  }

  void ParseGames() {
    // The last flag is the bracket rule, on only outside a batch.
    PicksSearch search{text_, games_, aliases_, values_, !batch_};
    const std::array<ColumnPick, MaxGamesPerWeek> picks = ReadColumnPicks(search);
    const CellFit fit = ColumnFit(w_, col_);
    for (GameRow row = FirstGameRow; row <= LastGameRow; ++row) {
      const ColumnPick& pick = picks[static_cast<std::size_t>(row - FirstGameRow)];
      // Untouched rows keep what they held. Emptied rows are cleared and mark the week dirty only
      // when text was there. Every other result writes the team and points, padded to the column
      // fit, and always marks it dirty.
      if (pick.Result == RowPick::Untouched) continue;
      if (pick.Result == RowPick::Emptied) {
        if (!Cell(row).empty()) w_.SetWeekDirty(1);
        g_.SetTextMatrix(row, col_, "");
        continue;
      }
      g_.SetTextMatrix(row, col_, PickText(pick.Team, pick.Points, fit, PickPadding::WeekLoad));
      w_.SetWeekDirty(1);
    }
  }

  void WriteGuess() {
    if (const std::optional<std::string> guess = FindGuess(text_)) {
      g_.SetTextMatrix(TieBreakerRow, col_, *guess);
      if (!batch_) {
        // From a file no caller holds the redraw, so it is held off here around the standings run.
        if (fromFile_) g_.SetRedraw(false);
        RunStandings();
        if (fromFile_) g_.SetRedraw(true);
      }
      w_.SetWeekDirty(1);
      return;
    }
    // With no guess found, the row is cleared and reset to the default colour; an earlier guess
    // marks the week dirty and, outside a batch, reruns the standings.
    const bool heldGuess = !Cell(TieBreakerRow).empty();
    if (heldGuess) w_.SetWeekDirty(1);
    g_.SetTextMatrix(TieBreakerRow, col_, "");
    SetForeColor(TieBreakerRow, DefaultForeColor);
    if (heldGuess && !batch_) RunStandings();
  }

  void ColourPicks() {
    // From a file the redraw goes off here and comes back in End; in a batch fromFile_ is false,
    // so the redraw is not touched.
    if (fromFile_) g_.SetRedraw(false);
    g_.SetFocusRect(vb::flex::FocusRect::None);
    // Every game row is recoloured, so a pick that no longer matches the winner goes back to the
    // default colour.
    for (GameRow row = FirstGameRow; row <= LastGameRow; ++row)
      SetForeColor(row, CorrectPick(Cell(row), g_.TextMatrix(row, WinnerColumn)) ? CorrectPickColor : DefaultForeColor);
  }

  void End() {
    if (w_.WeekDirty() == 1) w_.SetUndoItemsShown(true);
    CursorToEditRow();
    EnableWindows(true);
    // Only the edited column's header totals are refreshed.
    RefreshPlayerTotals(w_, TotalsScope::SelectedColumnOnly);
    vb::Screen.SetMousePointer(vb::vbDefault);
    g_.SetFocusRect(vb::flex::FocusRect::Heavy);
    if (fromFile_) g_.SetRedraw(true);
    SoundCue(w_, PicksReadSound);
  }

  // Whatever was written stays; the windows are given back before the message.
  void Fail() {
    vb::Screen.SetMousePointer(vb::vbDefault);
    EnableWindows(true);
    CursorToEditRow();
    g_.SetRedraw(true);
    g_.SetFocusRect(vb::flex::FocusRect::Heavy);
    // The message names the column's header player, upper-cased.
    vb::MsgBox("Unable to load picks for " + vb::UCase(Player()), NoticeButtons, ProductTitle);
  }

  WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w_;
  vb::FlexGrid& g_;
  vb::PicksTextBuffer& text_;
  bool fromFile_;
  bool batch_;
  int col_;
  WeekGames games_;
  PointValues values_;
  TeamAliases aliases_;
};

}  // namespace

std::string PicksFileSizeMessage(long length) {
  // A length of 4000 gives "File size: 4000 Bytes." followed by the fixed limit line.
  return "File size: " + std::to_string(length) + " Bytes.\nPlayer picks files cannot be over 3KB (3072 Bytes).";
}

void ParsePicks(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                PicksSource Source) {
  // A temporary parser for each call, so no games, values or aliases carry over between players.
  PicksParse(w, Source).Run();
}

void ParseBatchPicks(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  // Batch text always comes from the buffer, so fromFile_ is false and neither ReadText nor the
  // file redraw steps run.
  PicksParse(w, PicksSource::FromLoadedText, true).RunInBatch();
}

}  // namespace vd
