#include "platform/qt/control_face.h"

#include "platform/qt/fonts.h"
#include "platform/qt/twips.h"

namespace vb::qt {

ControlFace::ControlFace(vb::Control& control, QWidget* widget, bool attach)
    : control_(&control), widget_(widget), attached_(attach) {
  if (attached_) control_->AttachView(this);
}

// Our own widgets may be inside one of their signals: they go later, cut off from the model. A foreign view
// detaches itself from the control when deleted, which must happen while the control still exists.
ControlFace::~ControlFace() {
  if (attached_ && control_->View() == this) control_->AttachView(nullptr);
  if (!widget_) return;
  if (!attached_) {
    delete widget_.data();
    return;
  }
  widget_->disconnect();
  widget_->hide();
  widget_->deleteLater();
}

void ControlFace::PropertyChanged(Property p) {
  if (!widget_) return;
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
  if (all || p == Property::ForeColor || p == Property::BackColor) {
    QPalette pal = widget_->palette();
    if (QColor fg = ToQColor(c.ForeColor()); fg.isValid()) {
      pal.setColor(QPalette::WindowText, fg);
      pal.setColor(QPalette::Text, fg);
      pal.setColor(QPalette::ButtonText, fg);
    }
    if (QColor bg = ToQColor(c.BackColor()); bg.isValid()) {
      pal.setColor(QPalette::Window, bg);
      pal.setColor(QPalette::Base, bg);
    }
    widget_->setPalette(pal);
  }
  if (p == Property::Refresh) widget_->update();
}

void ControlFace::Reparent(QWidget* parent) {
  if (!widget_ || widget_->parentWidget() == parent) return;
  widget_->setParent(parent);
  SyncAll();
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
