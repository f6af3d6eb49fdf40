// Pick texts as the real grid shows them: each whole in its cell in the grid's font, and the same after Get Picks
// as after the week is loaded again.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QListWidget>
#include <QTableView>
#include <map>

#include "app/window/save_load_mode.h"
#include "platform/flexgrid/flex_grid_types.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_face.h"
#include "store/week_store.h"
#include "tests/picks/picks_window_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

class QtPickPadding : public PicksWindowTest {
protected:
  QTableView& Table() {
    QWidget* grid = vb::qt::FormFace::Of(w).WidgetOf(w.FlexGrid);
    auto* table = grid ? grid->findChild<QTableView*>("FlexGridTable") : nullptr;
    EXPECT_NE(table, nullptr);
    return *table;
  }

  // The shown cell of the table that holds exactly this text.
  QModelIndex ShownCell(const std::string& text) {
    QAbstractItemModel& model = *Table().model();
    for (int r = 0; r < model.rowCount(); ++r)
      for (int c = 0; c < model.columnCount(); ++c)
        if (model.index(r, c).data().toString() == QString::fromStdString(text)) return model.index(r, c);
    ADD_FAILURE() << "no shown cell holds '" << text << "'";
    return {};
  }

  void StorePick(const std::string& player, int game, const std::string& stored) {
    w.SeasonDb->Execute("UPDATE " + std::string(ShownTable) + " SET " + player + " = '" + stored +
                        "' WHERE Row = " + std::to_string(GameRowOf(game)) + ";");
  }

  // The player's file clicked in the real list of the picks files window, then the real Get Picks button.
  void GetPicksClicked(const std::string& player, const std::string& file) {
    PointAt(player);
    FrmFile& f = Open();
    auto* list = qobject_cast<QListWidget*>(vb::test::WidgetOf(f.File1));
    ASSERT_NE(list, nullptr);
    const QRect item = list->visualItemRect(list->item(FileRow(file)));
    vb::test::ClickWidget(f.File1, Qt::LeftButton, list->viewport()->mapTo(list, item.center()));
    ASSERT_EQ(Chosen(), player);
    vb::test::ClickWidget(f.CmdFile(GetPicksButton));
  }

  std::map<std::pair<int, int>, std::string> PickCells() const {
    std::map<std::pair<int, int>, std::string> cells;
    for (const char* player : {"Ann", "Bob", "Cid"})
      for (int r = FirstGameRow; r <= LastGameRow; ++r) cells[{r, ColumnOf(player)}] = Cell(r, player);
    return cells;
  }
};

// Eight-letter names start from 15 blanks, which make a two-digit value wider than the cell shows.
TEST_F(QtPickPadding, ALoadedPickShowsWholeInItsCell) {
  StorePick("Ann", 1, "Westmere|16");
  StorePick("Bob", 1, "Greywood|17");
  StorePick("Cid", 1, "Westmere|1");
  LoadShownWeek();
  const QFontMetrics metrics(vb::qt::ToQFont(w.FlexGrid.Font()));
  for (const auto& [player, steppedBack] : {std::pair{"Ann", true}, {"Bob", true}, {"Cid", false}}) {
    const std::string text = Cell(GameRowOf(1), player);
    SCOPED_TRACE(std::string(player) + ": '" + text + "'");
    const QModelIndex index = ShownCell(text);
    ASSERT_TRUE(index.isValid());
    const int room = Table().visualRect(index).width() - 2 * vb::flex::CellTextInsetPixels;
    EXPECT_LE(metrics.horizontalAdvance(index.data().toString()), room);
    if (!steppedBack) continue;
    // Stepped back no further than fits: one blank more would not show whole.
    const std::string wider = PickTeam(text) + " " + text.substr(PickTeam(text).size());
    EXPECT_GT(metrics.horizontalAdvance(QString::fromStdString(wider)), room);
  }
  EXPECT_EQ(Pick("Ann", 1), "Westmere 16");
  EXPECT_EQ(Pick("Bob", 1), "Greywood 17");
}

TEST_F(QtPickPadding, GetPicksPadsAsTheNextLoadOfTheWeek) {
  WritePicksFile("Ann.txt", "Carolina 6\r\nIndianapolis 13\r\nPhiladelphia 11\r\n");
  WritePicksFile("Bob.txt", "Carolina 14\r\n");
  GetPicksClicked("Ann", "Ann.txt");
  ParseFile("Bob");
  ASSERT_EQ(Pick("Ann", 6), "Carolina 6");
  ASSERT_EQ(Pick("Ann", 9), "Indianapolis 13");
  ASSERT_EQ(Pick("Ann", 11), "Philadelphia 11");
  ASSERT_EQ(Pick("Bob", 6), "Carolina 14");
  const auto imported = PickCells();
  w.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  LoadShownWeek();
  EXPECT_EQ(PickCells(), imported);
}

}  // namespace
}  // namespace vd::test
