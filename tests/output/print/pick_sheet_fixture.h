#pragma once
// The pick sheet window opened from the Players menu over the printout's week; its recorded drawing read like a page.

#include <string>

#include "output/print/pick_sheet_window.h"
#include "tests/output/print/support/grid_printout_fixture.h"

namespace vd::test {

class PickSheetTest : public GridPrintoutTest {
protected:
  // Player Sheet of the Players menu; the window, or null when it did not open.
  FrmPicGrid* OpenSheet();
  FrmPicGrid& Sheet() { return static_cast<FrmPicGrid&>(*w.PickSheetWindow); }
  // What the window has drawn, as a page.
  vb::PrintedPage Drawn() { return vb::PrintedPage{vb::vbPRORLandscape, Sheet().PicSheet.Drawing()}; }
  void Click(int button) { Sheet().CmdPic(button).SetValue(true); }
  // The header's right text: the week, the players and the page.
  static std::string HeaderLine(const vb::PrintedPage& page);
  // The texts drawn from y on the page, left to right.
  static std::vector<std::string> TextsAtY(const vb::PrintedPage& page, float y);
  // The winner fills drawn, by their tops.
  static std::vector<float> WinnerFills(const vb::PrintedPage& page);
};

}  // namespace vd::test
