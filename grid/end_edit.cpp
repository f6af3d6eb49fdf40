/*
 * Ends the grid's open edit in three fixed steps: the blank-pick search's mark is cleared, the row
 * highlight is settled by the RequestWord, and then the first visible editor is committed. The
 * highlight step reads the RequestWord before the commit step rewrites it, so the two steps cannot
 * swap.
 */
#include "grid/end_edit.h"

#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/blank_pick_search.h"
#include "grid/editor_commits.h"
#include "grid/row_highlight.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

namespace vd {

namespace {

// The RequestWord is emptied even when nothing else happens. The cursor's row and column are saved
// first and put back after the highlight is removed, so the cursor ends on the cell it was on.
void DropHighlightStep(WindowRoles<WeekGridRole, MailboxRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  SetRequestWord(w, "");
  const int row = g.Row();
  const int col = g.Col();
  const int lit = HighlightedRow(w);
  // For example, with row 5 lit, GridClickFlag set and the cursor on row 5, the highlight and the
  // flag word stay.
  if (lit < 0 || (FlagWordIs(w, GridClickFlag) && lit == row)) return;
  RemoveRowHighlight(w, lit);
  g.SetRow(row);
  g.SetCol(col);
  g.SetRedraw(true);
  SetFlagWord(w, "");
}

// KeepHighlight is used up and changes nothing else. With highlighting off, both words are reset.
// Only DropHighlight with highlighting on removes a highlight. Any other word is left for the
// commit step.
void HighlightStep(WindowRoles<WeekGridRole, MailboxRole> w) {
  if (RequestWordIs(w, KeepHighlight)) {
    SetRequestWord(w, "");
  } else if (!w.RowHighlightOn()) {
    SetRequestWord(w, "");
    SetFlagWord(w, "");
  } else if (RequestWordIs(w, DropHighlight)) {
    DropHighlightStep(w);
  }
}

// Only the first visible editor, in this order, is committed. RunCommitEdit leaves the RequestWord
// as it sets it. The guess has the word cleared before its commit, and the score pair after.
void CommitStep(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  if (w.TxtName.Visible()) return RunCommitEdit(w, CommitKind::Name);
  if (w.TxtPts.Visible()) return RunCommitEdit(w, CommitKind::Points);
  if (w.LstScore.Visible()) return RunCommitEdit(w, CommitKind::Winner);
  if (w.TxtScore(0).Visible()) {
    RunScorePairCommit(w);
    return SetRequestWord(w, "");
  }
  if (w.TxtBreaker.Visible()) {
    SetRequestWord(w, "");
    return RunGuessCommit(w);
  }
  SetRequestWord(w, "");
}

}  // namespace

void EndGridEdit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  ClearFoundCellMark(w);
  HighlightStep(w);
  CommitStep(w);
}

}  // namespace vd
