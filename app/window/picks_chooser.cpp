/*
 * Mirrors the week grid's player columns in the picks window's player chooser. Each entry point
 * first checks `PicksChooserShown`, so nothing changes while that window is hidden or has no
 * chooser. Adding and removing look for a name case-insensitively from item 1 on, which passes
 * over the blank item 0.
 */
#include "app/window/picks_chooser.h"

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "grid/week/week_grid_layout.h"
#include "platform/text/search.h"

namespace vd {

namespace {

// The first item from item 1 on that equals the name, ignoring case; -1 for none.
int FindFromSecond(const vb::ComboBox& chooser, const std::string& name) {
  for (int i = 1; i < chooser.ListCount(); ++i)
    if (vb::SameText(chooser.List(i), name)) return i;
  return -1;
}

}  // namespace

bool PicksChooserShown(const WindowHooksRole& w) {
  return w.PicksFilesWindow && w.PicksFilesWindow->Visible() && w.PicksPlayerChooser;
}

void RebuildPicksChooser(WindowRoles<WeekGridRole, WindowHooksRole> w) {
  if (!PicksChooserShown(w)) return;
  vb::ComboBox& chooser = *w.PicksPlayerChooser;
  chooser.Clear();
  for (const char* item : {"", ManyFilesEntry, SeparatorEntry}) chooser.AddItem(item);
  const vb::FlexGrid& g = w.FlexGrid;
  // Columns before `FirstPlayerColumn` are skipped, and so is any player column with an empty
  // header.
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c)
    if (!g.TextMatrix(HeaderRow, c).empty()) chooser.AddItem(g.TextMatrix(HeaderRow, c));
}

void AddToPicksChooser(WindowRoles<WeekGridRole, WindowHooksRole> w, const std::string& name) {
  if (!PicksChooserShown(w) || FindFromSecond(*w.PicksPlayerChooser, name) >= 0) return;
  vb::ComboBox& chooser = *w.PicksPlayerChooser;
  chooser.AddItem(name);
  // `NewIndex` gives the position where the item actually landed in the sorted list, which need
  // not be the last position.
  chooser.SetListIndex(chooser.NewIndex());
}

void RemoveFromPicksChooser(WindowRoles<WeekGridRole, WindowHooksRole> w, const std::string& name) {
  if (!PicksChooserShown(w)) return;
  const int item = FindFromSecond(*w.PicksPlayerChooser, name);
  // Only the first match is removed, so a duplicate further down stays.
  if (item >= 0) w.PicksPlayerChooser->RemoveItem(item);
}

}  // namespace vd
