#include "tests/support/real_input.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/qt/form_face.h"

namespace vb::test {
namespace {

qt::FormFace* FaceOf(const vb::Form& form) { return qt::FormFace::Find(form); }

QTableView* GridTableOf(const vb::Control& c) {
  QWidget* w = WidgetOf(c);
  return w ? w->findChild<QTableView*>("FlexGridTable") : nullptr;
}

// The window in front, as the user's click on it would put it, so focus and keys reach it as they do on a desktop.
void Activate(vb::Form& form) {
  qt::FormFace* face = FaceOf(form);
  if (!face || QApplication::activeWindow() == face) return;
  face->activateWindow();
  (void)QTest::qWaitForWindowActive(face, 1000);
}

void GiveKeyboard(const vb::Control& c) {
  QWidget* keys = KeyWidgetOf(c);
  if (!keys) return;
  Activate(c.Parent());
  if (QApplication::focusWidget() != keys) keys->setFocus(Qt::MouseFocusReason);
  RunEvents();
}

// The widget under the point of the control's widget (a list's viewport), with the point in its own pixels, the
// window in front; null (and a failure) when the control has no widget.
std::pair<QWidget*, QPoint> PointedWidget(const vb::Control& c, std::optional<QPoint> at) {
  QWidget* w = WidgetOf(c);
  if (!w) {
    ADD_FAILURE() << "No widget to click for " << c.Name();
    return {nullptr, {}};
  }
  Activate(c.Parent());
  QPoint point = at.value_or(w->rect().center());
  QWidget* target = w->childAt(point);
  if (!target) return {w, point};
  return {target, target->mapFrom(w, point)};
}

}  // namespace

QWidget* WidgetOf(const vb::Control& c) {
  qt::FormFace* face = FaceOf(c.Parent());
  return face ? face->WidgetOf(c) : nullptr;
}

QWidget* KeyWidgetOf(const vb::Control& c) {
  if (QTableView* table = GridTableOf(c)) return table;
  qt::FormFace* face = FaceOf(c.Parent());
  qt::ControlFace* control = face ? face->FaceOf(c) : nullptr;
  return control ? control->KeyWidget() : nullptr;
}

QWidget* FocusWidgetOf(vb::Form& form) {
  qt::FormFace* face = FaceOf(form);
  if (!face) return nullptr;
  QWidget* focus = QApplication::focusWidget();
  return focus && (focus == face || face->isAncestorOf(focus)) ? focus : face;
}

void PressKey(vb::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  Activate(form);
  QWidget* target = FocusWidgetOf(form);
  if (!target) return;
  QTest::keyClick(target, key, modifiers);
  RunEvents();
}

namespace {

// Keys go where the keyboard focus is once the control has it (a widget may hand its focus to a child or a parent).
QWidget* KeyTarget(const vb::Control& c) {
  QWidget* keys = KeyWidgetOf(c);
  QWidget* focus = QApplication::focusWidget();
  return focus && keys && (focus == keys || focus->isAncestorOf(keys) || keys->isAncestorOf(focus)) ? focus : keys;
}

}  // namespace

void PressKey(const vb::Control& c, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  GiveKeyboard(c);
  if (QWidget* keys = KeyTarget(c)) QTest::keyClick(keys, key, modifiers);
  RunEvents();
}

void TypeKeys(const vb::Control& c, const QString& text) {
  GiveKeyboard(c);
  // Each key is looked up afresh: a key may move the keyboard to another widget or close the window.
  for (QChar ch : text) {
    if (QWidget* keys = KeyTarget(c)) QTest::keyClicks(keys, QString(ch));
    RunEvents();
  }
}

void ClickWidget(const vb::Control& c, Qt::MouseButton button, std::optional<QPoint> at,
                 Qt::KeyboardModifiers modifiers) {
  auto [target, point] = PointedWidget(c, at);
  if (!target) return;
  QTest::mouseClick(target, button, modifiers, point);
  RunEvents();
}

void DoubleClickWidget(const vb::Control& c, std::optional<QPoint> at) {
  auto [target, point] = PointedWidget(c, at);
  if (!target) return;
  QPointer<QWidget> alive = target;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
  RunEvents();
  if (!alive) return;
  QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, point);
  if (alive) QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, point);
  RunEvents();
}

std::optional<QPoint> CellCentre(vb::FlexGrid& grid, int row, int col) {
  QTableView* table = GridTableOf(grid);
  if (!table) return std::nullopt;
  auto ViewIndex = [](int cell, int fixed, int first) { return cell < fixed ? cell : cell - first + fixed; };
  const int viewRow = ViewIndex(row, grid.FixedRows(), grid.TopRow());
  const int viewCol = ViewIndex(col, grid.FixedCols(), grid.LeftCol());
  if (viewRow < 0 || viewCol < 0 || (row >= grid.FixedRows() && row < grid.TopRow()) ||
      (col >= grid.FixedCols() && col < grid.LeftCol()))
    return std::nullopt;
  const QRect r = table->visualRect(table->model()->index(viewRow, viewCol));
  if (!r.isValid() || !table->viewport()->rect().intersects(r)) return std::nullopt;
  return r.center();
}

void ClickCell(vb::FlexGrid& grid, int row, int col, Qt::MouseButton button) {
  QTableView* table = GridTableOf(grid);
  const std::optional<QPoint> at = CellCentre(grid, row, col);
  if (!table || !at) {
    ADD_FAILURE() << "Cell " << row << ", " << col << " of the grid is not on the screen";
    return;
  }
  Activate(grid.Parent());
  QTest::mouseClick(table->viewport(), button, Qt::NoModifier, *at);
  RunEvents();
}

void RunEvents() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace vb::test
