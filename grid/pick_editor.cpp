#include "grid/pick_editor.h"

#include "app/window/column_fit.h"
#include "app/window/document_slots.h"
#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/product_title.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/editor_commits.h"
#include "grid/editor_opening.h"
#include "grid/grid_cell_events.h"
#include "grid/row_label_hover.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_scoring.h"
#include "grid/winner_marking.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"
#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

// LstPic items.
constexpr int VisitorPick = 0;
constexpr int HomePick = 1;

// While the picks window or its file browser is up, the message must come over them.
bool PicksWindowUp(const WindowHooksRole& w) {
  return (w.PicksFilesWindow && w.PicksFilesWindow->Visible()) || w.OLE(PicksBrowserSlot).ProgramRuns();
}

void Refuse(WindowRoles<WeekGridRole, WindowHooksRole> w, const std::string& message) {
  vb::MsgBox(message, vb::vbInformation + (PicksWindowUp(w) ? vb::vbSystemModal : 0), ProductTitle);
  w.FlexGrid.SetRedraw(true);
  w.TxtPts.SetFocus();
  SelectAllText(w.TxtPts);
}

std::string HighestValueText(int games) { return std::to_string(games) + " is the highest point value."; }

std::string UsedValueText(const std::string& points, const std::string& otherPick) {
  return "Number " + points + " has already been used for " + vb::Left(otherPick, vb::Len(otherPick) - 4) + "\n" +
         "Press the left or right arrow key for the next available number. " + "\n\n" +
         "Note: Use 0 to change numbers between picks.";
}

// The other pick of the column that carries the value; only the edited row is passed over.
std::optional<std::string> PickUsing(const WeekGridRole& w, const std::string& points) {
  const vb::FlexGrid& g = w.FlexGrid;
  for (int row = FirstGameRow; row <= LastGameRow; ++row) {
    if (row == w.EditRow) continue;
    const std::string pick = g.TextMatrix(row, w.EditCol);
    if (!pick.empty() && PickPoints(pick) == points) return pick;
  }
  return std::nullopt;
}

// The team and the points the cell holds already: the commit changes nothing. The team by its key, for a reloaded
// pick keeps only the first characters of a long name.
bool HoldsPick(const std::string& cell, const std::string& team, const std::string& points) {
  return SameTeam(cell, team) && vb::SameText(PickPoints(cell), points);
}

// The new pick, coloured against the game's winner; the old text stands when it names the team with the value, so
// its padding stays.
void WritePick(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& was, const std::string& team,
               const std::string& points) {
  vb::FlexGrid& g = w.FlexGrid;
  const std::string winner = g.TextMatrix(g.Row(), WinnerColumn);
  g.SetCellForeColor(!winner.empty() && CorrectPick(team, winner) ? CorrectPickColor : DefaultForeColor);
  const bool keep = PickBeginsWith(was, team) && PickPoints(was) == points;
  g.SetText(keep ? was : PickText(team, points, ColumnFit(w, g.Col()), PickPadding::PickEditor));
  NoteCellChange(w, g.Text() != was);
}

void ClosePickEditor(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& was) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(true);
  w.TxtPts.SetVisible(false);
  w.TxtPts.SetText("");
  w.LstPic.SetVisible(false);
  if (g.Text() != was) RefreshPlayerTotals(w, TotalsScope::SelectedColumnOnly);
  g.SetFocus();
  g.SetFocusRect(vb::flex::FocusRect::Heavy);
}

// The list's choice as the edited row's team cells name it: the visitor's, else the home team's.
void NormalisePickChoice(WeekGridRole& w) {
  const bool visitor = vb::SameText(w.LstPic.Text(), vb::Trim(w.FlexGrid.TextMatrix(w.EditRow, VisitorColumn)));
  w.LstPic.SetListIndex(visitor ? VisitorPick : HomePick);
}

// Right steps to the next free value and Left to the one before, each wrapping round; from no value Right takes the
// lowest and Left the highest.
int SteppedValue(int selected, int count, bool right) {
  if (right) return selected < 0 || selected == count - 1 ? 0 : selected + 1;
  return selected <= 0 ? count - 1 : selected - 1;
}

void StepFreeValue(WeekGridRole& w, bool right) {
  vb::ListBox& free = w.LstNum;
  for (int i = 0; i < free.ListCount(); ++i)
    if (free.List(i) == w.TxtPts.Text()) free.SetListIndex(i);
  free.SetListIndex(SteppedValue(free.ListIndex(), free.ListCount(), right));
  w.TxtPts.SetText(free.Text());
  w.TxtPts.SetFocus();
  SelectAllText(w.TxtPts);
}

}  // namespace

std::optional<std::string> CheckPoints(WindowRoles<WeekGridRole, WindowHooksRole> w, const std::string& points) {
  const vb::FlexGrid& g = w.FlexGrid;
  const std::string value = NumberBoxValue(points);
  const int games = WeekGameCount(GridCells(g));
  if (!value.empty() && vb::Val(value) > games) {
    Refuse(w, HighestValueText(games));
    return std::nullopt;
  }
  if (!value.empty() && value != "0") {
    if (const std::optional<std::string> other = PickUsing(w, value)) {
      Refuse(w, UsedValueText(value, *other));
      return std::nullopt;
    }
  }
  return value.empty() ? "0" : value;
}

void CommitPoints(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowHooksRole> w) {
  const GridCell was = CurrentCell(w);
  MoveToEditCell(w);
  if (!CheckPoints(w, w.TxtPts.Text())) return SetRequestWord(w, Refused);
  w.KeyCommitMark = KeyCommitEnterKey;
  CommitPick(w);
  w.KeyCommitMark = KeyCommitNone;
  MoveCursorTo(w, was);
  SetRequestWord(w, "");
}

void CommitPick(WindowRoles<WeekGridRole, WeekStateRole, WindowHooksRole> w) {
  if (w.LstPic.ListIndex() < 0) return;
  vb::FlexGrid& g = w.FlexGrid;
  w.NeutralOption().SetFocus();
  g.SetFocusRect(vb::flex::FocusRect::None);
  g.SetRedraw(false);
  MoveToEditCell(w);
  const std::string was = g.Text();
  const std::string team = w.LstPic.Text();
  if (!HoldsPick(was, team, w.TxtPts.Text())) {
    const std::optional<std::string> points = CheckPoints(w, w.TxtPts.Text());
    if (!points) return;
    WritePick(w, was, team, *points);
  }
  ClosePickEditor(w, was);
}

void PointsBoxKeyPress(WindowRoles<WeekGridRole, WeekStateRole, WindowHooksRole> w, int& KeyAscii) {
  const int key = TakeCommitKey(KeyAscii);
  if (key == 0) return;
  NormalisePickChoice(w);
  w.KeyCommitMark = KeyCommitEnterKey;
  CommitPick(w);
  w.KeyCommitMark = KeyCommitNone;
  FinishKeyCommit(w, key, w.LstPic.Visible());
}

void PointsBoxKeyDown(WeekGridRole& w, int& KeyCode) {
  switch (KeyCode) {
    case vb::vbKeyUp:
    case vb::vbKeyDown:
      w.LstPic.SetListIndex(KeyCode == vb::vbKeyUp ? VisitorPick : HomePick);
      KeyCode = 0;
      return;
    case vb::vbKeyLeft:
    case vb::vbKeyRight:
      if (w.LstNum.ListCount() == 0) return;
      StepFreeValue(w, KeyCode == vb::vbKeyRight);
      KeyCode = 0;
      return;
    default: return;
  }
}

void PointsBoxChange(WeekGridRole& w) {
  const std::string& text = w.TxtPts.Text();
  if (!text.empty() && !DigitsOnly(text)) w.TxtPts.SetText("");
}

void PickListMouseMove(WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  // With the game columns hidden, a list over the first shown column lies against the row labels.
  if (g.ColWidth(VisitorColumn) == 0 && w.LstPic.Left() == g.Left()) RestoreLitRowLabels(w);
}

}  // namespace vd
