#include "platform/qt/focus_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QStyleOption>

namespace vb::qt {
namespace {

class FocusShowingStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // A list's focus frame lies on its current row, which reads as a chosen row where the program chose none.
    if (element != PE_FrameFocusRect || !option || option->state & State_KeyboardFocusChange ||
        qobject_cast<const QAbstractItemView*>(widget))
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const QStyleOptionFocusRect* frame = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    QStyleOptionFocusRect shown = frame ? *frame : QStyleOptionFocusRect();
    if (!frame) shown.QStyleOption::operator=(*option);
    shown.state |= State_KeyboardFocusChange;
    QProxyStyle::drawPrimitive(element, &shown, painter, widget);
  }

  // A default button is drawn marked already, as a focused one is: the focused one also gets the dotted frame
  // inside its border that desktop programs draw.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !option || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
    painter->restore();
  }
};

}  // namespace

void ShowKeyboardFocusAlways() {
  if (!dynamic_cast<FocusShowingStyle*>(QApplication::style())) QApplication::setStyle(new FocusShowingStyle);
}

}  // namespace vb::qt
