#pragma once
// The picks files window's season with the batch's ways in: the window's Get Picks for its player-named or selected
// files, files dropped on the grid, and a look at the progress strip at every pause of a run.

#include <string>
#include <vector>

#include "tests/picks/picks_window_fixture.h"

namespace vd::test {

class BatchTest : public PicksWindowTest {
protected:
  void SetUp() override;

  // The window opened (when it is not), the entry chosen and "&Get Picks" clicked.
  void GetPicksFor(const std::string& entry);
  // Files of the picks folder dropped on the grid at the pointer's place (twips from the grid's left).
  void DropOnGrid(const std::vector<std::string>& names, float x = 0);
  std::string PicksPath(const std::string& name) const;
  std::string Counter() const { return Window().Label1(1).Caption(); }

  // What the progress strip printed, pause by pause, while it was shown.
  std::vector<std::string> stripTexts;
  int pausesWithStrip = 0;
};

}  // namespace vd::test
