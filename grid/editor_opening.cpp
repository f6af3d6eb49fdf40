#include "grid/editor_opening.h"

#include <string>

#include "app/window/week_grid_role.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/point_values.h"
#include "grid/winner_editor.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/control_array.h"
#include "platform/forms/host.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

constexpr int ScoreBoxWidth = 330;
constexpr int BoxInset = 30;  // from the list's right edge
constexpr int BoxDrop = 50;   // from the list's top or bottom edge
constexpr int ListTextMargin = 90;  // the list's frame and its items' margin before their text
constexpr int CaptionGap = 30;      // between the score item's caption and the boxes

void ShowFocused(vb::TextBox& box) {
  box.SetVisible(true);
  box.SetFocus();
  SelectAllText(box);
}

// The list is wide enough for the score item's whole caption, in the list's own font, left of the boxes.
void FitScoreItem(vb::ListBox& list) {
  const int caption = vb::host().TextWidth(std::string(ScoreItemText), list.Font());
  const int needed = ListTextMargin + caption + CaptionGap + ScoreBoxWidth + BoxInset;
  if (list.Width() < needed) list.SetWidth(needed);
}

// A box beside the list's right edge, at `top`.
void PlaceBesideList(vb::TextBox& box, const vb::ListBox& list, int top) {
  box.Move(list.Left() + list.Width() - box.Width() - BoxInset, top, box.Width(), box.Height());
}

std::string AsNumber(const std::string& score) { return std::to_string(static_cast<int>(vb::Val(score))); }

// The boxes and the list's choice for the winner cell's present result.
void PreselectResult(WeekGridRole& w, const std::string& visitor, const std::string& winner) {
  if (CarriesScore(winner)) {
    const GameScore s = WinnerScores(winner);
    const std::string a = s.first.empty() ? "0" : s.first;
    const std::string b = s.second.empty() ? "0" : s.second;
    if (vb::Val(a) == vb::Val(b)) {
      w.TxtScore(0).SetText(AsNumber(a));
      w.TxtScore(1).SetText(b);
      return w.LstScore.SetListIndex(ScoreItem);
    }
    // By the team key, as picks are scored: a long name may have been cut to make room for the score.
    const bool visitorWon = SameTeam(winner, visitor);
    w.TxtScore(0).SetText(visitorWon ? AsNumber(a) : b);
    w.TxtScore(1).SetText(visitorWon ? b : AsNumber(a));
    return w.LstScore.SetListIndex(visitorWon ? VisitorItem : HomeItem);
  }
  for (int i : {0, 1}) w.TxtScore(i).SetText("");
  // Click Winners stores the team cell with its padding; the list holds the names trimmed.
  w.LstScore.SetListIndex(vb::SameText(vb::Trim(winner), visitor) ? VisitorItem : HomeItem);
}

// The pick cell's side; false when it names neither team of the game. Pick and winner name their team by the team
// key, as they are scored: the week store keeps 15 characters of a pick, a winner's score may cut a long name.
bool PreselectPick(WeekGridRole& w, const std::string& pick, const std::string& visitor, const std::string& home,
                   const std::string& winner) {
  if (!pick.empty()) {
    const bool v = SameTeam(pick, visitor);
    const bool h = SameTeam(pick, home);
    if (!v && !h) return false;
    w.LstPic.SetListIndex(h ? 1 : 0);
  } else if (!winner.empty()) {
    if (SameTeam(winner, home)) w.LstPic.SetListIndex(1);
    else if (SameTeam(winner, visitor)) w.LstPic.SetListIndex(0);
  } else {
    w.LstPic.SetListIndex(1);
  }
  return true;
}

void FillFreeValues(WeekGridRole& w, int col, const std::string& ownPoints) {
  const vb::FlexGrid& g = w.FlexGrid;
  w.LstNum.Clear();
  for (int value : FreePointValues([&g](int r, int c) { return g.TextMatrix(r, c); }, col, ownPoints))
    w.LstNum.AddItem(std::to_string(value));
  if (w.LstNum.ListCount() == 0) return;
  if (w.TxtPts.Text().empty()) {
    w.TxtPts.SetText(w.LstNum.List(0));
    return w.LstNum.SetListIndex(0);
  }
  for (int i = 0; i < w.LstNum.ListCount(); ++i)
    if (w.LstNum.List(i) == w.TxtPts.Text()) return w.LstNum.SetListIndex(i);
}

// The result cell's two scores, left one first; empty without a result.
GameScore TieBreakerScores(const std::string& cell) {
  if (!TieBreakerTotal(cell)) return {};
  const std::string first = vb::Trim(vb::Left(cell, vb::InStr(cell, " - ") - 1));
  const long rest = vb::InStr(cell, " - ") + 3;
  const std::string second = vb::Trim(vb::Left(vb::Mid(cell, rest), vb::InStr(vb::Mid(cell, rest), "(") - 1));
  return {first, second};
}

}  // namespace

void SelectAllText(vb::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(vb::Len(box.Text())));
}

void OpenWinnerEditor(WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  const int row = g.Row();
  const std::string visitor = vb::Trim(g.TextMatrix(row, VisitorColumn));
  const std::string home = vb::Trim(g.TextMatrix(row, HomeColumn));
  vb::ListBox& list = w.LstScore;
  list.Clear();
  list.AddItem(visitor);
  list.AddItem(std::string(ScoreItemText));
  list.AddItem(home);
  const CellRect cell = CurrentCellInFrame(w);
  FitScoreItem(list);
  list.Move(cell.Left, cell.Top, list.Width(), list.Height());
  for (int i : {0, 1}) w.TxtScore(i).SetWidth(ScoreBoxWidth);
  PlaceBesideList(w.TxtScore(0), list, list.Top() + BoxDrop);
  PlaceBesideList(w.TxtScore(1), list, list.Top() + list.Height() - w.TxtScore(1).Height() - BoxDrop);
  PreselectResult(w, visitor, g.TextMatrix(row, WinnerColumn));
  ShowFocused(w.TxtScore(0));
  w.TxtScore(1).SetVisible(true);
  list.SetVisible(true);
}

bool OpenPickEditor(WeekGridRole& w) {
  vb::FlexGrid& g = w.FlexGrid;
  const int row = g.Row();
  const int col = g.Col();
  const std::string visitor = vb::Trim(g.TextMatrix(row, VisitorColumn));
  const std::string home = vb::Trim(g.TextMatrix(row, HomeColumn));
  const std::string pick = g.TextMatrix(row, col);
  w.LstPic.Clear();
  w.LstPic.AddItem(visitor);
  w.LstPic.AddItem(home);
  // The games changed after the pick was made: the pick goes and nothing opens.
  if (!PreselectPick(w, pick, visitor, home, g.TextMatrix(w.EditRow, WinnerColumn))) {
    w.LstPic.Clear();
    g.SetTextMatrix(row, col, "");
    return false;
  }
  const std::string points = PickPoints(pick);
  w.TxtPts.SetText(points == "0" ? "" : points);
  FillFreeValues(w, col, points);
  const CellRect cell = CurrentCellInFrame(w);
  w.LstPic.Move(cell.Left, cell.Top, w.LstPic.Width(), w.LstPic.Height());
  vb::TextBox& box = w.TxtPts;
  box.Move(w.LstPic.Left() + w.LstPic.Width() - box.Width() - BoxInset, w.LstPic.Top() + BoxDrop, box.Width(),
           box.Height());
  w.LstPic.SetVisible(true);
  ShowFocused(box);
  return true;
}

// The pair opens on the present result, so looking at it and moving on keeps it.
void OpenScorePair(WeekGridRole& w) {
  const CellRect cell = CurrentCellInFrame(w);
  const int half = cell.Width / 2;
  const GameScore now = TieBreakerScores(w.FlexGrid.Text());
  w.TxtScore(0).Move(cell.Left, cell.Top, half, w.TxtScore(0).Height());
  w.TxtScore(1).Move(cell.Left + half, cell.Top, half, w.TxtScore(1).Height());
  w.TxtScore(0).SetText(now.first);
  w.TxtScore(1).SetText(now.second);
  w.TxtScore(1).SetVisible(true);
  ShowFocused(w.TxtScore(0));
}

void OpenGuessEditor(WeekGridRole& w) {
  const CellRect cell = CurrentCellInFrame(w);
  vb::TextBox& box = w.TxtBreaker;
  box.Move(cell.Left, cell.Top, box.Width(), box.Height());
  const std::string guess = w.FlexGrid.Text();
  box.SetText(guess.empty() ? "0" : guess);
  ShowFocused(box);
}

}  // namespace vd
