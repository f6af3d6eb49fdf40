/*
 * Commits the winner editor over a game row and the bare score pair over the tie-breaker result
 * cell in the last row. CommitWinnerChoice writes the result from both scores through
 * GameResultText or from the chosen team, then trims the loser, marks correct picks and refreshes
 * every column's totals, and mirrors the score into the last row when the row is the tie-breaker
 * game. CommitScorePair writes the tie-breaker text straight from the boxes. Key handlers set
 * KeyCommitMark to the Enter value around a commit so they, not the commit, decide whether the
 * editor closes.
 */
#include "grid/winner_editor.h"

#include "app/window/column_fit.h"
#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/editor_commits.h"
#include "grid/editor_opening.h"
#include "grid/grid_cell_events.h"
#include "grid/winner_marking.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

// The commits run NumberBoxValue or DigitsOnly first, so the text read here is digits or empty.
int ScoreOf(const vb::TextBox& box) { return static_cast<int>(vb::Val(box.Text())); }

bool SameTrimmed(const std::string& a, const std::string& b) { return vb::SameText(vb::Trim(a), vb::Trim(b)); }

// An empty item, or one starting with three blanks as ScoreItemText does, is the score item rather
// than a team.
bool IsScoreItem(const std::string& item) { return item.empty() || vb::Left(item, 3) == "   "; }

// Only a full pair decides the result by scores; one box alone leaves the list's choice in charge.
bool BothScoresGiven(const WeekGridRole& w) { return !w.TxtScore(0).Text().empty() && !w.TxtScore(1).Text().empty(); }

void HideWinnerEditor(WeekGridRole& w) {
  w.TxtScore(0).SetVisible(false);
  w.TxtScore(1).SetVisible(false);
  w.LstScore.SetVisible(false);
}

// The item matching the edited row's team cells: the visitor's, the home team's, or the score item.
void NormaliseSelection(WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  const std::string chosen = w.LstScore.Text();
  // The score item is the fallback for a text matching neither team cell; the visitor is tested
  // first, so two team cells that trim equal select the visitor.
  int item = ScoreItem;
  if (!IsScoreItem(chosen) && SameTrimmed(chosen, g.TextMatrix(w.EditRow, VisitorColumn))) item = VisitorItem;
  else if (!IsScoreItem(chosen) && SameTrimmed(chosen, g.TextMatrix(w.EditRow, HomeColumn))) item = HomeItem;
  w.LstScore.SetListIndex(item);
}

bool IsTieBreakerGame(const vb::FlexGrid& g, int row) {
  // The last grid row holds the tie-breaker game's teams; a row is that game when a trimmed,
  // non-empty visitor or home cell equals the same column there, ignoring case.
  const int last = g.Rows() - 1;
  const auto same = [&](int col) {
    const std::string team = vb::Trim(g.TextMatrix(row, col));
    return !team.empty() && vb::SameText(team, vb::Trim(g.TextMatrix(last, col)));
  };
  return same(VisitorColumn) || same(HomeColumn);
}

// The tie-breaker game's result cell follows its row's result: both scores, or the placeholder.
void CopyTieBreakerResult(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                          const std::string& result, bool bothScores) {
  vb::FlexGrid& g = w.FlexGrid;
  const int last = g.Rows() - 1;
  // Visitor 14 and home 21 give a result ending "21 - 14", so the text is "21 - 14  (35)": the
  // order follows the result, the sum the boxes.
  const std::string now = bothScores ? WinnerScorePart(result) + "  (" +
                                           std::to_string(ScoreOf(w.TxtScore(0)) + ScoreOf(w.TxtScore(1))) + ")"
                                     : std::string(TieBreakerPlaceholder);
  // An unchanged text returns here, so the standings are not rerun and no change is noted.
  if (g.TextMatrix(last, WinnerColumn) == now) return;
  g.SetTextMatrix(last, WinnerColumn, now);
  RunCommitEdit(w, CommitKind::TieBreakerStandings);
  NoteCellChange(w, true);
}

// The loser's team cell loses its padding; nothing is trimmed for a drawn game. The winner is told by the team
// key, which a name cut to make room for the score still carries.
void TrimLosingTeam(vb::FlexGrid& g, int row, const std::string& result) {
  const auto won = [&](int col) { return SameTeam(result, g.TextMatrix(row, col)); };
  // The visitor is tested first, and a result whose key matches neither team cell leaves both
  // cells as they are.
  const int winner = won(VisitorColumn) ? VisitorColumn : won(HomeColumn) ? HomeColumn : -1;
  if (winner < 0) return;
  const int loser = winner == VisitorColumn ? HomeColumn : VisitorColumn;
  g.SetTextMatrix(row, loser, vb::Trim(g.TextMatrix(row, loser)));
}

void WinnerEditorKey(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                     int KeyAscii) {
  NormaliseSelection(w);
  // A team item commits at once; the score item commits only with both boxes filled, else the
  // editor stays open for the missing score.
  const bool commits = !IsScoreItem(w.LstScore.Text()) || BothScoresGiven(w);
  // Under the Enter mark CommitWinnerChoice does not hide the editor; it is hidden here only after
  // a commit, and FinishKeyCommit learns whether the list still shows.
  w.KeyCommitMark = KeyCommitEnterKey;
  if (commits) CommitWinnerChoice(w);
  w.KeyCommitMark = KeyCommitNone;
  if (commits) HideWinnerEditor(w);
  FinishKeyCommit(w, KeyAscii, w.LstScore.Visible());
}

void ScorePairKey(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, int KeyAscii) {
  vb::FlexGrid& g = w.FlexGrid;
  w.KeyCommitMark = KeyCommitEnterKey;
  CommitScorePair(w);
  w.KeyCommitMark = KeyCommitNone;
  // Only Return moves the highlight down and gives the grid its redraw and focus back.
  if (KeyAscii != vb::vbKeyReturn) return;
  StepDownFollowingHighlight(w);
  g.SetRedraw(true);
  g.SetFocus();
}

}  // namespace

void CommitWinner(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  // The cursor is saved before the commit moves to the edit cell, then restored after the mark is
  // cleared.
  const GridCell was = CurrentCell(w);
  MoveToEditCell(w);
  NormaliseSelection(w);
  CommitWinnerChoice(w);
  w.KeyCommitMark = KeyCommitNone;
  MoveCursorTo(w, was);
  SetRequestWord(w, "");
}

void CommitWinnerChoice(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  MoveToEditCell(w);
  const int row = g.Row();
  const std::string was = g.TextMatrix(row, WinnerColumn);
  g.SetRedraw(false);
  // Scores are normalised before anything reads them, so "05" counts as 5 and a text with other
  // characters as no score.
  for (int i : {0, 1}) w.TxtScore(i).SetText(NumberBoxValue(w.TxtScore(i).Text()));
  const bool bothScores = BothScoresGiven(w);
  const bool scoreItem = IsScoreItem(w.LstScore.Text());
  std::string now = was;
  // Both scores outrank the list's choice; with fewer, a team item is written as chosen and the
  // score item leaves the cell as it was.
  if (bothScores) {
    now = vb::Trim(GameResultText(g.TextMatrix(row, VisitorColumn), g.TextMatrix(row, HomeColumn),
                                  ScoreOf(w.TxtScore(0)), ScoreOf(w.TxtScore(1)), ColumnFit(w, WinnerColumn)));
  } else if (!scoreItem) {
    now = w.LstScore.Text();
  }
  g.SetTextMatrix(row, WinnerColumn, now);
  NoteCellChange(w, now != was);
  // The copy runs before the early return below, so an incomplete pair still resets the
  // tie-breaker cell to its placeholder.
  if (IsTieBreakerGame(g, row)) CopyTieBreakerResult(w, now, bothScores);
  // An empty cell with the score item chosen means no result yet: the editor stays open with the
  // focus in the first box and nothing is refreshed.
  if (now.empty() && scoreItem) {
    g.SetRedraw(true);
    w.TxtScore(0).SetFocus();
    return;
  }
  // Trimming, marking and the totals of every player column run only when the cell's text changed.
  if (now != was) {
    TrimLosingTeam(g, row, now);
    MarkCorrectPicks(w);
    RefreshPlayerTotals(w, TotalsScope::EveryPlayerColumn);
  }
  g.SetRedraw(true);
  if (w.KeyCommitMark != KeyCommitEnterKey) HideWinnerEditor(w);
  g.SetFocus();
}

void CommitScorePair(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  for (int i : {0, 1}) {
    const std::string score = vb::Trim(w.TxtScore(i).Text());
    // This cleaning runs even while the list shows, so the winner editor's boxes are cleaned
    // before the return below hands them back.
    w.TxtScore(i).SetText(DigitsOnly(score) ? score : "");
  }
  if (w.LstScore.Visible()) return;
  for (int i : {0, 1}) w.TxtScore(i).SetText(NumberBoxValue(w.TxtScore(i).Text()));
  vb::FlexGrid& g = w.FlexGrid;
  const int last = g.Rows() - 1;
  const std::string was = g.TextMatrix(last, WinnerColumn);
  // An incomplete pair writes the placeholder; otherwise the left box comes first, so 21 and 14
  // give "21 - 14  (35)".
  const std::string now = BothScoresGiven(w) ? TieBreakerScoreText(ScoreOf(w.TxtScore(0)), ScoreOf(w.TxtScore(1)))
                                             : std::string(TieBreakerPlaceholder);
  g.SetTextMatrix(last, WinnerColumn, now);
  // The focus leaves the boxes before they are hidden.
  w.NeutralOption().SetFocus();
  w.TxtScore(0).SetVisible(false);
  w.TxtScore(1).SetVisible(false);
  // The week is marked dirty and the standings run only on a real change.
  if (now != was) {
    w.SetWeekDirty(1);
    w.SetHoldRedraw(true);  // the standings leave the redraw to us
    RunCommitEdit(w, CommitKind::TieBreakerStandings);
    w.SetHoldRedraw(false);
    g.SetRedraw(true);
  }
  NoteCellChange(w, false);
}

void ScoreBoxKeyPress(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, int,
                      int& KeyAscii) {
  const int key = TakeCommitKey(KeyAscii);
  // A 0 from TakeCommitKey leaves the key to the box; a commit key goes to the list's editor when
  // it shows, else to the score pair.
  if (key == 0) return;
  if (w.LstScore.Visible()) return WinnerEditorKey(w, key);
  ScorePairKey(w, key);
}

void ScoreBoxKeyDown(WeekGridRole& w, int Index, int& KeyCode) {
  if (KeyCode != vb::vbKeyUp && KeyCode != vb::vbKeyDown) return;
  if (w.LstScore.Visible()) {
    // Up chooses the visitor and Down the home team; without the list the box's whole text is
    // selected, and KeyCode is zeroed so the key does nothing more.
    w.LstScore.SetListIndex(KeyCode == vb::vbKeyUp ? VisitorItem : HomeItem);
  } else {
    w.TxtScore(Index).SetFocus();
    SelectAllText(w.TxtScore(Index));
  }
  KeyCode = 0;
}

void ScoreBoxChange(WeekGridRole& w, int Index) {
  vb::TextBox& box = w.TxtScore(Index);
  // Any numeric text stays here; the commits later keep digits only.
  if (!box.Text().empty() && !vb::IsNumeric(box.Text())) return box.SetText("");
  // The focus moves on only when both boxes show and this one holds two or more characters, so a
  // two-digit score jumps to the other box.
  if (!w.TxtScore(0).Visible() || !w.TxtScore(1).Visible() || vb::Len(box.Text()) < 2) return;
  vb::TextBox& other = w.TxtScore(1 - Index);
  other.SetFocus();
  SelectAllText(other);
}

}  // namespace vd
