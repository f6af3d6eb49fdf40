#include "platform/qt/flexgrid_view.h"

#include <QAbstractTableModel>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/flexgrid/flex_grid.h"
#include "platform/qt/fonts.h"
#include "platform/qt/grid_alignment.h"
#include "platform/qt/grid_cell_face.h"
#include "platform/qt/grid_cell_pixmaps.h"
#include "platform/qt/handler_guard.h"
#include "platform/qt/key_map.h"
#include "platform/qt/twips.h"

namespace vb::qt {
namespace {

// The view's rows (or columns) [first, last] that show the grid's [from, to]: the fixed ones come first, then the
// scrolled ones from `scrolledFrom` on. first > last when none of them shows.
std::pair<int, int> ViewSpan(int from, int to, int fixed, int scrolledFrom, int count) {
  const auto view = [&](int k) { return k < fixed ? k : k - scrolledFrom + fixed; };
  const int first = from >= fixed && from < scrolledFrom ? fixed : view(from);
  const int last = to >= fixed && to < scrolledFrom ? fixed - 1 : view(to);
  return {first, std::min(last, count - 1)};
}

// The grid as a Qt table: the fixed rows and columns first, then the scrolled part from
// TopRow/LeftCol on, so the view itself never scrolls and fixed cells stay in place.
class GridTableModel : public QAbstractTableModel {
public:
  explicit GridTableModel(FlexGrid& g) : grid_(g) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : grid_.FixedRows() + grid_.Rows() - grid_.TopRow();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : grid_.FixedCols() + grid_.Cols() - grid_.LeftCol();
  }
  int GridRow(int viewRow) const {
    const int r = viewRow < grid_.FixedRows() ? viewRow : grid_.TopRow() + viewRow - grid_.FixedRows();
    return viewRow >= 0 && r < grid_.Rows() ? r : -1;
  }
  int GridCol(int viewCol) const {
    const int c = viewCol < grid_.FixedCols() ? viewCol : grid_.LeftCol() + viewCol - grid_.FixedCols();
    return viewCol >= 0 && c < grid_.Cols() ? c : -1;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const int r = GridRow(index.row()), c = GridCol(index.column());
    if (r < 0 || c < 0) return {};
    switch (role) {
      case Qt::DisplayRole: return QString::fromStdString(grid_.TextMatrix(r, c));
      case Qt::TextAlignmentRole: return QVariant::fromValue(Alignment(r, c));
      case Qt::FontRole: {
        QFont f = ToQFont(grid_.Font());
        f.setBold(grid_.CellFontBoldAt(r, c));
        return f;
      }
      case Qt::BackgroundRole: return Back(r, c);
      case Qt::ForegroundRole: return Fore(r, c);
      default: return {};
    }
  }

  Qt::Alignment Alignment(int r, int c) const {
    return ToQtAlignment(grid_.CellAlignmentAt(r, c), grid_.TextMatrix(r, c));
  }
  QColor Back(int r, int c) const {
    return ToQColor(ShowsSelected(r, c) ? grid_.BackColorSel() : grid_.ShownBackColor(r, c));
  }
  QColor Fore(int r, int c) const {
    return ToQColor(ShowsSelected(r, c) ? grid_.ForeColorSel() : grid_.ShownForeColor(r, c));
  }

  void Reset() {
    beginResetModel();
    endResetModel();
  }

  FlexGrid& Grid() const { return grid_; }
  bool hasFocus = false;

private:
  // Selected cells other than the cursor's take the selection colours, when more than one is selected.
  bool ShowsSelected(int r, int c) const {
    if (grid_.HighLight() == flex::HighLight::Never) return false;
    if (grid_.HighLight() == flex::HighLight::WithFocus && !hasFocus) return false;
    const flex::CellRange s = grid_.Selection();
    if (s.Row1 == s.Row2 && s.Col1 == s.Col2) return false;
    return s.Contains(r, c) && !(r == grid_.Row() && c == grid_.Col()) && !grid_.IsFixedCell(r, c);
  }

  FlexGrid& grid_;
};

// Paints a cell as the grid does: its colours, its text with a small margin, its grid lines,
// the fixed cells with darker lines, and the focus rectangle on the cursor's cell. A cell painted before is
// copied from its kept pixels.
class GridCellDelegate : public QStyledItemDelegate {
public:
  explicit GridCellDelegate(GridTableModel& m, QObject* parent) : QStyledItemDelegate(parent), model_(m) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const FlexGrid& g = model_.Grid();
    const int r = model_.GridRow(index.row()), c = model_.GridCol(index.column());
    if (r < 0 || c < 0) return;
    const QRect rect = option.rect;
    GridCellFace face{QString::fromStdString(g.TextMatrix(r, c)), &pixmaps_.Font(g.Font(), g.CellFontBoldAt(r, c)),
                      model_.Fore(r, c), model_.Back(r, c), model_.Alignment(r, c), g.GridLines(), {}};
    if (face.lines) face.lineColor = g.IsFixedCell(r, c) ? QColor(0x40, 0x40, 0x40) : ToQColor(g.GridColor());
    pixmaps_.Paint(*p, rect, face);
    if (r == g.Row() && c == g.Col() && g.FocusRect() != flex::FocusRect::None) {
      const bool heavy = g.FocusRect() == flex::FocusRect::Heavy;
      QPen pen(ToQColor(g.ShownForeColor(r, c)), heavy ? 2 : 1, heavy ? Qt::SolidLine : Qt::DotLine);
      p->save();
      p->setPen(pen);
      p->setBrush(Qt::NoBrush);
      p->drawRect(heavy ? rect.adjusted(1, 1, -2, -2) : rect.adjusted(0, 0, -2, -2));
      p->restore();
    }
  }

private:
  GridTableModel& model_;
  mutable GridCellPixmaps pixmaps_;
};

// The face: the table view, the two scroll bars kept in step with LeftCol/TopRow, and the
// translation of Qt's input into the grid's user actions.
class FlexGridWidget : public QWidget, public ControlView {
public:
  FlexGridWidget(FlexGrid& grid, QWidget* parent)
      : QWidget(parent), grid_(grid), model_(grid), table_(new QTableView(this)),
        hbar_(new QScrollBar(Qt::Horizontal, this)), vbar_(new QScrollBar(Qt::Vertical, this)) {
    table_->setObjectName("FlexGridTable");
    table_->setModel(&model_);
    table_->setItemDelegate(new GridCellDelegate(model_, table_));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setMinimumSectionSize(0);
    table_->setShowGrid(false);
    table_->setFrameShape(QFrame::NoFrame);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->setAutoScroll(false);
    table_->setWordWrap(false);
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    table_->viewport()->setMouseTracking(true);
    setFocusProxy(table_);
    hbar_->hide();
    vbar_->hide();
    QObject::connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
      if (!syncing_) Guarded(&grid_.Parent(), [&] { grid_.UserScrollTo(v, grid_.TopRow()); });
    });
    QObject::connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
      if (!syncing_) Guarded(&grid_.Parent(), [&] { grid_.UserScrollTo(grid_.LeftCol(), v); });
    });
    grid_.AttachView(this);
    ApplyLook();
    ApplyGeometry();
    Rebuild();
    shownSelection_ = grid_.Selection();
  }

  ~FlexGridWidget() override {
    Detach();
    // The table goes before the model it shows.
    delete table_;
    table_ = nullptr;
  }

  void Detach() {
    if (detached_) return;
    detached_ = true;
    if (grid_.View() == this) grid_.AttachView(nullptr);
    table_->viewport()->removeEventFilter(this);
    table_->removeEventFilter(this);
    hbar_->disconnect();
    vbar_->disconnect();
    hide();
  }

  void PropertyChanged(Property p) override {
    if (p == Property::Cells && grid_.ChangedCells()) return UpdateCells(*grid_.ChangedCells());
    if (p == Property::Cursor || p == Property::Selection) return ShowSelectionLater();
    // The other changes repaint the whole grid where they repaint: the selection shows where it is now.
    shownSelection_ = grid_.Selection();
    if (p == Property::Redraw) {
      if (grid_.Redraw()) Rebuild();
      setUpdatesEnabled(grid_.Redraw());
      if (grid_.Redraw()) table_->viewport()->update();
    } else if (p == Property::Rows || p == Property::Cols || p == Property::FixedRows || p == Property::FixedCols ||
               p == Property::LeftCol || p == Property::TopRow) {
      Rebuild();
    } else if (p == Property::ColWidth || p == Property::RowHeight || p == Property::ColPosition ||
               p == Property::ScrollBars) {
      ApplySizes();
      Layout();
      table_->viewport()->update();
    } else if (p == Property::Geometry) {
      ApplyGeometry();
    } else if (p == Property::Visible) {
      setVisible(grid_.Visible());
    } else if (p == Property::Enabled) {
      setEnabled(grid_.Enabled());
    } else if (p == Property::Font || p == Property::BackColorBkg || p == Property::Design) {
      ApplyLook();
      ApplyGeometry();
      Rebuild();
    } else if (p == Property::ToolTipText) {
      setToolTip(QString::fromStdString(grid_.ToolTipText()));
    } else {
      table_->viewport()->update();  // texts, formats, colours
    }
  }

protected:
  void resizeEvent(QResizeEvent*) override {
    if (!detached_) Layout();
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!table_ || detached_) return false;
    // An event whose handler failed is taken: the table does not act on it either.
    if (watched == table_) return Guarded(&grid_.Parent(), [&] { return TableEvent(e); }, true);
    if (watched == table_->viewport()) return Guarded(&grid_.Parent(), [&] { return ViewportEvent(e); }, true);
    return false;
  }

private:
  bool TableEvent(QEvent* e) {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        if (IsBareModifier(k->key())) return false;
        if (const int code = VbKeyCode(k->key())) grid_.UserKeyDown(code, VbShift(k->modifiers()));
        if (const int typed = TypedCharacter(*k)) grid_.UserKeyPress(typed);
        return true;
      }
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (IsBareModifier(k->key())) return false;
        if (const int code = VbKeyCode(k->key())) grid_.UserKeyUp(code, VbShift(k->modifiers()));
        return true;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        model_.hasFocus = e->type() == QEvent::FocusIn;
        table_->viewport()->update();
        return false;
      default: return false;
    }
  }

  bool ViewportEvent(QEvent* e) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: MouseEvent(static_cast<QMouseEvent*>(e)); return true;
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* d = static_cast<QDragMoveEvent*>(e);
        if (grid_.OLEDropMode() == flex::OLEDropMode::None || !d->mimeData()->hasUrls()) return false;
        d->acceptProposedAction();
        const QPointF at = d->position();
        grid_.UserDragOver(Twips(at.x(), true), Twips(at.y(), false));
        return true;
      }
      case QEvent::Drop: Drop(static_cast<QDropEvent*>(e)); return true;
      case QEvent::Wheel: {
        // The table itself never scrolls: the wheel scrolls the grid, three rows a notch.
        const int notches = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
        if (notches) grid_.UserScrollTo(grid_.LeftCol(), std::max(0, grid_.TopRow() - 3 * notches));
        return true;
      }
      default: return false;
    }
  }

  static float Twips(double pixels, bool x) {
    return static_cast<float>(pixels * (x ? TwipsPerPixelX() : TwipsPerPixelY()));
  }

  void MouseEvent(QMouseEvent* m) {
    const QPointF at = m->position();
    const int row = model_.GridRow(table_->rowAt(static_cast<int>(at.y())));
    const int col = model_.GridCol(table_->columnAt(static_cast<int>(at.x())));
    const float x = Twips(at.x(), true), y = Twips(at.y(), false);
    const int shift = VbShift(m->modifiers());
    // The background beside or below the cells is no cell: a press there acts on nothing.
    if (m->type() != QEvent::MouseMove && (row < 0 || col < 0)) return;
    switch (m->type()) {
      case QEvent::MouseButtonPress:
        table_->setFocus(Qt::MouseFocusReason);
        grid_.UserMouseDown(row, col, VbButton(m->button()), shift, x, y);
        break;
      case QEvent::MouseButtonRelease: grid_.UserMouseUp(row, col, VbButton(m->button()), shift, x, y); break;
      case QEvent::MouseButtonDblClick: grid_.UserDblClick(row, col); break;
      default: grid_.UserMouseMove(row, col, VbButtons(m->buttons()), shift, x, y); break;
    }
  }

  void Drop(QDropEvent* d) {
    if (grid_.OLEDropMode() == flex::OLEDropMode::None || !d->mimeData()->hasUrls()) return;
    flex::DropData data;
    for (const QUrl& url : d->mimeData()->urls())
      if (url.isLocalFile()) data.Files.push_back(url.toLocalFile().toStdString());
    data.Effect = d->proposedAction() == Qt::MoveAction ? 2 : 1;
    const QPointF at = d->position();
    grid_.UserDrop(data, VbButtons(d->buttons()), VbShift(d->modifiers()), Twips(at.x(), true),
                   Twips(at.y(), false));
    d->setDropAction(data.Effect == 2 ? Qt::MoveAction : Qt::CopyAction);
    d->accept();
  }

  // The focus rectangle and the selection's colours leave the cells they were on and show on the new ones once the
  // handlers are done: a handler that walks the cursor over the grid would otherwise repaint every cell it passes
  // and every cell between. The call runs before the repaint, which waits behind the other events.
  void ShowSelectionLater() {
    if (selectionPending_) return;
    selectionPending_ = true;
    QMetaObject::invokeMethod(this, [this] { ShowSelection(); }, Qt::QueuedConnection);
  }

  void ShowSelection() {
    selectionPending_ = false;
    if (detached_) return;
    UpdateCells(shownSelection_);
    shownSelection_ = grid_.Selection();
    UpdateCells(shownSelection_);
  }

  // Repaints only the cells a change touched: a click that rewrites a few rows of texts leaves the rest as drawn.
  void UpdateCells(const flex::CellRange& cells) {
    const auto [top, bottom] = ViewSpan(cells.Row1, cells.Row2, grid_.FixedRows(), grid_.TopRow(), model_.rowCount());
    const auto [left, right] =
        ViewSpan(cells.Col1, cells.Col2, grid_.FixedCols(), grid_.LeftCol(), model_.columnCount());
    if (top > bottom || left > right) return;
    const int y = table_->rowViewportPosition(top), x = table_->columnViewportPosition(left);
    const int yEnd = table_->rowViewportPosition(bottom), xEnd = table_->columnViewportPosition(right);
    if (std::min({x, y, xEnd, yEnd}) < 0) {
      table_->viewport()->update();
      return;
    }
    table_->viewport()->update(
        QRect(QPoint(x, y), QPoint(xEnd + table_->columnWidth(right) - 1, yEnd + table_->rowHeight(bottom) - 1)));
  }

  void ApplyGeometry() {
    setGeometry(TwipsToPixelsX(grid_.Left()), TwipsToPixelsY(grid_.Top()), TwipsToPixelsX(grid_.Width()),
                TwipsToPixelsY(grid_.Height()));
    setVisible(grid_.Visible());
    setEnabled(grid_.Enabled());
  }

  void ApplyLook() {
    table_->setFont(ToQFont(grid_.Font()));
    QPalette pal = table_->palette();
    pal.setColor(QPalette::Base, ToQColor(grid_.BackColorBkg()));
    pal.setColor(QPalette::Window, ToQColor(grid_.BackColorBkg()));
    table_->setPalette(pal);
    table_->viewport()->setAcceptDrops(true);
  }

  // Shape or scrolling changed: the table's rows and columns are laid out afresh. Laying out
  // first lets a clamped scroll position settle before the table is rebuilt.
  void Rebuild() {
    Layout();
    model_.Reset();
    ApplySizes();
  }

  void ApplySizes() {
    for (int v = 0; v < model_.columnCount(); ++v) {
      const int w = grid_.ColWidth(model_.GridCol(v));
      table_->setColumnHidden(v, w == 0);
      if (w > 0) table_->setColumnWidth(v, TwipsToPixelsX(w));
    }
    for (int v = 0; v < model_.rowCount(); ++v) {
      const int h = grid_.RowHeight(model_.GridRow(v));
      table_->setRowHidden(v, h == 0);
      if (h > 0) table_->setRowHeight(v, TwipsToPixelsY(h));
    }
  }

  // Places the table and the scroll bars the grid needs, and tells the grid its client area.
  void Layout() {
    if (syncing_) return;
    syncing_ = true;
    const flex::ScrollBars bars = grid_.ScrollBars();
    const bool allowH = bars == flex::ScrollBars::Horizontal || bars == flex::ScrollBars::Both;
    const bool allowV = bars == flex::ScrollBars::Vertical || bars == flex::ScrollBars::Both;
    const int hh = hbar_->sizeHint().height(), vw = vbar_->sizeHint().width();
    bool showH = false, showV = false;
    for (int pass = 0; pass < 2; ++pass) {  // one bar can make the other necessary
      const int w = width() - (showV ? vw : 0), h = height() - (showH ? hh : 0);
      showH = allowH && grid_.MaxLeftCol(PixelsToTwipsX(w)) > grid_.FixedCols();
      showV = allowV && grid_.MaxTopRow(PixelsToTwipsY(h)) > grid_.FixedRows();
    }
    const int w = width() - (showV ? vw : 0), h = height() - (showH ? hh : 0);
    grid_.SetClientArea(PixelsToTwipsX(w), PixelsToTwipsY(h));
    table_->setGeometry(0, 0, w, h);
    hbar_->setVisible(showH);
    vbar_->setVisible(showV);
    hbar_->setGeometry(0, h, w, hh);
    vbar_->setGeometry(w, 0, vw, h);
    hbar_->setRange(grid_.FixedCols(), grid_.MaxLeftCol());
    hbar_->setValue(grid_.LeftCol());
    vbar_->setRange(grid_.FixedRows(), grid_.MaxTopRow());
    vbar_->setValue(grid_.TopRow());
    syncing_ = false;
  }

  FlexGrid& grid_;
  GridTableModel model_;
  QTableView* table_;
  QScrollBar* hbar_;
  QScrollBar* vbar_;
  bool syncing_ = false;
  bool detached_ = false;
  // The selection when the face last heard of a change: the cells that show it until they are repainted.
  flex::CellRange shownSelection_;
  bool selectionPending_ = false;
};

}  // namespace

QWidget* CreateFlexGridView(FlexGrid& grid, QWidget* parent) { return new FlexGridWidget(grid, parent); }

void DetachFlexGridView(QWidget* view) {
  if (auto* grid = dynamic_cast<FlexGridWidget*>(view)) grid->Detach();
}

}  // namespace vb::qt
