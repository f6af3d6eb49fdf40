#pragma once
// The widget of one control and the link both ways: the model's property changes reach the widget, the user's
// actions on the widget go through vb::User* into the model's events.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/forms/control.h"

namespace vb::qt {

class ControlFace : public vb::ControlView {
public:
  // A face that does not attach (attach false) leaves the model's changes to a view of the widget's own.
  ControlFace(vb::Control& control, QWidget* widget, bool attach = true);
  ~ControlFace() override;
  ControlFace(const ControlFace&) = delete;
  ControlFace& operator=(const ControlFace&) = delete;

  vb::Control& Model() const { return *control_; }
  QWidget* Widget() const { return widget_; }
  // The widget that takes the focus and the keys (an editable combo box's line edit).
  virtual QWidget* KeyWidget() const { return widget_; }
  // Mouse clicks the widget does not report by a signal of its own are turned into Click by the form.
  virtual bool WantsMouseClicks() const { return false; }
  // The second press of a double click is turned into DblClick by the form, and its release into MouseUp; the
  // widget of a kind without a double click (a button, a check box) takes it as a second click.
  virtual bool WantsDoubleClicks() const { return WantsMouseClicks(); }
  // The widget acts on the presses the form turns into events as well (a text box places its caret, selects a word).
  virtual bool ActsOnClicks() const { return false; }
  // Typed characters are left to the model (true) or to the widget.
  virtual bool ModelTypes() const { return true; }

  // False for a widget that follows the model through a view of its own and takes its own input.
  bool Attached() const { return attached_; }

  // Cuts the face off its control: the model reaches it no more and its widget, hidden, reaches the model no more.
  // The window's face retires a face first and deletes it later, since the event that let it go may still be
  // running in its widget.
  void Retire();
  bool Retired() const { return retired_; }

  void PropertyChanged(Property property) final;
  void SyncAll();
  // The widget of the control's container changed: place the widget in its new parent.
  void Reparent(QWidget* parent);

protected:
  virtual void Sync(Property property) = 0;
  // Lets go of the control; a face whose widget has a view of its own cuts that view off too.
  virtual void CutOff();
  // True while the face itself writes the widget; widget signals seen meanwhile are echoes, not user actions.
  bool Syncing() const { return syncing_; }
  class Guard {
  public:
    explicit Guard(ControlFace& f) : f_(f), was_(f.syncing_) { f_.syncing_ = true; }
    ~Guard() { f_.syncing_ = was_; }

  private:
    ControlFace& f_;
    bool was_;
  };

private:
  void SyncCommon(Property property);
  vb::Control* control_;
  QPointer<QWidget> widget_;
  bool syncing_ = false;
  bool attached_;
  bool retired_ = false;
};

// The palette of a control's colours, over the widget's own.
QPalette ControlPalette(QPalette palette, const vb::Control& c);

// The pointer shape of a MousePointer value; the custom pointer is a pointing hand.
Qt::CursorShape CursorOf(int pointer);

// A caption without the platform's access-key marks ("&File" shows "File", "&&" shows "&").
QString PlainCaption(const std::string& caption);

}  // namespace vb::qt
