#pragma once
// The face of a window: a top-level widget with its menu bar and one widget per control, placed at the controls'
// twips, kept in step with the window and turning the user's keys, clicks and closing into the model's events.

#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/qt/control_face.h"
#include "platform/qt/menu_face.h"

class QMenuBar;
class QMouseEvent;

namespace vb::qt {

class FormFace : public QWidget, public vb::FormView {
public:
  explicit FormFace(vb::Form& form);
  ~FormFace() override;

  // The face of a window, made on first use.
  static FormFace& Of(vb::Form& form);
  static FormFace* Find(const vb::Form& form);

  vb::Form* Model() const { return form_; }
  // The area below the menu bar where the controls lie.
  QWidget* Canvas() const { return canvas_; }
  QMenuBar* MenuBarWidget() const;
  MenuBarFace* Menus() const { return menus_.get(); }
  QWidget* WidgetOf(const vb::Control& c) const;
  ControlFace* FaceOf(const vb::Control& c) const;

  void ShowWindow(bool activate);

  // An action reaches the model through this face (DeliveryHold); the last to end lets go of what went meanwhile.
  void BeginDelivery() { ++deliveries_; }
  void EndDelivery();

  void FormPropertyChanged(Property property) override;
  void ControlAdded(vb::Control& c) override;
  void ControlRemoved(vb::Control& c) override;
  void FocusChanged(vb::Control* now) override;
  void FormDestroyed() override;

protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // A disabled widget hears no keys; Esc must still reach the window's cancel hook.
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

private:
  void Build();
  void AddFace(vb::Control& c);
  void PlaceInContainer(vb::Control& c);
  void SyncWindow(Property p);
  void ApplyWindowFlags();
  // An owned window stays above its owner's, topmost or not; new flags make a new native window, so again then.
  void ApplyOwner();
  bool FixedBorder() const;
  void PlaceFrame(const QRect& r);
  void PlaceOnceFramed();
  void BringForwardWhatItWaitsFor();
  void TakeKeyboard();
  ControlFace* FaceOfWidget(QObject* w) const;
  // Retires the face; it is deleted once no action is delivered through this window and the event loop is back.
  void Bury(std::unique_ptr<ControlFace> face);
  void BuryFaces();
  void DeleteLater(std::unique_ptr<ControlFace> face);
  bool KeyFromWidget(ControlFace* face, QKeyEvent* e);
  bool PassedOn(QObject* receiver) const;
  bool MouseFromWidget(ControlFace* face, QObject* watched, QEvent* e);
  bool DoubleClickFromWidget(ControlFace* face, const QMouseEvent& me, float x, float y);
  // Whether the widget is spared a press the model heard: it acts on it too unless its face or window went.
  bool Taken(const ControlFace* face) const;
  bool PointerOverSurface(QMouseEvent* me);
  bool FirstSightOf(const QMouseEvent& me);
  void TakeActivation();

  vb::Form* form_;
  QWidget* canvas_;
  std::unique_ptr<MenuBarFace> menus_;
  std::map<const vb::Control*, std::unique_ptr<ControlFace>> faces_;
  // Actions on the stack that reach the model through this face, pauses inside them included.
  int deliveries_ = 0;
  // Let go while an action was delivered: the window's own unload, and the faces of its removed controls.
  bool unloaded_ = false;
  std::vector<std::unique_ptr<ControlFace>> buried_;
  bool syncing_ = false;
  // A move the window system made is being told to the model, which must not place the window back.
  bool followingMove_ = false;
  // Where the frame's outer corner was placed or last seen, in pixels.
  QPoint corner_;
  // Moves the window system may still make while it frames a window just shown, taken back to the corner.
  int placingMoves_ = 0;
  struct SeenMove {
    const QMouseEvent* event = nullptr;
    quint64 timestamp = 0;
    QPointF global;
    bool operator==(const SeenMove&) const = default;
  };
  SeenMove lastMove_;
  // The control whose second press of a double click waits for its release.
  const vb::Control* secondPress_ = nullptr;
};

// The model's button mask of the buttons a mouse event reports held.
int HeldButtons(Qt::MouseButtons buttons);

}  // namespace vb::qt
