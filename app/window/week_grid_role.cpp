/*
 * Binds each member of the grid role as a reference into the window's parts, so every role made
 * from the same parts shares the edit state. A few answers are read from the controls themselves:
 * the neutral option, the row-highlight state held in a back colour, and text widths through the
 * window's one width cache.
 */
#include "app/window/week_grid_role.h"

#include "app/window/main_window_parts.h"
#include "grid/week/week_grid_layout.h"

namespace vd {

WeekGridRole::WeekGridRole(MainWindowParts& parts)
    : FrmGrid(parts.FrmGrid),
      FlexGrid(parts.FlexGrid),
      OptSelect(parts.OptSelect),
      FrmHiLite(parts.FrmHiLite),
      LblHiLite(parts.LblHiLite),
      CmdScroll(parts.CmdScroll),
      Timer1(parts.Timer1),
      TxtName(parts.TxtName),
      LstPic(parts.LstPic),
      TxtPts(parts.TxtPts),
      LstScore(parts.LstScore),
      TxtScore(parts.TxtScore),
      CmbTieB(parts.CmbTieB),
      TxtBreaker(parts.TxtBreaker),
      LstNum(parts.LstNum),
      EditCol(parts.EditCol),
      EditRow(parts.EditRow),
      RunState(parts.RunState),
      AutoScrollDir(parts.AutoScrollDir),
      WeekScoreTemplate(parts.WeekScoreTemplate),
      KeyCommitMark(parts.KeyCommitMark),
      SearchTarget(parts.SearchTarget),
      GroupStepSize(parts.GroupStepSize),
      ScrollPassCount(parts.ScrollPassCount),
      GridDropX(parts.GridDropX),
      TypedGuess(parts.TypedGuess),
      CommitEdit(parts.CommitEdit),
      CommitName(parts.CommitName),
      KeyHeld(parts.KeyHeld),
      parts_(parts) {}

vb::OptionButton& WeekGridRole::NeutralOption() const { return OptSelect(NeutralModeOption); }
// The highlight state is held only in OptSelect(2)'s back colour, so any colour other than
// HighlightBackColor reads as off.
bool WeekGridRole::RowHighlightOn() const { return OptSelect(2).BackColor() == HighlightBackColor; }
void WeekGridRole::SetRowHighlightOn(bool on) const {
  // Turning it off writes HeaderBackColor, not the colour the option had before.
  OptSelect(2).SetBackColor(on ? HighlightBackColor : HeaderBackColor);
}

int WeekGridRole::MeasureText(const std::string& text) const {
  // Uses the font of Label1(2) and the window's single CellTextWidths cache, so a cell text
  // repeated across the grid is measured only once.
  return parts_.CellTextWidths.Width(text, parts_.Label1(2).Font());
}

}  // namespace vd
