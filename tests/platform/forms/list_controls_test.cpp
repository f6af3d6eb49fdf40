// List and combo boxes: rows, sorting, item data, multi-column cells, multi-select, column widths.
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/constants.h"
#include "platform/vb_error.h"
#include "tests/platform/german_locale.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

struct Window : Form {
  Window() : Form("FrmGrid") {}
  ComboBox CmbTotals{*this, "CmbTotals"};
  ComboBox CmbPlayers{*this, "CmbPlayers"};
  ListBox File1{*this, "File1"};
};

using ListControls = test::FormsTest;

TEST_F(ListControls, SortedListInsertsIgnoringCaseAndTellsNewIndex) {
  Window w;
  w.CmbPlayers.SetSorted(true);
  // Sorting ignores case, so "bob" sits between "Amy" and "zed"; the empty row comes first and the
  // row led by spaces second.
  for (const char* name : {"zed", "", "Amy", "   Player Named Files", "bob"}) w.CmbPlayers.AddItem(name);
  std::vector<std::string> rows;
  for (int i = 0; i < w.CmbPlayers.ListCount(); ++i) rows.push_back(w.CmbPlayers.List(i));
  EXPECT_EQ(rows, (std::vector<std::string>{"", "   Player Named Files", "Amy", "bob", "zed"}));
  // In the rows "", "   Player Named Files", "Amy", "bob", "zed", "Carl" lands after "bob", so
  // NewIndex reports 4 and the item data goes onto that row.
  w.CmbPlayers.AddItem("Carl");
  EXPECT_EQ(w.CmbPlayers.NewIndex(), 4);
  w.CmbPlayers.SetItemData(4, 17);
  EXPECT_EQ(w.CmbPlayers.ItemData(4), 17);
}

TEST_F(ListControls, ThreeColumnRowsKeepUnsetCellsNull) {
  Window w;
  w.CmbTotals.SetColumnCount(3);
  w.CmbTotals.SetColumnWidths("100 pt");
  // AddItem fills only column 0 of each row, here with empty text; the other cells stay Null until
  // SetList writes them.
  w.CmbTotals.AddItem("");
  w.CmbTotals.AddItem("");
  w.CmbTotals.SetList(1, 0, Variant());  // a header row: only the middle cell
  w.CmbTotals.SetList(1, 1, "Week 3 Totals");
  EXPECT_TRUE(w.CmbTotals.List(0, 1).IsNull());
  EXPECT_EQ(w.CmbTotals.List(0, 0).ToText(), "");
  EXPECT_TRUE(w.CmbTotals.List(1, 0).IsNull());
  EXPECT_EQ(w.CmbTotals.List(1, 1).ToText(), "Week 3 Totals");
  EXPECT_TRUE(w.CmbTotals.List(1, 2).IsNull());
  // A single "100 pt" entry gives one width: the list keeps one width per entry, not one per
  // column.
  EXPECT_EQ(w.CmbTotals.ColumnWidths(), (std::vector<double>{100.0}));
  // Adding rows chooses none, so ListIndex stays -1.
  EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
}

TEST_F(ListControls, ColumnWidthsReadUnits) {
  Window w;
  // Each entry is read in points: 1 in and 2.54 cm both give 72, an empty entry gives -1, and a
  // bare number is taken as points.
  w.CmbTotals.SetColumnWidths("1 in;2.54 cm;;36");
  EXPECT_EQ(w.CmbTotals.ColumnWidths(), (std::vector<double>{72.0, 72.0, -1.0, 36.0}));
}

using ListControlsUnderGermanLocale = test::UnderGermanLocale<test::FormsTest>;

TEST_F(ListControlsUnderGermanLocale, ColumnWidthsReadTheDecimalPoint) {
  Window w;
  // The locale writes decimals with a comma, yet "1.5 in" still reads as 1.5 x 72 = 108 points and
  // "2.5" as 2.5.
  w.CmbTotals.SetColumnWidths("1.5 in;2.5");
  EXPECT_EQ(w.CmbTotals.ColumnWidths(), (std::vector<double>{108.0, 2.5}));
}

TEST_F(ListControls, MultiSelectKeepsEachRowsMarkAndRaisesClick) {
  Window w;
  w.File1.SetMultiSelect(vbMultiSelectExtended);
  for (const char* f : {"a.txt", "b.txt", "c.eml"}) w.File1.AddItem(f);
  int clicks = 0;
  w.File1.Click = [&] { ++clicks; };
  w.File1.SetSelected(0, true);
  w.File1.SetSelected(2, true);
  // Selecting row 2 again changes nothing and raises no Click, so two Clicks and a SelCount of 2.
  w.File1.SetSelected(2, true);
  EXPECT_EQ(w.File1.SelCount(), 2);
  EXPECT_TRUE(w.File1.Selected(2));
  EXPECT_FALSE(w.File1.Selected(1));
  EXPECT_EQ(clicks, 2);
}

TEST_F(ListControls, ChoosingARowSetsAComboBoxText) {
  Window w;
  w.CmbPlayers.SetStyle(vbComboDropdownList);
  w.CmbPlayers.AddItem("Amy");
  w.CmbPlayers.SetListIndex(0);
  EXPECT_EQ(w.CmbPlayers.Text(), "Amy");
  // -1 chooses no row and empties the text.
  w.CmbPlayers.SetListIndex(-1);
  EXPECT_EQ(w.CmbPlayers.Text(), "");
}

// The text shown follows the rows: a list emptied, or the chosen row removed, shows no entry of its own.
TEST_F(ListControls, ComboBoxTextGoesWithTheItemsItShowed) {
  struct Case {
    const char* name;
    int style;
    bool clear;      // else the chosen row is removed
    const char* text;  // what Text holds afterwards
  } cases[] = {
      {"choose-only list cleared", vbComboDropdownList, true, ""},
      {"choose-only list loses the chosen row", vbComboDropdownList, false, ""},
      {"editable box cleared", vbComboDropdown, true, ""},
      {"editable box loses the chosen row", vbComboDropdown, false, " Week 2"},
  };
  // A fresh Window for each case, so one case's removal cannot carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    w.CmbPlayers.SetStyle(c.style);
    for (const char* week : {" Week 1", " Week 2", " Week 3"}) w.CmbPlayers.AddItem(week);
    w.CmbPlayers.SetListIndex(1);
    // Precondition: choosing row 1 sets the text before the rows change.
    ASSERT_EQ(w.CmbPlayers.Text(), " Week 2");
    if (c.clear) w.CmbPlayers.Clear();
    else w.CmbPlayers.RemoveItem(1);
    EXPECT_EQ(w.CmbPlayers.ListIndex(), -1);
    EXPECT_EQ(w.CmbPlayers.Text(), c.text);
  }
}

TEST_F(ListControls, RemovingAnotherRowKeepsTheChoiceAndItsText) {
  Window w;
  w.CmbPlayers.SetStyle(vbComboDropdownList);
  for (const char* week : {" Week 1", " Week 2", " Week 3"}) w.CmbPlayers.AddItem(week);
  w.CmbPlayers.SetListIndex(2);
  w.CmbPlayers.RemoveItem(0);
  // Removing a row above the chosen one shifts the choice from 2 to 1 and keeps its text.
  EXPECT_EQ(w.CmbPlayers.ListIndex(), 1);
  EXPECT_EQ(w.CmbPlayers.Text(), " Week 3");
}

TEST_F(ListControls, DropDownRaisesDropButtonClickThenDropDown) {
  Window w;
  std::vector<std::string> order;
  w.CmbTotals.DropButtonClick = [&] { order.push_back("DropButtonClick"); };
  w.CmbTotals.DropDown = [&] { order.push_back("DropDown"); };
  // DropButtonClick is raised before DropDown, and the list is left dropped.
  w.CmbTotals.DropDownList();
  EXPECT_EQ(order, (std::vector<std::string>{"DropButtonClick", "DropDown"}));
  EXPECT_TRUE(w.CmbTotals.Dropped());
}

}  // namespace
}  // namespace vb
