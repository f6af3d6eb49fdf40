/*
 * Edits a player's tie-breaker guess, held in the grid's last row at EditCol, through the
 * TxtBreaker box. The key-press handler commits once a non-digit key arrives, and the key-down
 * handler steps the number with the arrows. A commit normalises the text, writes it to the cell,
 * and reruns the standings only when the cell's text changed.
 */
#include "grid/guess_editor.h"

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/week/cell_text.h"
#include "grid/editor_commits.h"
#include "grid/editor_opening.h"
#include "grid/grid_cell_events.h"
#include "grid/winner_marking.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

// The arrows wrap round here only: a typed 250 steps on to 249 or 251.
constexpr int WrapHigh = 100;

// "007" is 7, "070" is 70, "00" is 0: leading zeros go in two steps.
std::string GuessValue(const std::string& text) {
  std::string guess = vb::Trim(text);
  // Anything other than digits, once trimmed, becomes the empty guess.
  if (!DigitsOnly(guess)) return "";
  // For example, "007" becomes "07" and then "7"; "070" becomes "70" and stops; "00" becomes "0".
  if (guess.starts_with('0')) guess = vb::Right(guess, 2);
  if (guess.starts_with('0')) guess = vb::Right(guess, 1);
  return guess;
}

const std::string& GuessCell(const WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  return g.TextMatrix(g.Rows() - 1, w.EditCol);
}

int SteppedGuess(int guess, bool up) {
  // For example, 100 up gives 0, 0 down gives 100, and 250 up gives 251.
  if (up) return guess == WrapHigh ? 0 : guess + 1;
  return guess == 0 ? WrapHigh : guess - 1;
}

}  // namespace

void CommitGuess(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  vb::TextBox& box = w.TxtBreaker;
  box.SetText(GuessValue(box.Text()));
  // The old text is copied before the write so that a change can be detected.
  const std::string was = GuessCell(w);
  g.SetTextMatrix(g.Rows() - 1, w.EditCol, box.Text());
  box.SetVisible(false);
  const bool changed = GuessCell(w) != was;
  // An unchanged guess skips the dirty mark and the standings commit, but still passes through
  // NoteCellChange.
  if (changed) {
    w.SetWeekDirty(1);
    w.NeutralOption().SetFocus();
    RunCommitEdit(w, CommitKind::TieBreakerStandings);
  }
  NoteCellChange(w, false);
  g.SetFocus();
}

void GuessBoxKeyPress(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                      int& KeyAscii) {
  const int key = TakeCommitKey(KeyAscii);
  if (key == 0) return;
  vb::FlexGrid& g = w.FlexGrid;
  // The raw box text is compared with the cell, so "007" over "7" still goes through CommitGuess;
  // an equal text just hides the box.
  if (w.TxtBreaker.Text() != GuessCell(w)) {
    CommitGuess(w);
  } else {
    w.TxtBreaker.SetVisible(false);
    g.SetFocus();
  }
  // Only Enter moves on: back to the EditCell, then one row down, which wraps from the last row to
  // the first game row.
  if (key != vb::vbKeyReturn) return;
  MoveToEditCell(w);
  StepDownFollowingHighlight(w);
  g.SetFocus();
}

void GuessBoxKeyDown(WeekGridRole& w, int& KeyCode) {
  const bool up = KeyCode == vb::vbKeyRight || KeyCode == vb::vbKeyUp;
  const bool down = KeyCode == vb::vbKeyLeft || KeyCode == vb::vbKeyDown;
  // Every other key is left to the box.
  if (!up && !down) return;
  vb::TextBox& box = w.TxtBreaker;
  // The text is read with Val and truncated to int before stepping.
  box.SetText(std::to_string(SteppedGuess(static_cast<int>(vb::Val(box.Text())), up)));
  // KeyCode 0 cancels the arrow for the box, and the whole new number is reselected.
  KeyCode = 0;
  box.SetFocus();
  SelectAllText(box);
}

}  // namespace vd
