#include "platform/qt/list_faces.h"

#include <QComboBox>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QMimeData>
#include <QUrl>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/list_box.h"
#include "platform/forms/user_input.h"
#include "platform/qt/handler_guard.h"
#include "platform/qt/key_map.h"
#include "platform/qt/list_rows_model.h"
#include "platform/qt/list_text_widths.h"
#include "platform/qt/twips.h"

namespace vb::qt {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A combo box whose drop-down button goes through the model first, as the platform's DropButtonClick does. Closed,
// its text area shows the list's back colour flat, as when it is dropped, not the desktop's button face. Dropped, it
// shows its chosen row highlighted, or none: the popup's rows follow the pointer only once it moves, not for the
// window system's word of where the pointer rests as the popup comes up under it. A dropped list without an edit
// hears the keys the closed box hears: they reach the model through the box's widget, and move the list only where
// the model leaves them; Enter and Esc stay the dropped list's own, which close it, and so does Tab, which moves
// nothing while the list is dropped.
class VbComboBox : public QComboBox {
public:
  using QComboBox::QComboBox;
  std::function<void()> beforePopup;
  // Shows the popup by calling the function it is given, with what it sets up around that.
  std::function<void(const std::function<void()>&)> aroundPopup;
  void showPopup() override {
    if (beforePopup) beforePopup();
    if (aroundPopup) aroundPopup([this] { QComboBox::showPopup(); });
    else QComboBox::showPopup();
    if (!view()->isVisible()) return;
    restingPointer_ = QCursor::pos();
    heard_.reset();
    // Watched before the popup's own tracking, which makes the row under the pointer current.
    view()->viewport()->installEventFilter(this);
    // Before the popup's own key handling, which moves the list by every key.
    if (!isEditable()) view()->installEventFilter(this);
    // Set, even to none, the current row is one the view no longer makes its first row when it takes the focus.
    if (currentIndex() < 0) view()->setCurrentIndex(QModelIndex());
  }

protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == view() && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress))
      return DroppedKey(static_cast<QKeyEvent*>(e));
    if (e->type() != QEvent::MouseMove || !restingPointer_) return QComboBox::eventFilter(watched, e);
    // The pointer itself, not the event's position, which a window manager's placing of the popup may shift.
    if ((QCursor::pos() - *restingPointer_).manhattanLength() <= RestingSlack) return true;
    restingPointer_.reset();
    return QComboBox::eventFilter(watched, e);
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!isEditable())
      painter.fillRect(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this),
                       palette().color(QPalette::Base));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (!passingOn_) return QComboBox::keyPressEvent(e);
    leftToList_ = true;
    e->accept();
  }

private:
  // The popup acts on some keys (F4 closes it) as they are offered as shortcuts, before they are pressed: the model
  // hears a key as it is offered, and its answer holds for the press that follows.
  bool DroppedKey(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) return false;
    // Handed to the box's widget, Tab would move the window's focus on while the list keeps the keyboard.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    const bool offered = e->type() == QEvent::ShortcutOverride;
    if (!offered && heard_ && heard_->first == e->key()) return std::exchange(heard_, std::nullopt)->second;
    QKeyEvent press(QEvent::KeyPress, e->key(), e->modifiers(), e->text(), e->isAutoRepeat());
    QPointer<VbComboBox> self(this);
    const bool taken = KeyTakenClosedWay(&press);
    if (!self) return true;
    heard_.reset();
    if (offered) heard_.emplace(e->key(), taken);
    if (offered && taken) e->accept();
    return taken;
  }

  // The key goes to the box's widget, where the window's filter hands it to the model; a key that filter leaves
  // reaches keyPressEvent, which leaves it to the dropped list. False when the list is to act on it.
  bool KeyTakenClosedWay(QKeyEvent* e) {
    QPointer<VbComboBox> self(this);
    passingOn_ = true;
    leftToList_ = false;
    QCoreApplication::sendEvent(this, e);
    if (!self) return true;
    passingOn_ = false;
    return !leftToList_;
  }

  static constexpr int RestingSlack = 2;
  std::optional<QPoint> restingPointer_;
  bool passingOn_ = false;
  bool leftToList_ = false;
  std::optional<std::pair<int, bool>> heard_;  // the key offered last, and whether the model took it
};

// The columns' texts end in blanks that line up the report written from them: drawn, those blanks show nothing,
// and shaping them cost most of each cell's paint. Cells draw their texts without them.
class BlankTailDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    QString text = QStyledItemDelegate::displayText(value, locale);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    text.truncate(end);
    return text;
  }
};

// Column widths in points as pixels; the open columns share what is left of the list's width.
std::vector<int> ColumnPixels(const ListControl& m, int totalPx) {
  std::vector<int> px(m.ColumnCount(), -1);
  int used = 0, open = 0;
  for (int c = 0; c < m.ColumnCount(); ++c) {
    double pt = c < static_cast<int>(m.ColumnWidths().size()) ? m.ColumnWidths()[c] : -1;
    if (pt >= 0) used += px[c] = TwipsToPixelsX(static_cast<int>(pt * 20));
    else ++open;
  }
  for (int& p : px)
    if (p < 0) p = open ? std::max(0, totalPx - used) / open : 0;
  return px;
}

class ComboBoxFace : public ControlFace {
public:
  ComboBoxFace(ComboBox& c, QWidget* parent) : ControlFace(c, new VbComboBox(parent)), m_(c) {
    auto* w = Combo();
    rows_ = new ListRowsModel(w);
    w->setModel(rows_);
    w->beforePopup = [this] {
      if (Syncing()) return;
      Guard g(*this);
      if (UserCanReach(m_)) Guarded(&m_.Parent(), [&] { m_.DropDownList(); });
    };
    w->aroundPopup = [this](const std::function<void()>& show) { ShowMeasuringOnce(show); };
    QObject::connect(w, qOverload<int>(&QComboBox::activated), w, [this](int i) {
      if (Syncing()) return;
      Guarded(&m_.Parent(), [&] { UserChoose(m_, i); });
      PropertyChanged(Property::ListIndex);
    });
  }
  QWidget* KeyWidget() const override { return Combo()->lineEdit() ? Combo()->lineEdit() : Widget(); }

protected:
  void Sync(Property p) override {
    auto* w = Combo();
    bool all = p == Property::All || p == Property::Design;
    if (all || p == Property::Style) SyncStyle();
    // A hidden list's rows are seen by no one: they are taken over in one fill when the list shows or drops down.
    const bool rows = p == Property::List || p == Property::ColumnCount || p == Property::ListIndex || p == Property::Text;
    if (!all && rows && !m_.Visible()) {
      stale_ = true;
      return;
    }
    if (stale_ && (p == Property::Visible || p == Property::Dropped)) {
      FillRows();
      ShowChoice();
    }
    if (all || p == Property::ColumnCount) FillRows();
    else if (p == Property::List) FollowRowChange();
    else if ((p == Property::ColumnWidths || p == Property::Geometry) && m_.ColumnCount() > 1) ShowColumns();
    if (all || p == Property::List || p == Property::ListIndex || p == Property::Text) ShowChoice();
    if (all || p == Property::ListRows) w->setMaxVisibleItems(std::max(1, m_.ListRows()));
    if (p == Property::Dropped) m_.Dropped() ? w->showPopup() : w->hidePopup();
  }

private:
  VbComboBox* Combo() const { return static_cast<VbComboBox*>(Widget()); }

  void ShowChoice() {
    auto* w = Combo();
    w->setCurrentIndex(m_.ListIndex());
    if (w->isEditable() && w->currentText().toStdString() != m_.Text()) w->setEditText(Q(m_.Text()));
  }

  void SyncStyle() {
    auto* w = Combo();
    w->setEditable(m_.Style() != vbComboDropdownList);
    if (QLineEdit* e = w->lineEdit(); e && e != edit_) {
      edit_ = e;
      QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString& t) {
        if (!Syncing()) Guarded(&m_.Parent(), [&] { m_.SetText(t.toStdString()); });
      });
    }
  }

  QStringList RowTexts(int r) const {
    QStringList cells;
    cells.reserve(m_.ColumnCount());
    for (int c = 0; c < m_.ColumnCount(); ++c) cells << Q(m_.List(r, c).ToText());
    return cells;
  }

  // One reset for the whole list.
  void FillRows() {
    stale_ = false;
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(m_.ListCount()));
    for (int r = 0; r < m_.ListCount(); ++r) rows.push_back(RowTexts(r));
    rows_->Replace(std::move(rows), m_.ColumnCount());
    if (m_.ColumnCount() > 1) ShowColumns();
  }

  // The one row the list changed, as long as the widget's rows were the list's before it; else a refill. A fill
  // row by row stays linear in its rows.
  void FollowRowChange() {
    const ListControl::RowChange& change = m_.LastRowChange();
    const int before = rows_->rowCount();
    const int now = m_.ListCount();
    if (change.kind == ListControl::RowChange::Inserted && before + 1 == now) {
      rows_->InsertRow(change.row, RowTexts(change.row));
    } else if (change.kind == ListControl::RowChange::Removed && before == now + 1) {
      rows_->RemoveRow(change.row);
    } else if (change.kind == ListControl::RowChange::CellSet && before == now) {
      rows_->SetRow(change.row, RowTexts(change.row));
    } else {
      FillRows();
    }
  }

  // Qt widens a dropped list to its widest text in the box's font, measuring every row at each drop-down. Shown as
  // columns, rows of one height, the list lets Qt measure its first row and its widest alone, found by the widths
  // kept from the drop-downs before: the popup comes out as wide as from every row.
  void ShowMeasuringOnce(const std::function<void()>& show) {
    auto* w = Combo();
    if (!dynamic_cast<QTreeView*>(w->view()) || rows_->rowCount() == 0) return show();
    const int widest = widths_.WidestRow(*rows_, w->modelColumn(), w->font());
    const ColumnShownOnlyIn measured(*rows_, w->modelColumn(), {0, widest});
    show();
  }

  // Several columns drop down as an aligned table.
  void ShowColumns() {
    auto* w = Combo();
    auto* view = dynamic_cast<QTreeView*>(w->view());
    if (!view) {
      view = new QTreeView;
      view->setHeaderHidden(true);
      view->setRootIsDecorated(false);
      view->setItemsExpandable(false);
      view->setUniformRowHeights(true);
      view->setTextElideMode(Qt::ElideNone);  // trailing blanks are part of the columns' texts
      view->setItemDelegate(new BlankTailDelegate(view));
      w->setView(view);
    }
    auto px = ColumnPixels(m_, w->width());
    for (int c = 0; c < static_cast<int>(px.size()); ++c) view->setColumnWidth(c, px[c]);
    view->setMinimumWidth(w->width());
  }

  ComboBox& m_;
  ListRowsModel* rows_;
  ListTextWidths widths_;
  QLineEdit* edit_ = nullptr;
  bool stale_ = false;  // the list changed while hidden
};

// The file list's drag and drop: files dropped on it reach the model's OLEDragDrop, and with its drag mode on the
// user drags the selected files out as file addresses.
class FileListDragDrop : public QObject {
public:
  FileListDragDrop(FileListBox& list, QListWidget* widget) : QObject(widget), m_(list), w_(widget) {
    widget->viewport()->setAcceptDrops(true);
    widget->viewport()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* d = static_cast<QDragMoveEvent*>(e);
        if (m_.OLEDropMode() == 0 || !d->mimeData()->hasUrls()) return false;
        d->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: Drop(static_cast<QDropEvent*>(e)); return true;
      case QEvent::MouseButtonPress: pressedAt_ = static_cast<QMouseEvent*>(e)->position().toPoint(); return false;
      case QEvent::MouseMove: MaybeDrag(static_cast<QMouseEvent*>(e)); return false;
      default: return false;
    }
  }

private:
  // The effects the drag offers, as the platform numbers them: copy 1, move 2, link 4.
  static int Effects(Qt::DropActions actions) {
    return (actions & Qt::CopyAction ? 1 : 0) | (actions & Qt::MoveAction ? 2 : 0) | (actions & Qt::LinkAction ? 4 : 0);
  }

  void Drop(QDropEvent* d) {
    if (m_.OLEDropMode() == 0 || !d->mimeData()->hasUrls()) return;
    DropData data;
    for (const QUrl& url : d->mimeData()->urls())
      if (url.isLocalFile()) data.Files.push_back(url.toLocalFile().toStdString());
    data.Effect = Effects(d->possibleActions());
    const QPointF at = d->position();
    Guarded(&m_.Parent(), [&] {
      m_.UserDrop(data, VbButtons(d->buttons()), VbShift(d->modifiers()),
                  static_cast<float>(at.x() * TwipsPerPixelX()), static_cast<float>(at.y() * TwipsPerPixelY()));
    });
    d->acceptProposedAction();
  }

  void MaybeDrag(QMouseEvent* m) {
    if (m_.OLEDragMode() == 0 || !(m->buttons() & Qt::LeftButton) || !UserCanReach(m_)) return;
    if ((m->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    const std::vector<std::string> paths = m_.SelectedPaths();
    if (paths.empty()) return;
    QList<QUrl> urls;
    for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    auto* drag = new QDrag(w_);
    drag->setMimeData(mime);
    Guarded(&m_.Parent(), [&] { m_.UserDragFeedback(1); });
    const Qt::DropAction done = drag->exec(Qt::CopyAction);
    Guarded(&m_.Parent(), [&] { m_.UserCompleteDrag(Effects(done)); });
  }

  FileListBox& m_;
  QListWidget* w_;
  QPoint pressedAt_;
};

// A list view makes its first row current when it takes the focus without one; the platform's list does not, and
// the model hears no click for the focus alone.
class VbListWidget : public QListWidget {
public:
  using QListWidget::QListWidget;
  std::function<void(const std::function<void()>&)> quietly;

protected:
  void focusInEvent(QFocusEvent* e) override {
    if (quietly) quietly([&] { QListWidget::focusInEvent(e); });
    else QListWidget::focusInEvent(e);
  }
};

class ListBoxFace : public ControlFace {
public:
  ListBoxFace(ListBox& c, QWidget* parent) : ControlFace(c, new VbListWidget(parent)), m_(c) {
    auto* w = List();
    static_cast<VbListWidget*>(w)->quietly = [this](const std::function<void()>& focusIn) {
      {
        Guard g(*this);
        focusIn();
      }
      PropertyChanged(Property::Selected);
    };
    if (auto* files = dynamic_cast<FileListBox*>(&c)) new FileListDragDrop(*files, w);
    // The platform's list box cuts a long line at its edge rather than scrolling sideways.
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(w, &QListWidget::itemSelectionChanged, w, [this] {
      if (m_.MultiSelect() != vbMultiSelectNone) return TakeSelectionSoon();
      if (!Syncing()) Guarded(&m_.Parent(), [&] { TakeSelection(); });
    });
    // With multi-select the focus row is the model's ListIndex, apart from the marks.
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this] {
      if (m_.MultiSelect() != vbMultiSelectNone) TakeSelectionSoon();
    });
    QObject::connect(w, &QListWidget::itemDoubleClicked, w, [this] {
      if (!Syncing() && UserCanReach(m_) && m_.DblClick) Guarded(&m_.Parent(), [&] { m_.DblClick(); });
    });
    // A left press on an item chooses it first, then the model hears the press (right presses go to the window).
    QObject::connect(w, &QListWidget::itemPressed, w, [this] {
      if (Syncing() || !UserCanReach(m_) || !m_.MouseDown) return;
      if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
      Guarded(&m_.Parent(), [&] { m_.MouseDown(vbLeftButton, VbShift(QGuiApplication::keyboardModifiers()), 0, 0); });
    });
  }

protected:
  void Sync(Property p) override {
    auto* w = List();
    bool all = p == Property::All || p == Property::Design;
    if (all || p == Property::MultiSelect)
      w->setSelectionMode(m_.MultiSelect() == vbMultiSelectNone     ? QAbstractItemView::SingleSelection
                          : m_.MultiSelect() == vbMultiSelectSimple ? QAbstractItemView::MultiSelection
                                                                    : QAbstractItemView::ExtendedSelection);
    if (all) FillItems();
    else if (p == Property::List) FollowRowChange();
    if (all || p == Property::List || p == Property::ListIndex || p == Property::Selected) {
      if (p == Property::ListIndex || p == Property::Selected) SyncMarks(0, m_.ListCount());
      w->setCurrentRow(m_.ListIndex(), QItemSelectionModel::NoUpdate);
    }
    if (all || p == Property::TopIndex)
      if (m_.TopIndex() < w->count()) w->scrollToItem(w->item(m_.TopIndex()), QAbstractItemView::PositionAtTop);
  }

private:
  QListWidget* List() const { return static_cast<QListWidget*>(Widget()); }

  void FillItems() {
    auto* w = List();
    w->clear();
    for (int r = 0; r < m_.ListCount(); ++r) w->addItem(Q(m_.List(r)));
    SyncMarks(0, m_.ListCount());
  }

  // As the combo box's face: the one row the list changed, while the widget's rows were the list's; else a refill.
  // An inserted row's neighbours keep their marks, which move with them.
  void FollowRowChange() {
    auto* w = List();
    const ListControl::RowChange& change = m_.LastRowChange();
    const int before = w->count();
    const int now = m_.ListCount();
    if (change.kind == ListControl::RowChange::Inserted && before + 1 == now) {
      w->insertItem(change.row, Q(m_.List(change.row)));
      SyncMarks(change.row, change.row + 1);
    } else if (change.kind == ListControl::RowChange::Removed && before == now + 1) {
      delete w->takeItem(change.row);
      SyncMarks(0, now);  // the view moved its current row, and maybe its mark, to the next row
    } else if (change.kind == ListControl::RowChange::CellSet && before == now) {
      if (const QString text = Q(m_.List(change.row)); w->item(change.row)->text() != text)
        w->item(change.row)->setText(text);
    } else {
      FillItems();
    }
  }

  void SyncMarks(int from, int to) {
    auto* w = List();
    for (int r = from; r < to; ++r)
      if (w->item(r)->isSelected() != m_.Selected(r)) w->item(r)->setSelected(m_.Selected(r));
  }

  // With multi-select a click moves the focus row and then the marks, each with a signal of its own: the model
  // hears the two as one change, once the widget has finished.
  void TakeSelectionSoon() {
    if (Syncing() || pending_) return;
    pending_ = true;
    QTimer::singleShot(0, List(), [this, alive = std::weak_ptr<int>(alive_)] {
      if (alive.expired() || Retired()) return;  // the face went, or was cut off, before the widget
      pending_ = false;
      Guarded(&m_.Parent(), [&] { TakeSelection(); });
    });
  }

  void TakeSelection() {
    auto* w = List();
    if (!UserFocus(m_)) return PropertyChanged(Property::Selected);
    if (m_.MultiSelect() == vbMultiSelectNone) {
      auto sel = w->selectedItems();
      m_.SetListIndex(sel.isEmpty() ? -1 : w->row(sel.first()));
    } else {
      std::vector<bool> marks;
      for (int r = 0; r < w->count() && r < m_.ListCount(); ++r) marks.push_back(w->item(r)->isSelected());
      m_.SetSelection(marks, w->currentRow());
    }
    PropertyChanged(Property::Selected);
  }

  ListBox& m_;
  bool pending_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A drop-down of the drives; the user's choice goes to the model, which may set the drive back.
class DriveListFace : public ControlFace {
public:
  DriveListFace(DriveListBox& c, QWidget* parent) : ControlFace(c, new QComboBox(parent)), m_(c) {
    auto* w = static_cast<QComboBox*>(Widget());
    QObject::connect(w, qOverload<int>(&QComboBox::activated), w, [this](int i) {
      if (Syncing()) return;
      Guarded(&m_.Parent(), [&] {
        if (UserFocus(m_)) m_.SetDrive(m_.List(i));
      });
      PropertyChanged(Property::Drive);
    });
  }

protected:
  void Sync(Property) override {
    auto* w = static_cast<QComboBox*>(Widget());
    w->clear();
    for (int i = 0; i < m_.ListCount(); ++i) w->addItem(Q(m_.List(i)));
    w->setCurrentIndex(m_.ListIndex());
  }

private:
  DriveListBox& m_;
};

// The folders from the root down to the one shown, then its sub-folders, each indented one step further; a double
// click opens one.
class DirListFace : public ControlFace {
public:
  DirListFace(DirListBox& c, QWidget* parent) : ControlFace(c, new QListWidget(parent)), m_(c) {
    auto* w = static_cast<QListWidget*>(Widget());
    QObject::connect(w, &QListWidget::itemDoubleClicked, w, [this](QListWidgetItem* item) {
      if (Syncing()) return;
      const QString path = item->data(Qt::UserRole).toString();
      Guarded(&m_.Parent(), [&] {
        if (UserFocus(m_) && !path.isEmpty()) m_.SetPath(path.toStdString());
      });
    });
  }

protected:
  void Sync(Property) override {
    auto* w = static_cast<QListWidget*>(Widget());
    w->clear();
    QStringList chain;
    for (int up = -1;; --up) {
      chain.prepend(Q(m_.List(up)));
      if (m_.List(up) == m_.List(up - 1)) break;
    }
    int depth = 0;
    for (const QString& folder : chain) AddFolder(w, folder, depth++);
    const int current = w->count() - 1;
    for (int i = 0; i < m_.ListCount(); ++i) AddFolder(w, Q(m_.List(i)), depth);
    w->setCurrentRow(current);
  }

private:
  static void AddFolder(QListWidget* w, const QString& full, int depth) {
    const QString name = full == "/" ? full : full.section('/', -1);
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, w);
    item->setData(Qt::UserRole, full);
  }

  DirListBox& m_;
};

}  // namespace

std::unique_ptr<ControlFace> MakeComboBoxFace(ComboBox& c, QWidget* parent) {
  return std::make_unique<ComboBoxFace>(c, parent);
}
std::unique_ptr<ControlFace> MakeListBoxFace(ListBox& c, QWidget* parent) {
  return std::make_unique<ListBoxFace>(c, parent);
}
std::unique_ptr<ControlFace> MakeDriveListFace(DriveListBox& c, QWidget* parent) {
  return std::make_unique<DriveListFace>(c, parent);
}
std::unique_ptr<ControlFace> MakeDirListFace(DirListBox& c, QWidget* parent) {
  return std::make_unique<DirListFace>(c, parent);
}

}  // namespace vb::qt
