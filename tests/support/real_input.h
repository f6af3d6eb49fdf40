#pragma once
// The user's own keys and clicks: real Qt events sent to the real widgets of a shown window, offscreen, so the face's
// event path is what a test drives. Each call runs the events it caused (deferred deletions included) before it
// returns; the model is reached only through the widgets.

#include <QPoint>
#include <QString>
#include <Qt>
#include <optional>

class QWidget;

namespace vb {
class Control;
class FlexGrid;
class Form;
class Menu;
}  // namespace vb

namespace vb::test {

// The control's widget on its shown window (null when the window has no face).
QWidget* WidgetOf(const vb::Control& c);
// The widget that takes the control's keys: an editable combo box's line edit, the grid's table.
QWidget* KeyWidgetOf(const vb::Control& c);
// The widget of the window that has the keyboard: the focused widget when it lies in the window, else the window.
QWidget* FocusWidgetOf(vb::Form& form);

// A key pressed and released where the window's keyboard focus is, as the user presses it.
void PressKey(vb::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed on the control's own widget (given the keyboard first when it has not, as a click would).
void PressKey(const vb::Control& c, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text typed key by key on the control's widget.
void TypeKeys(const vb::Control& c, const QString& text);

// A click (press and release) on the control's widget, at its centre unless given in pixels.
void ClickWidget(const vb::Control& c, Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> at = {},
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click on a cell of the grid as it is scrolled now: fixed cells and the visible scrolled ones.
void ClickCell(vb::FlexGrid& grid, int row, int col, Qt::MouseButton button = Qt::LeftButton);
// The centre of a visible cell in the grid table's viewport, nullopt when it is scrolled away or hidden.
std::optional<QPoint> CellCentre(vb::FlexGrid& grid, int row, int col);

// Runs the posted events and the deferred deletions, as the event loop does between two of the user's actions.
void RunEvents();

}  // namespace vb::test
