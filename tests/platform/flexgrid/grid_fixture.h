#pragma once
// A window with one grid whose cell events are written to a log, for the grid's tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/form.h"
#include "platform/vb_error.h"

namespace vb::test {

class GridFixture : public ::testing::Test {
protected:
  GridFixture() {
    Grid.SetRows(21);
    Grid.SetCols(10);
    Grid.SetFixedRows(0);
    Grid.SetFixedCols(0);
    Grid.Move(0, 0, 10 * 1000, 21 * 240);
    for (int c = 0; c < Grid.Cols(); ++c) Grid.SetColWidth(c, 1000);
    Grid.SetRow(0);
    Grid.SetCol(0);
    Grid.LeaveCell = [this] { Log.push_back("Leave " + Cell()); };
    Grid.EnterCell = [this] { Log.push_back("Enter " + Cell()); };
    Grid.RowColChange = [this] { Log.push_back("RowCol " + Cell()); };
    Grid.SelChange = [this] { Log.push_back("Sel " + Cell()); };
  }

  std::string Cell() const { return std::to_string(Grid.Row()) + "," + std::to_string(Grid.Col()); }

  // The log since the last call.
  std::vector<std::string> TakeLog() {
    std::vector<std::string> out;
    out.swap(Log);
    return out;
  }

  Form Window{"FrmTest"};
  FlexGrid Grid{Window, "FlexGrid"};
  std::vector<std::string> Log;
};

using Events = std::vector<std::string>;

}  // namespace vb::test
