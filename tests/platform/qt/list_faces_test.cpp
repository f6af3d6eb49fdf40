// The list faces follow their lists row by row: a fill touches the widget's rows once per row, not once per row for
// every row before it, and after any edit the widget shows the list's rows.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"
#include "tests/support/shown_form_fixture.h"
#include "tests/support/shown_list_rows.h"

namespace vb {
namespace {

using test::ListRows;
using test::ShownRows;

struct ListsWindow : Form {
  ListsWindow() : Form("FrmLists") {
    Move(0, 0, 7200, 3600);
    CmbTotals.SetStyle(vbComboDropdownList);
    CmbTotals.Move(240, 240, 3600, 315);
    CmbTotals.SetColumnCount(3);
    CmbTotals.SetColumnWidths("100 pt");
    LstPlayers.Move(240, 800, 3600, 2400);
  }
  ComboBox CmbTotals{*this, "CmbTotals"};
  ListBox LstPlayers{*this, "LstPlayers"};
};

// What reached the widget's rows: each insertion counted by its rows, each reset and each removal. It stops
// listening when it goes: the widget outlives the test and is torn down in the next one's events.
struct RowTouches {
  explicit RowTouches(QAbstractItemModel* model)
      : watching{QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                                  [this](const QModelIndex&, int first, int last) { inserted += last - first + 1; }),
                 QObject::connect(model, &QAbstractItemModel::rowsRemoved, model,
                                  [this](const QModelIndex&, int first, int last) { removed += last - first + 1; }),
                 QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] { ++resets; }),
                 QObject::connect(model, &QAbstractItemModel::dataChanged, model, [this] { ++cellChanges; })} {}
  ~RowTouches() {
    for (const auto& c : watching) QObject::disconnect(c);
  }
  RowTouches(const RowTouches&) = delete;
  RowTouches& operator=(const RowTouches&) = delete;
  int inserted = 0;
  int cellChanges = 0;
  int removed = 0;
  int resets = 0;
  std::vector<QMetaObject::Connection> watching;
};

class ListFacesTest : public test::ShownFormTest<ListsWindow> {
protected:
  QComboBox* Combo() { return WidgetOf<QComboBox>(w.CmbTotals); }
  QListWidget* List() { return WidgetOf<QListWidget>(w.LstPlayers); }
  void ExpectMarksShown() {
    for (int r = 0; r < w.LstPlayers.ListCount(); ++r)
      EXPECT_EQ(List()->item(r)->isSelected(), w.LstPlayers.Selected(r)) << "row " << r;
  }
};

constexpr int WeekByWeekRows = 1754;

// The totals list's way: a row added, then its other columns set.
void FillTotals(ComboBox& list, int rows) {
  list.Clear();
  for (int r = 0; r < rows; ++r) {
    list.AddItem(std::to_string(r + 1) + ". Player " + std::to_string(r % 100));
    list.SetList(list.NewIndex(), 1, Variant(std::to_string(r % 120)));
    list.SetList(list.NewIndex(), 2, Variant(std::to_string(r % 17)));
  }
}

TEST_F(ListFacesTest, AComboBoxFillTouchesTheWidgetOncePerRowAndResetsItOnce) {
  ASSERT_NE(Combo(), nullptr);
  FillTotals(w.CmbTotals, 3);
  RowTouches touches(Combo()->model());
  FillTotals(w.CmbTotals, WeekByWeekRows);
  EXPECT_EQ(touches.inserted, WeekByWeekRows);
  EXPECT_LE(touches.resets, 1);
  EXPECT_LE(touches.removed, 3) << "only the rows of the list before the fill go";
  EXPECT_EQ(ShownRows(*Combo()->model()), ListRows(w.CmbTotals, 3));
}

// A fill that holds the rows reaches the widget as it ends, in one reset: no row inserted and no cell set one by one,
// and the widget shows the list's rows and choice; the next edit is followed row by row again.
TEST_F(ListFacesTest, AHeldComboBoxFillReachesTheWidgetWhenItEndsAsOneReset) {
  ASSERT_NE(Combo(), nullptr);
  FillTotals(w.CmbTotals, 3);
  w.CmbTotals.SetListIndex(1);
  RowTouches touches(Combo()->model());
  {
    const ListControl::RowsHold hold(w.CmbTotals);
    FillTotals(w.CmbTotals, WeekByWeekRows);
    EXPECT_EQ(touches.inserted + touches.removed + touches.resets + touches.cellChanges, 0) << "held";
  }
  EXPECT_EQ(touches.inserted, 0);
  EXPECT_EQ(touches.resets, 1);
  EXPECT_EQ(touches.cellChanges, 0);
  EXPECT_EQ(ShownRows(*Combo()->model()), ListRows(w.CmbTotals, 3));
  EXPECT_EQ(Combo()->currentIndex(), -1) << "the fill's Clear took the choice away";
  w.CmbTotals.SetListIndex(41);
  EXPECT_EQ(Combo()->currentText().toStdString(), w.CmbTotals.List(41));
  w.CmbTotals.AddItem("after the fill");
  EXPECT_EQ(touches.inserted, 1);
  EXPECT_EQ(ShownRows(*Combo()->model()), ListRows(w.CmbTotals, 3));
}

// A hidden list is filled without its widget; shown, it shows the list's rows and choice at once, and follows each
// row again.
TEST_F(ListFacesTest, AHiddenComboBoxTakesItsRowsOverWhenItShows) {
  ASSERT_NE(Combo(), nullptr);
  FillTotals(w.CmbTotals, 3);
  w.CmbTotals.SetVisible(false);
  RowTouches touches(Combo()->model());
  FillTotals(w.CmbTotals, 100);
  w.CmbTotals.SetListIndex(41);
  EXPECT_EQ(touches.inserted + touches.removed + touches.resets, 0) << "the hidden widget's rows were left alone";
  w.CmbTotals.SetVisible(true);
  EXPECT_EQ(ShownRows(*Combo()->model()), ListRows(w.CmbTotals, 3));
  EXPECT_EQ(Combo()->currentIndex(), 41);
  w.CmbTotals.AddItem("shown at once");
  w.CmbTotals.SetListIndex(w.CmbTotals.NewIndex());
  EXPECT_EQ(ShownRows(*Combo()->model()), ListRows(w.CmbTotals, 3));
  EXPECT_EQ(Combo()->currentIndex(), w.CmbTotals.ListIndex());
}

TEST_F(ListFacesTest, AListBoxFillTouchesTheWidgetOncePerRowAndResetsItOnce) {
  ASSERT_NE(List(), nullptr);
  w.LstPlayers.AddItem("Before");
  RowTouches touches(List()->model());
  w.LstPlayers.Clear();
  for (int r = 0; r < WeekByWeekRows; ++r) w.LstPlayers.AddItem("Player " + std::to_string(r));
  EXPECT_EQ(touches.inserted, WeekByWeekRows);
  EXPECT_LE(touches.resets + touches.removed, 1);
  EXPECT_EQ(ShownRows(*List()->model()), ListRows(w.LstPlayers, 1));
}

// Each edit of a list of "a", "c", "e", "g" (with a second column "1".."4"), then what the widget must show.
struct ListEdit {
  const char* name;
  void (*edit)(ListControl&);
};

const ListEdit Edits[] = {
    {"appended", [](ListControl& l) { l.AddItem("z"); }},
    {"inserted first", [](ListControl& l) { l.AddItem("0", 0); }},
    {"inserted in the middle", [](ListControl& l) { l.AddItem("d", 2); }},
    {"inserted in order", [](ListControl& l) {
       l.SetSorted(true);
       l.AddItem("f");
     }},
    {"first removed", [](ListControl& l) { l.RemoveItem(0); }},
    {"middle removed", [](ListControl& l) { l.RemoveItem(2); }},
    {"last removed", [](ListControl& l) { l.RemoveItem(3); }},
    {"first column set", [](ListControl& l) { l.SetList(1, "C"); }},
    {"second column set", [](ListControl& l) { l.SetList(2, 1, Variant("E2")); }},
    {"cell cleared to Null", [](ListControl& l) { l.SetList(0, 1, Variant()); }},
    {"cleared", [](ListControl& l) { l.Clear(); }},
    {"cleared and refilled", [](ListControl& l) {
       l.Clear();
       l.AddItem("x");
       l.AddItem("y");
     }},
};

void FillLetters(ListControl& l) {
  l.Clear();
  int n = 0;
  for (const char* text : {"a", "c", "e", "g"}) {
    l.AddItem(text);
    l.SetList(l.NewIndex(), 1, Variant(std::to_string(++n)));
  }
}

TEST_F(ListFacesTest, AfterEachEditTheComboBoxShowsTheListsRows) {
  for (const ListEdit& e : Edits) {
    SCOPED_TRACE(e.name);
    w.CmbTotals.SetSorted(false);
    FillLetters(w.CmbTotals);
    w.CmbTotals.SetListIndex(1);
    e.edit(w.CmbTotals);
    EXPECT_EQ(ShownRows(*Combo()->model()), ListRows(w.CmbTotals, 3));
    EXPECT_EQ(Combo()->currentIndex(), w.CmbTotals.ListIndex());
  }
}

TEST_F(ListFacesTest, AfterEachEditTheListBoxShowsTheListsRowsAndItsChoice) {
  for (const ListEdit& e : Edits) {
    SCOPED_TRACE(e.name);
    w.LstPlayers.SetSorted(false);
    FillLetters(w.LstPlayers);
    w.LstPlayers.SetListIndex(2);
    e.edit(w.LstPlayers);
    EXPECT_EQ(ShownRows(*List()->model()), ListRows(w.LstPlayers, 1));
    ExpectMarksShown();
    EXPECT_EQ(List()->currentRow(), w.LstPlayers.ListIndex());
  }
}

TEST_F(ListFacesTest, AMultiSelectListKeepsEachRowsMarkAsRowsComeAndGo) {
  w.LstPlayers.SetMultiSelect(vbMultiSelectExtended);
  for (const ListEdit& e : Edits) {
    SCOPED_TRACE(e.name);
    w.LstPlayers.SetSorted(false);
    FillLetters(w.LstPlayers);
    w.LstPlayers.SetSelected(1, true);
    w.LstPlayers.SetSelected(3, true);
    e.edit(w.LstPlayers);
    ExpectMarksShown();
  }
}

}  // namespace
}  // namespace vb
