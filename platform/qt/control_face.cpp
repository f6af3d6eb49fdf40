#include "platform/qt/control_face.h"

#include "platform/forms/constants.h"
#include "platform/qt/fonts.h"
#include "platform/qt/twips.h"

namespace vb::qt {

ControlFace::ControlFace(vb::Control& control, QWidget* widget, bool attach)
    : control_(&control), widget_(widget), attached_(attach) {
  if (attached_) control_->AttachView(this);
}

// Our own widgets may be inside one of their signals: they go later, cut off from the model.
ControlFace::~ControlFace() {
  Retire();
  if (widget_) widget_->deleteLater();
}

void ControlFace::Retire() {
  if (retired_) return;
  retired_ = true;
  CutOff();
  if (!widget_) return;
  widget_->disconnect();
  widget_->hide();
}

void ControlFace::CutOff() {
  if (attached_ && control_->View() == this) control_->AttachView(nullptr);
}

void ControlFace::PropertyChanged(Property p) {
  if (!widget_ || retired_) return;
  Guard g(*this);
  SyncCommon(p);
  Sync(p);
}

void ControlFace::SyncAll() { PropertyChanged(Property::All); }

void ControlFace::SyncCommon(Property p) {
  bool all = p == Property::All || p == Property::Design;
  vb::Control& c = *control_;
  if (all || p == Property::Geometry)
    widget_->setGeometry(TwipsToPixelsX(c.Left()), TwipsToPixelsY(c.Top()), TwipsToPixelsX(c.Width()),
                         TwipsToPixelsY(c.Height()));
  if (all || p == Property::Visible) widget_->setVisible(c.Visible());
  if (all || p == Property::Enabled) widget_->setEnabled(c.Enabled());
  if (all || p == Property::Font) widget_->setFont(ToQFont(c.Font()));
  if (all || p == Property::ToolTipText) widget_->setToolTip(QString::fromStdString(c.ToolTipText()));
  if ((all && !c.TabStop()) || p == Property::TabStop) {
    QWidget* keys = KeyWidget();
    const Qt::FocusPolicy kept = Qt::FocusPolicy(keys->focusPolicy() & ~Qt::TabFocus);
    keys->setFocusPolicy(c.TabStop() && kept != Qt::NoFocus ? Qt::StrongFocus : kept);
  }
  // The default pointer is the widget's own (an I-beam over a text box).
  if (all || p == Property::MousePointer) {
    if (c.MousePointer() == vbDefault) widget_->unsetCursor();
    else widget_->setCursor(CursorOf(c.MousePointer()));
  }
  if (all || p == Property::ForeColor || p == Property::BackColor || p == Property::Enabled)
    widget_->setPalette(ControlPalette(widget_->palette(), c));
  if (p == Property::Refresh) widget_->update();
  if (p == Property::BringToFront) widget_->raise();
  if (p == Property::SendToBack) widget_->lower();
}

// A control's look follows its own Enabled, as on the platform: a disabled control shows its text greyed, halfway
// to its back colour; one that is only out of reach (its window or frame disabled) looks as it always does. A
// system colour leaves the widget the colour of what contains it.
QPalette ControlPalette(QPalette pal, const vb::Control& c) {
  if (QColor bg = ToQColor(c.BackColor()); bg.isValid()) {
    pal.setColor(QPalette::Window, bg);
    pal.setColor(QPalette::Base, bg);
  }
  const QColor given = ToQColor(c.ForeColor());
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    const QColor fg = given.isValid() ? given : pal.color(QPalette::Active, role);
    const QColor back = pal.color(QPalette::Active, role == QPalette::Text ? QPalette::Base : QPalette::Window);
    const QColor greyed((fg.red() + back.red()) / 2, (fg.green() + back.green()) / 2, (fg.blue() + back.blue()) / 2);
    pal.setColor(QPalette::Active, role, fg);
    pal.setColor(QPalette::Inactive, role, fg);
    pal.setColor(QPalette::Disabled, role, c.Enabled() ? fg : greyed);
  }
  return pal;
}

void ControlFace::Reparent(QWidget* parent) {
  if (!widget_ || widget_->parentWidget() == parent) return;
  widget_->setParent(parent);
  SyncAll();
}

Qt::CursorShape CursorOf(int pointer) {
  switch (pointer) {
    case vbIbeam: return Qt::IBeamCursor;
    case vbCrosshair: return Qt::CrossCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbSizeAll: return Qt::SizeAllCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbCustom: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

QString PlainCaption(const std::string& caption) {
  QString in = QString::fromStdString(caption), out;
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] == '&' && i + 1 < in.size()) ++i;
    else if (in[i] == '&') continue;
    out += in[i];
  }
  return out;
}

}  // namespace vb::qt
