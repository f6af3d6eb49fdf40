/*
 * Sets up the picks window's batch for tests. SetUp hooks the clock's first 400 pauses to log the
 * progress strip while it shows. GetPicksFor chooses an entry and clicks Get Picks. DropOnGrid
 * drags files over the grid and drops them.
 */
#include "tests/picks/batch_fixture.h"

#include "platform/flexgrid/flex_grid_types.h"
#include "platform/forms/user_input.h"

namespace vd::test {

void BatchTest::SetUp() {
  PicksWindowTest::SetUp();
  for (int n = 1; n <= 400; ++n)
    host.Clock().AtPause(n, [this] {
      if (!w.PicBar.Visible()) return;
      ++pausesWithStrip;
      // An equal line is kept once in a row, so a strip that stays unchanged over many pauses
      // gives one entry.
      for (const std::string& line : w.PicBar.PrintedLines())
        if (stripTexts.empty() || stripTexts.back() != line) stripTexts.push_back(line);
    });
}

void BatchTest::GetPicksFor(const std::string& entry) {
  if (!w.picks().WindowShown()) Open();
  ASSERT_TRUE(vb::UserChoose(Window().CmbPlayers, Entry(entry)));
  ASSERT_TRUE(vb::UserClick(Window().CmdFile(GetPicksButton)));
}

std::string BatchTest::PicksPath(const std::string& name) const { return PicksFolderPath() + "/" + name; }

void BatchTest::DropOnGrid(const std::vector<std::string>& names, float x) {
  vb::flex::DropData data;
  // A name that starts with '/' is used as it stands; any other is joined to the picks folder, so
  // "Ann.txt" becomes the folder path + "/Ann.txt".
  for (const std::string& name : names) data.Files.push_back(name.front() == '/' ? name : PicksPath(name));
  data.Effect = 3;
  w.FlexGrid.UserDragOver(x, 300);
  w.FlexGrid.UserDrop(data, vb::vbLeftButton, 0, x, 300);
}

}  // namespace vd::test
