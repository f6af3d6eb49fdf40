#include "grid/winner_editor.h"

#include <algorithm>

#include "app/main_window.h"
#include "grid/cell_geometry.h"
#include "grid/cell_text.h"
#include "grid/editor_commits.h"
#include "grid/end_edit.h"
#include "grid/grid_cell_events.h"
#include "grid/winner_marking.h"
#include "platform/forms/constants.h"
#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int ScoreOf(const vb::TextBox& box) { return static_cast<int>(vb::Val(box.Text())); }

bool SameTrimmed(const std::string& a, const std::string& b) { return vb::SameText(vb::Trim(a), vb::Trim(b)); }

bool IsScoreItem(const std::string& item) { return item.empty() || vb::Left(item, 3) == "   "; }

bool BothScoresGiven(const FrmVandreth& w) { return !w.TxtScore(0).Text().empty() && !w.TxtScore(1).Text().empty(); }

void HideWinnerEditor(FrmVandreth& w) {
  w.TxtScore(0).SetVisible(false);
  w.TxtScore(1).SetVisible(false);
  w.LstScore.SetVisible(false);
}

void SelectAll(vb::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(vb::Len(box.Text())));
}

// The item matching the edited row's team cells: the visitor's, the home team's, or the score item.
void NormaliseSelection(FrmVandreth& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  const std::string chosen = w.LstScore.Text();
  int item = ScoreItem;
  if (!IsScoreItem(chosen) && SameTrimmed(chosen, g.TextMatrix(w.EditRow, VisitorColumn))) item = VisitorItem;
  else if (!IsScoreItem(chosen) && SameTrimmed(chosen, g.TextMatrix(w.EditRow, HomeColumn))) item = HomeItem;
  w.LstScore.SetListIndex(item);
}

bool IsTieBreakerGame(const vb::FlexGrid& g, int row) {
  const int last = g.Rows() - 1;
  const auto same = [&](int col) {
    const std::string team = vb::Trim(g.TextMatrix(row, col));
    return !team.empty() && vb::SameText(team, vb::Trim(g.TextMatrix(last, col)));
  };
  return same(VisitorColumn) || same(HomeColumn);
}

// The tie-breaker game's result cell follows its row's result: both scores, or the placeholder.
void CopyTieBreakerResult(FrmVandreth& w, const std::string& result, bool bothScores) {
  vb::FlexGrid& g = w.FlexGrid;
  const int last = g.Rows() - 1;
  const std::string now = bothScores ? WinnerScorePart(result) + "  (" +
                                           std::to_string(ScoreOf(w.TxtScore(0)) + ScoreOf(w.TxtScore(1))) + ")"
                                     : std::string(TieBreakerPlaceholder);
  if (g.TextMatrix(last, WinnerColumn) == now) return;
  g.SetTextMatrix(last, WinnerColumn, now);
  UpdateTieBreakerStandings(w);
  NoteCellChange(w, true);
}

// The loser's team cell loses its padding; nothing is trimmed for a drawn game. The winner is told by the team
// key, which a name cut to make room for the score still carries.
void TrimLosingTeam(vb::FlexGrid& g, int row, const std::string& result) {
  const auto won = [&](int col) { return SameTeam(result, g.TextMatrix(row, col)); };
  const int winner = won(VisitorColumn) ? VisitorColumn : won(HomeColumn) ? HomeColumn : -1;
  if (winner < 0) return;
  const int loser = winner == VisitorColumn ? HomeColumn : VisitorColumn;
  g.SetTextMatrix(row, loser, vb::Trim(g.TextMatrix(row, loser)));
}


void MoveTo(vb::FlexGrid& g, int row, int col) {
  g.SetRow(row);
  g.SetCol(col);
}

void WinnerEditorKey(FrmVandreth& w, int KeyAscii) {
  vb::FlexGrid& g = w.FlexGrid;
  NormaliseSelection(w);
  const bool commits = !IsScoreItem(w.LstScore.Text()) || BothScoresGiven(w);
  w.KeyCommitMark = KeyCommitEnterKey;
  if (commits) w.LstScore_MouseDown(vb::vbLeftButton, 0, 0, 0);
  w.KeyCommitMark = KeyCommitNone;
  if (commits) HideWinnerEditor(w);
  if (KeyAscii == vb::vbKeyReturn) {
    if (w.LstScore.Visible()) return;
    StepDown(w);
  }
  const int lit = HighlightedRow(w);
  if (lit >= 0 && !g.TextMatrix(g.Row(), VisitorColumn).empty()) RemoveRowHighlight(w, lit);
  MoveTo(g, w.EditRow, w.EditCol);
  g.SetRedraw(true);
}

void ScorePairKey(FrmVandreth& w, int KeyAscii) {
  vb::FlexGrid& g = w.FlexGrid;
  w.KeyCommitMark = KeyCommitEnterKey;
  w.TxtScore_DblClick(0);
  w.KeyCommitMark = KeyCommitNone;
  if (KeyAscii != vb::vbKeyReturn) return;
  StepDown(w);
  if (w.RowHighlightOn() && g.CellBackColor() != HighlightBackColor) KeyboardMoveStep(w, g.Row());
  g.SetRedraw(true);
  g.SetFocus();
}

}  // namespace

std::string NormalisedScore(const std::string& text) {
  const std::string score = vb::Trim(text);
  if (!AllDigits(score)) return "";
  return score.size() > 1 && score[0] == '0' ? score.substr(1) : score;
}

void UpdateTieBreakerStandings(FrmVandreth& w) { RunCommitEdit(w, UpdateTieBreakerStandingsKind); }

void CommitWinner(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  const int row = g.Row();
  const int col = g.Col();
  MoveTo(g, w.EditRow, w.EditCol);
  NormaliseSelection(w);
  w.LstScore_MouseDown(vb::vbLeftButton, 0, 0, 0);
  w.KeyCommitMark = KeyCommitNone;
  MoveTo(g, row, col);
  SetRequestWord(w, "");
}

// The winner commit: the scores decide the winner when both are given, else the chosen team wins alone.
void FrmVandreth::LstScore_MouseDown(int, int, float, float) {
  vb::FlexGrid& g = FlexGrid;
  const int row = g.Row();
  const std::string was = g.TextMatrix(row, WinnerColumn);
  g.SetRedraw(false);
  for (int i : {0, 1}) TxtScore(i).SetText(NormalisedScore(TxtScore(i).Text()));
  const bool bothScores = BothScoresGiven(*this);
  const bool scoreItem = IsScoreItem(LstScore.Text());
  std::string now = was;
  if (bothScores) {
    now = vb::Trim(GameResultText(g.TextMatrix(row, VisitorColumn), g.TextMatrix(row, HomeColumn),
                                  ScoreOf(TxtScore(0)), ScoreOf(TxtScore(1)), ColumnFit(*this, WinnerColumn)));
  } else if (!scoreItem) {
    now = LstScore.Text();
  }
  g.SetTextMatrix(row, WinnerColumn, now);
  NoteCellChange(*this, now != was);
  if (IsTieBreakerGame(g, row)) CopyTieBreakerResult(*this, now, bothScores);
  if (now.empty() && scoreItem) {
    g.SetRedraw(true);
    TxtScore(0).SetFocus();
    return;
  }
  if (now != was) {
    TrimLosingTeam(g, row, now);
    MarkCorrectPicks();
    RefreshPlayerTotals(EveryPlayerColumn);
  }
  g.SetRedraw(true);
  if (KeyCommitMark != KeyCommitEnterKey) HideWinnerEditor(*this);
  g.SetFocus();
}

// The score pair's commit: the left box's score first; an incomplete pair means no result yet.
void FrmVandreth::TxtScore_DblClick(int) {
  for (int i : {0, 1}) {
    const std::string score = vb::Trim(TxtScore(i).Text());
    TxtScore(i).SetText(AllDigits(score) ? score : "");
  }
  if (LstScore.Visible()) return;
  for (int i : {0, 1}) TxtScore(i).SetText(NormalisedScore(TxtScore(i).Text()));
  vb::FlexGrid& g = FlexGrid;
  const int last = g.Rows() - 1;
  const std::string was = g.TextMatrix(last, WinnerColumn);
  const std::string now = BothScoresGiven(*this) ? TieBreakerScoreText(ScoreOf(TxtScore(0)), ScoreOf(TxtScore(1)))
                                                 : std::string(TieBreakerPlaceholder);
  g.SetTextMatrix(last, WinnerColumn, now);
  OptSelect(2).SetFocus();
  TxtScore(0).SetVisible(false);
  TxtScore(1).SetVisible(false);
  if (now != was) {
    SetWeekDirty(1);
    MnuFile(7).SetChecked(true);  // HoldRedraw: the standings leave the redraw to us
    UpdateTieBreakerStandings(*this);
    MnuFile(7).SetChecked(false);
    g.SetRedraw(true);
  }
  NoteCellChange(*this, false);
}

void FrmVandreth::TxtScore_KeyPress(int, int& KeyAscii) {
  switch (KeyAscii) {
    case vb::vbKeyBack:
    case vb::vbKeyEscape:
      return;
    // The main window's search keys.
    case 'B': case 'b': case 'Z': case 'z': case 'X': case 'x':
      KeyAscii = 0;
      return;
    default:
      if (KeyAscii >= '0' && KeyAscii <= '9') return;
  }
  const int key = KeyAscii;
  KeyAscii = 0;
  if (LstScore.Visible()) return WinnerEditorKey(*this, key);
  ScorePairKey(*this, key);
}

void FrmVandreth::TxtScore_KeyDown(int Index, int& KeyCode, int) {
  if (KeyCode != vb::vbKeyUp && KeyCode != vb::vbKeyDown) return;
  if (LstScore.Visible()) {
    LstScore.SetListIndex(KeyCode == vb::vbKeyUp ? VisitorItem : HomeItem);
  } else {
    TxtScore(Index).SetFocus();
    SelectAll(TxtScore(Index));
  }
  KeyCode = 0;
}

// Only numbers stay in a box; a full box hands the focus to the other one.
void FrmVandreth::TxtScore_Change(int Index) {
  vb::TextBox& box = TxtScore(Index);
  if (!box.Text().empty() && !vb::IsNumeric(box.Text())) return box.SetText("");
  if (!TxtScore(0).Visible() || !TxtScore(1).Visible() || vb::Len(box.Text()) < 2) return;
  vb::TextBox& other = TxtScore(1 - Index);
  other.SetFocus();
  SelectAll(other);
}

void WireWinnerEditor(FrmVandreth& w) {
  w.LstScore.SetForeColor(CorrectPickColor);
  w.LstScore.SetWidth(1650);
  w.LstScore.SetHeight(650);
  for (int i : {0, 1}) {
    w.TxtScore(i).SetWidth(330);
    w.TxtScore(i).SetHeight(285);
    w.TxtScore(i).SetAlignment(2);
  }
  w.LstScore.MouseDown = [&w](int Button, int Shift, float X, float Y) { w.LstScore_MouseDown(Button, Shift, X, Y); };
  w.TxtScore.On(&vb::TextBox::DblClick, [&w](int Index) { w.TxtScore_DblClick(Index); });
  w.TxtScore.On(&vb::TextBox::KeyPress, [&w](int Index, int& KeyAscii) { w.TxtScore_KeyPress(Index, KeyAscii); });
  w.TxtScore.On(&vb::TextBox::KeyDown,
                [&w](int Index, int& KeyCode, int Shift) { w.TxtScore_KeyDown(Index, KeyCode, Shift); });
  w.TxtScore.On(&vb::TextBox::Change, [&w](int Index) { w.TxtScore_Change(Index); });
}

}  // namespace vd
