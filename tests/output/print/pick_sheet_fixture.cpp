/*
 * Helpers behind the pick sheet tests: opening the sheet through the Players menu, and reading
 * what it drew as a page, whether the header text, the texts of one row sorted left to right, or
 * the tops of the winner fills.
 */
#include "tests/output/print/pick_sheet_fixture.h"

#include <algorithm>

#include "app/window/menu_design.h"
#include "grid/week/week_grid_layout.h"

namespace vd::test {

FrmPicGrid* PickSheetTest::OpenSheet() {
  w.MnuAPlayers_Click(PlayerSheetItem);
  // Null both when no window was made and when one was made but not loaded, as with a refused
  // screen size.
  return w.PickSheetWindow && w.PickSheetWindow->Loaded() ? &Sheet() : nullptr;
}

std::string PickSheetTest::HeaderLine(const vb::PrintedPage& page) {
  const vb::DrawOp* line = FindText(page, " Week ", true);
  return line ? line->text : "";
}

std::vector<std::string> PickSheetTest::TextsAtY(const vb::PrintedPage& page, float y) {
  std::vector<const vb::DrawOp*> found;
  // The y must match exactly; tests pass the row tops the sheet draws at.
  for (const vb::DrawOp* op : Texts(page))
    if (op->y1 == y) found.push_back(op);
  std::sort(found.begin(), found.end(), [](const vb::DrawOp* a, const vb::DrawOp* b) { return a->x1 < b->x1; });
  std::vector<std::string> texts;
  for (const vb::DrawOp* op : found) texts.push_back(op->text);
  return texts;
}

std::vector<float> PickSheetTest::WinnerFills(const vb::PrintedPage& page) {
  std::vector<float> tops;
  // Only filled boxes in the highlight back colour count; every other drawing is skipped.
  for (const vb::DrawOp& op : page.Ops)
    if (op.kind == vb::DrawOp::Kind::FilledBox && op.color == HighlightBackColor) tops.push_back(op.y1);
  return tops;
}

}  // namespace vd::test
