// A list shown as columns drops down as wide as its widest first-column text in the box's font with the box's frame,
// and never narrower than the box: whichever row holds that text, however many rows the list has, after its rows or
// its font change; and the dropped rows read their own texts. Its cells look as drawn with their trailing blanks.
#include <QAbstractItemView>
#include <QIdentityProxyModel>
#include <QTreeView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/qt/list_rows_model.h"
#include "tests/support/real_input.h"
#include "tests/platform/qt/totals_list_window.h"
#include "tests/support/shown_form_fixture.h"

namespace vb {
namespace {

std::string ShortRow(int r) { return std::to_string(r) + " - Player " + std::to_string(r % 100) + std::string(35, ' '); }
const std::string Wide = "1 - " + std::string(45, 'W');
const std::string LongButNarrower = "2 - " + std::string(120, 'i');

// `rows` short rows, with the given texts at the given rows instead.
struct PopupCase {
  const char* what;
  int rows;
  std::vector<std::pair<int, std::string>> at;
};

class ComboPopupWidthTest : public test::ShownFormTest<test::TotalsListWindow> {
protected:
  void TearDown() override {
    if (Combo() && Combo()->view()->isVisible()) Combo()->hidePopup();
    ShownFormTest::TearDown();
  }
  QComboBox* Combo() { return WidgetOf<QComboBox>(w.CmbTotals); }

  void Fill(const PopupCase& c) {
    w.CmbTotals.Clear();
    for (int r = 0; r < c.rows; ++r) {
      const auto given = std::find_if(c.at.begin(), c.at.end(), [r](const auto& a) { return a.first == r; });
      w.CmbTotals.AddItem(given != c.at.end() ? given->second : r == 0 ? "" : ShortRow(r));
      w.CmbTotals.SetList(w.CmbTotals.NewIndex(), 1, Variant("Points:  " + std::to_string(r % 40)));
      w.CmbTotals.SetList(w.CmbTotals.NewIndex(), 2, Variant("Teams:  " + std::to_string(r % 17)));
    }
  }

  // The popup's width, dropped by the user's key and put away again.
  int DroppedWidth() {
    test::PressKey(w.CmbTotals, Qt::Key_F4);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Combo()->view()->isVisible(); }, 2000));
    const int width = Combo()->view()->window()->width();
    Combo()->hidePopup();
    test::RunEvents();
    return width;
  }

  // What Qt makes of a list by measuring each of its rows: the widest text in the box's font with the box's frame,
  // or the width a list of blank rows drops down at.
  int MeasuredWidth(int blankWidth) {
    const QFontMetrics metrics(Combo()->font());
    int widest = 0;
    for (int r = 0; r < w.CmbTotals.ListCount(); ++r)
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(w.CmbTotals.List(r))));
    QStyleOptionComboBox option;
    option.initFrom(Combo());
    option.editable = false;
    option.frame = true;
    const int framed = Combo()->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, 0), Combo()).width();
    return std::max(blankWidth, framed);
  }

  int BlankWidth() {
    Fill({"blank rows", 3, {{1, ""}, {2, ""}}});
    return DroppedWidth();
  }

  void ExpectRowsRead() {
    const QAbstractItemModel* model = Combo()->view()->model();
    for (int r = 0; r < w.CmbTotals.ListCount(); ++r)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(model->data(model->index(r, c)).toString().toStdString(), w.CmbTotals.List(r, c).ToText())
            << "row " << r << " column " << c;
  }
};

TEST_F(ComboPopupWidthTest, TheDroppedListIsAsWideAsItsWidestTextWhereverThatStands) {
  ASSERT_NE(Combo(), nullptr);
  const int blank = BlankWidth();
  EXPECT_GE(blank, Combo()->width());
  const std::vector<PopupCase> cases = {
      {"short texts only", 1754, {}},
      {"a wide text in the middle", 1754, {{877, Wide}}},
      {"a wide text last", 1754, {{1753, Wide}}},
      {"a wide text first", 1754, {{0, Wide}}},
      {"the wider of two wide texts has fewer characters", 1754, {{300, LongButNarrower}, {1200, Wide}}},
      {"a wide text twice", 1754, {{10, Wide}, {20, Wide}}},
      {"one row", 1, {{0, Wide}}},
      {"a blank row and a wide one", 2, {{1, Wide}}},
  };
  for (const PopupCase& c : cases) {
    Fill(c);
    const int expected = MeasuredWidth(blank);
    EXPECT_EQ(DroppedWidth(), expected) << c.what;
    EXPECT_EQ(DroppedWidth(), expected) << c.what << ", dropped again";
    ExpectRowsRead();
  }
  Fill(cases[1]);
  EXPECT_GT(DroppedWidth(), blank) << "a wide text widens the list";
}

TEST_F(ComboPopupWidthTest, TheWidthFollowsTheRowsAndTheFontAsTheyChange) {
  ASSERT_NE(Combo(), nullptr);
  const int blank = BlankWidth();
  Fill({"a wide text", 400, {{200, Wide}}});
  const int wide = DroppedWidth();
  EXPECT_EQ(wide, MeasuredWidth(blank));

  w.CmbTotals.SetList(200, 0, Variant(ShortRow(200)));
  EXPECT_EQ(DroppedWidth(), MeasuredWidth(blank)) << "the wide text replaced";
  EXPECT_EQ(DroppedWidth(), blank);

  w.CmbTotals.AddItem(LongButNarrower);
  EXPECT_EQ(DroppedWidth(), MeasuredWidth(blank)) << "a wide row added";
  w.CmbTotals.RemoveItem(w.CmbTotals.ListCount() - 1);
  EXPECT_EQ(DroppedWidth(), blank) << "the wide row removed";

  w.CmbTotals.SetList(5, 0, Variant(Wide));
  FontSpec larger = w.CmbTotals.Font();
  larger.Size += 2;
  w.CmbTotals.SetFont(larger);
  test::RunEvents();
  EXPECT_EQ(DroppedWidth(), MeasuredWidth(blank)) << "a larger font";
  EXPECT_GT(DroppedWidth(), wide);
  ExpectRowsRead();
}

// The cells' texts drawn as they are, trailing blanks and all, beside the face's own way of drawing them.
QImage DroppedRows(QAbstractItemView* view, QAbstractItemDelegate* delegate) {
  QAbstractItemDelegate* own = view->itemDelegate();
  view->setItemDelegate(delegate);
  const QImage shot = view->viewport()->grab().toImage();
  view->setItemDelegate(own);
  return shot;
}

TEST_F(ComboPopupWidthTest, TheDroppedCellsLookAsTheirWholeTextsWouldDraw) {
  ASSERT_NE(Combo(), nullptr);
  Fill({"texts with blanks", 60,
        {{1, "|    WEEK 1   | 2 |"},
         {2, std::string(40, ' ')},
         {3, "  2 - Ann  Marie" + std::string(35, ' ')},
         {4, Wide + std::string(35, ' ')},
         {5, "100- Zoë" + std::string(35, ' ')}}});
  w.CmbTotals.SetList(2, 1, Variant(std::string(16, ' ')));
  w.CmbTotals.SetList(3, 2, Variant("Teams:  12 " + std::string(16, ' ')));
  for (int chosen : {-1, 3}) {
    w.CmbTotals.SetListIndex(chosen);
    test::PressKey(w.CmbTotals, Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Combo()->view()->isVisible(); }, 2000));
    QAbstractItemView* view = Combo()->view();
    auto* own = dynamic_cast<QStyledItemDelegate*>(view->itemDelegate());
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->displayText(QString("Points:  45   "), QLocale()), "Points:  45") << "drawn without its blanks";
    QStyledItemDelegate whole;
    const QImage expected = DroppedRows(view, &whole);
    EXPECT_EQ(DroppedRows(view, own), expected) << "chosen row " << chosen;
    Combo()->hidePopup();
    test::RunEvents();
  }
}

// The rows whose text in one column Qt reads as it shows a combo box's popup.
class TextReads : public QIdentityProxyModel {
public:
  TextReads(int column, QObject* parent) : QIdentityProxyModel(parent), column_(column) {}
  QVariant data(const QModelIndex& index, int role) const override {
    if (index.column() == column_ && (role == Qt::DisplayRole || role == Qt::EditRole)) rows.insert(index.row());
    return QIdentityProxyModel::data(index, role);
  }
  mutable std::set<int> rows;

private:
  int column_;
};

// The face shows a dropped list of columns with the texts of its first column blanked but in two rows, and leaves the
// width to Qt's measuring of that column's every row. A Qt that reads fewer rows would size the popup by the rows it
// reads; the widths above would pass for lists whose widest row it happens to read.
TEST_F(ComboPopupWidthTest, QtReadsEveryRowOfTheShownColumnAsItDropsAListOfColumns) {
  constexpr int Rows = 1754;
  QWidget window;
  auto* combo = new QComboBox(&window);
  auto* view = new QTreeView;  // as the face makes its view of columns
  view->setHeaderHidden(true);
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  view->setUniformRowHeights(true);
  view->setTextElideMode(Qt::ElideNone);
  combo->setView(view);
  auto* rows = new qt::ListRowsModel(combo);
  std::vector<QStringList> texts;
  for (int r = 0; r < Rows; ++r) texts.push_back({QString::fromStdString(ShortRow(r)), "Points:  3", "Teams:  2"});
  rows->Replace(std::move(texts), 3);
  for (const int column : {0, 1}) {
    SCOPED_TRACE("shown column " + std::to_string(column));
    auto* reads = new TextReads(column, combo);
    reads->setSourceModel(rows);
    combo->setModel(reads);
    combo->setModelColumn(column);
    combo->setMaxVisibleItems(32);
    window.resize(400, 100);
    window.show();
    test::RunEvents();
    reads->rows.clear();
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000));
    EXPECT_EQ(reads->rows.size(), static_cast<std::size_t>(Rows)) << "rows read of " << Rows;
    combo->hidePopup();
    test::RunEvents();
  }
}

}  // namespace
}  // namespace vb
