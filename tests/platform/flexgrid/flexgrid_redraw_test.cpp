// The redraw switch: while it is off the face hears nothing of the grid's changes.
#include <map>

#include "tests/platform/flexgrid/grid_fixture.h"

namespace vb::test {
namespace {

// A face that counts what it is told, and what the grid's Redraw was at that moment.
class CountingView : public ControlView {
public:
  explicit CountingView(const FlexGrid& g) : grid(g) {}
  void PropertyChanged(Property property) override {
    ++told[property];
    if (property == Property::Redraw) redrawSeen.push_back(grid.Redraw());
  }
  int Total() const {
    int n = 0;
    for (const auto& [name, count] : told) n += count;
    return n;
  }
  const FlexGrid& grid;
  std::map<Property, int> told;
  std::vector<bool> redrawSeen;
};

class RedrawTest : public GridFixture {
protected:
  RedrawTest() : view(Grid) { Grid.AttachView(&view); }
  ~RedrawTest() override { Grid.AttachView(nullptr); }
  // Every kind of change the system makes while the redraw is off.
  void ChangeEverything() {
    Grid.SetTextMatrix(3, 3, "pick");
    Grid.SetRow(4);
    Grid.SetCol(5);
    Grid.SetCellBackColor(0xE1FFFF);
    Grid.SetCellForeColor(192);
    Grid.SetColPosition(3, 9);
    Grid.SetColWidth(0, 0);
    Grid.SetCols(12);
  }
  CountingView view;
};

TEST_F(RedrawTest, ChangesReachTheFaceWhileRedrawIsOn) {
  ChangeEverything();
  EXPECT_GE(view.Total(), 8);
  EXPECT_EQ(view.told[Property::Redraw], 0);
}

TEST_F(RedrawTest, RedrawOffSuppressesRefreshesUntilSwitchedOn) {
  Grid.SetRedraw(false);
  ChangeEverything();
  EXPECT_EQ(view.Total(), 1);  // only the switch itself
  Grid.SetRedraw(false);       // already off: nothing
  Grid.SetRedraw(true);
  EXPECT_EQ(view.Total(), 2);
  EXPECT_EQ(view.redrawSeen, (std::vector<bool>{false, true}));
  // The events still run while the redraw is off.
  EXPECT_FALSE(TakeLog().empty());
}

}  // namespace
}  // namespace vb::test
