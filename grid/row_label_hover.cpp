/*
 * Lights and darkens the row labels (LblHiLite) beside the week grid as the pointer moves over
 * them. A label counts as lit when its text colour equals HoverColor, and that colour is the one
 * piece of state these functions share. The labels from HeaderRow to YtdRow light and darken
 * together as a group. The later rows are handled one label at a time, and the first lit one among
 * them is the one put back. Leaving the labels restores them unless an auto-scroll is running.
 */
#include "grid/row_label_hover.h"

#include "app/window/sound_cue.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "grid/auto_scroll.h"
#include "grid/cell_actions.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/services.h"

namespace vd {

namespace {

// A row without a label counts as unlit, because Exists is checked before the label's colour is
// read.
bool Lit(const WeekGridRole& w, int i) { return w.LblHiLite.Exists(i) && w.LblHiLite(i).ForeColor() == HoverColor; }

void Light(WeekGridRole& w, int i, const char* tip) {
  w.LblHiLite(i).SetForeColor(HoverColor);
  w.LblHiLite(i).SetToolTipText(tip);
}

// Darkens the first lit label from `from` up to GridRows and stops there, so any later lit labels
// keep their colour.
void DarkenFirstLit(WeekGridRole& w, int from) {
  for (int i = from; i < GridRows; ++i) {
    if (!Lit(w, i)) continue;
    w.LblHiLite(i).SetForeColor(DefaultForeColor);
    return;
  }
}

void DarkenGameColumnLabels(WeekGridRole& w) {
  for (int i = HeaderRow; i <= YtdRow; ++i) w.LblHiLite(i).SetForeColor(DefaultForeColor);
}

}  // namespace

// The group rows are darkened label by label, since DarkenFirstLit would stop after the first lit
// one; then one lit game row is darkened.
void RestoreLitRowLabels(WeekGridRole& w) {
  for (int i = HeaderRow; i <= YtdRow; ++i)
    if (Lit(w, i)) w.LblHiLite(i).SetForeColor(DefaultForeColor);
  DarkenFirstLit(w, FirstGameRow);
}

void PointerLeftRowLabels(WeekGridRole& w) {
  if (!AutoScrollRuns(w)) RestoreLitRowLabels(w);
}

void PointerOverRowLabel(WindowRoles<WeekGridRole, WeekStateRole> w, int Index) {
  vb::Screen.SetMousePointer(vb::vbDefault);
  StopAutoScroll(w);
  // A label that is already lit needs nothing more once the pointer is reset and the auto-scroll
  // is stopped.
  if (Lit(w, Index)) return;
  DarkenFirstLit(w, HeaderRow);
  // Indexes up to YtdRow light the whole group. The tip follows this label's caption: "<" offers
  // to hide the game columns, and anything else offers to show them.
  if (Index <= YtdRow) {
    const bool shown = w.LblHiLite(Index).Caption() == "<";
    for (int i = HeaderRow; i <= YtdRow; ++i) w.LblHiLite(i).SetForeColor(HoverColor);
    w.LblHiLite(Index).SetToolTipText(shown ? " Hide Game / Score Columns " : " Show Game / Score Columns ");
    return;
  }
  // For a game row, the tie-breaker label's tip is cleared and the group is darkened before this
  // label decides its own state.
  w.LblHiLite(TieBreakerRow).SetToolTipText("");
  DarkenGameColumnLabels(w);
  const bool disclaimer = Index == TieBreakerRow;
  // A row with no team gets no tip, except the tie-breaker row, which still lights with its
  // disclaimer and plays the cue.
  if (!RowHasTeam(w.FlexGrid, Index)) {
    if (!disclaimer) return w.LblHiLite(Index).SetToolTipText("");
    Light(w, Index, " Disclaimer ");
    return SoundCue(w, WinnerSound);
  }
  // A label whose background is HighlightBackColor is not lit; it only loses its tip.
  if (w.LblHiLite(Index).BackColor() == HighlightBackColor) return w.LblHiLite(Index).SetToolTipText("");
  Light(w, Index, disclaimer ? " Disclaimer " : " Click to Highlight Row ");
  SoundCue(w, WinnerSound);
}

}  // namespace vd
