#include "platform/qt/form_face.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QWindow>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/forms/menu.h"
#include "platform/forms/user_input.h"
#include "platform/qt/face_factory.h"
#include "platform/qt/fonts.h"
#include "platform/qt/handler_guard.h"
#include "platform/qt/key_map.h"
#include "platform/qt/resources.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_owner.h"

namespace vb::qt {
namespace {

// The title bar and frame a border style allows; Tool keeps a window out of the task bar.
Qt::WindowFlags WindowFlagsOf(const vb::Form& f) {
  Qt::WindowFlags flags = f.ShowInTaskbar() ? Qt::Window : Qt::Tool;
  const int border = f.BorderStyle();
  if (border == vbBSNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (border != vbFixedToolWindow) flags |= Qt::WindowSystemMenuHint;
    if ((border == vbFixedSingle || border == vbSizable) && f.MinButton()) flags |= Qt::WindowMinimizeButtonHint;
    if ((border == vbFixedSingle || border == vbSizable) && f.MaxButton()) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (f.Topmost()) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

// A list's mouse events reach its viewport, not the list itself: the viewport is watched too.
QWidget* SurfaceOf(const ControlFace& face) {
  auto* area = qobject_cast<QAbstractScrollArea*>(face.Widget());
  return area ? area->viewport() : nullptr;
}

// Holds a retired face until the event that retired it is over.
class FaceGrave : public QObject {
public:
  FaceGrave(std::unique_ptr<ControlFace> face, QObject* parent) : QObject(parent), face_(std::move(face)) {}

private:
  std::unique_ptr<ControlFace> face_;
};

}  // namespace

FormFace::FormFace(vb::Form& form) : QWidget(nullptr), form_(&form) {
  setObjectName(QString::fromStdString(form.Name()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  canvas_ = new QWidget(this);
  canvas_->setObjectName("Canvas");
  // The pointer's moves over the window's surface and its controls reach the model without a button held.
  canvas_->setMouseTracking(true);
  canvas_->installEventFilter(this);
  layout->addWidget(canvas_);
  menus_ = std::make_unique<MenuBarFace>(form, bar);
  form.AttachView(this);
  Build();
}

FormFace::~FormFace() {
  for (auto& [c, f] : faces_) f->Retire();
  faces_.clear();
  menus_.reset();
  if (form_ && form_->View() == this) form_->AttachView(nullptr);
}

FormFace& FormFace::Of(vb::Form& form) {
  if (FormFace* f = Find(form)) return *f;
  return *new FormFace(form);
}

FormFace* FormFace::Find(const vb::Form& form) { return dynamic_cast<FormFace*>(form.View()); }

QMenuBar* FormFace::MenuBarWidget() const { return menus_->Bar(); }

void FormFace::Build() {
  for (vb::Control* c : form_->Controls()) {
    if (auto* m = dynamic_cast<vb::Menu*>(c)) menus_->Attach(*m);
    else AddFace(*c);
  }
  for (vb::Control* c : form_->Controls()) PlaceInContainer(*c);
  menus_->Rebuild();
  MenuBarWidget()->setVisible(!form_->MenuBar().empty());
  SyncWindow(Property::All);
}

void FormFace::AddFace(vb::Control& c) {
  auto face = CreateControlFace(c, canvas_);
  if (face->Attached()) {
    face->KeyWidget()->installEventFilter(this);
    if (face->KeyWidget() != face->Widget()) face->Widget()->installEventFilter(this);
    face->Widget()->setMouseTracking(true);
    if (QWidget* surface = SurfaceOf(*face)) {
      surface->installEventFilter(this);
      surface->setMouseTracking(true);
    }
  }
  faces_[&c] = std::move(face);
}

// Controls in a frame or picture box lie in its widget, at twips from its corner.
void FormFace::PlaceInContainer(vb::Control& c) {
  ControlFace* face = FaceOf(c);
  if (!face) return;
  ControlFace* container = c.Container() ? FaceOf(*c.Container()) : nullptr;
  face->Reparent(container ? container->Widget() : canvas_);
}

QWidget* FormFace::WidgetOf(const vb::Control& c) const {
  ControlFace* f = FaceOf(c);
  return f ? f->Widget() : nullptr;
}

ControlFace* FormFace::FaceOf(const vb::Control& c) const {
  auto it = faces_.find(&c);
  return it == faces_.end() ? nullptr : it->second.get();
}

void FormFace::Bury(std::unique_ptr<ControlFace> face) {
  face->Retire();
  if (deliveries_ > 0) buried_.push_back(std::move(face));
  else DeleteLater(std::move(face));
}

void FormFace::DeleteLater(std::unique_ptr<ControlFace> face) { (new FaceGrave(std::move(face), this))->deleteLater(); }

// Called at the level of the event loop where the outermost action began: Qt deletes what is let go here only once
// that action's event is over.
void FormFace::EndDelivery() {
  if (--deliveries_ > 0) return;
  std::vector<std::unique_ptr<ControlFace>> going;
  going.swap(buried_);
  for (auto& f : going) DeleteLater(std::move(f));
  if (unloaded_) deleteLater();
}

// The map lets go of the faces before they go: a widget that a going face hides sends events to the filter, which
// must not walk a map in the middle of its clearing.
void FormFace::BuryFaces() {
  std::map<const vb::Control*, std::unique_ptr<ControlFace>> going;
  going.swap(faces_);
  for (auto& [c, f] : going) Bury(std::move(f));
}

ControlFace* FormFace::FaceOfWidget(QObject* w) const {
  for (auto& [c, f] : faces_)
    if (f->Widget() == w || f->KeyWidget() == w || (f->Attached() && SurfaceOf(*f) == w)) return f.get();
  return nullptr;
}

// A window shown over its disabled owner is what the owner waits for: it takes the keyboard however it is shown.
void FormFace::ShowWindow(bool activate) {
  activate = activate || (form_ && form_->Owner() && !form_->Owner()->Enabled());
  setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  SyncWindow(Property::Geometry);
  ApplyOwner();
  show();
  PlaceOnceFramed();
  if (activate) {
    raise();
    TakeKeyboard();
  }
}

void FormFace::SyncWindow(Property p) {
  if (!form_) return;
  syncing_ = true;
  bool all = p == Property::All;
  vb::Form& f = *form_;
  if (all || p == Property::Caption) setWindowTitle(QString::fromStdString(f.Caption()));
  if (all || p == Property::Enabled) {
    const BarLayoutHold hold(menus_->Bar());
    setEnabled(f.Enabled());
  }
  // The window's height holds its menu bar, as the platform's does; the title bar is the window manager's.
  if (all || p == Property::Geometry || p == Property::BorderStyle) {
    const QRect r(TwipsToPixelsX(f.Left()), TwipsToPixelsY(f.Top()), TwipsToPixelsX(f.Width()),
                  TwipsToPixelsY(f.Height()));
    if (FixedBorder()) setFixedSize(r.size());
    else setMinimumSize(0, 0), setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!followingMove_) PlaceFrame(r);
  }
  if (all || p == Property::WindowState)
    setWindowState(f.WindowState() == vbMinimized   ? Qt::WindowMinimized
                   : f.WindowState() == vbMaximized ? Qt::WindowMaximized
                                                    : Qt::WindowNoState);
  if (all || p == Property::BorderStyle || p == Property::MinButton || p == Property::MaxButton || p == Property::ShowInTaskbar || p == Property::Topmost)
    ApplyWindowFlags();
  if (p == Property::Topmost && f.Topmost() && isVisible()) raise();
  if (all || p == Property::MousePointer) setCursor(CursorOf(f.MousePointer()));
  if (all || p == Property::Icon) {
    // A form without a picture of its own carries the program's.
    const QPixmap own = ResourcePixmap(f.Icon());
    setWindowIcon(own.isNull() ? QApplication::windowIcon() : QIcon(own));
  }
  if (all || p == Property::Font) setFont(ToQFont(f.Font()));
  if (all || p == Property::BackColor) {
    QPalette pal = palette();
    if (QColor bg = ToQColor(f.BackColor()); bg.isValid()) pal.setColor(QPalette::Window, bg);
    setPalette(pal);
    setAutoFillBackground(true);
  }
  if (p == Property::BringToFront) raise();
  // The model's active window takes the keyboard, so the user's first key reaches it.
  if (p == Property::Active && isVisible()) {
    raise();
    TakeKeyboard();
  }
  if (p == Property::SendToBack) lower();
  if (p == Property::Visible && !f.Visible()) hide();
  syncing_ = false;
}

// Changing the flags hides a shown window; it comes back as it was shown.
void FormFace::ApplyWindowFlags() {
  const Qt::WindowFlags flags = WindowFlagsOf(*form_);
  if (flags == windowFlags() || ChangeStaysOnTopInPlace(*this, flags)) return;
  const bool shown = isVisible();
  setWindowFlags(flags);
  ApplyOwner();
  if (shown) show();
}

void FormFace::ApplyOwner() {
  if (FormFace* owner = form_ && form_->Owner() ? Find(*form_->Owner()) : nullptr) KeepAboveOwner(*this, owner);
}

// The window's Left and Top are its frame's outer corner; its size is the area inside the frame.
void FormFace::PlaceFrame(const QRect& r) {
  corner_ = r.topLeft();
  resize(r.size());
  move(r.topLeft());
}

// A window system that tells the frame's size only once the window is shown (or shown again) gets the corner again
// as each move of the showing reports it, for a moment after the show.
void FormFace::PlaceOnceFramed() {
  if (frameGeometry().topLeft() != corner_) move(corner_);
  else if (frameGeometry() != geometry()) return;  // framed and in place already
  placingMoves_ = 3;
  QTimer::singleShot(1000, this, [this] { placingMoves_ = 0; });
}

// The window system moved the window (the user dragged its title bar): its Left and Top follow, so the windows
// placed from it open where it now is. Pixels that still name the model's corner keep its twips.
void FormFace::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  const QPoint corner = frameGeometry().topLeft();
  if (!form_ || syncing_ || !isVisible() || corner == corner_) return;
  if (placingMoves_ > 0) {
    --placingMoves_;
    move(corner_);
    return;
  }
  corner_ = corner;
  vb::Form& f = *form_;
  followingMove_ = true;
  Guarded(form_, [&] { f.Move(PixelsToTwipsX(corner.x()), PixelsToTwipsY(corner.y()), f.Width(), f.Height()); });
  followingMove_ = false;
}

// A disabled window waits for the window shown over it: a click on it, or its restoring, brings that one back.
void FormFace::BringForwardWhatItWaitsFor() {
  if (!windowHandle() || isEnabled()) return;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* face = dynamic_cast<FormFace*>(top);
    if (!face || face == this || !face->isVisible() || !face->windowHandle() ||
        face->windowHandle()->transientParent() != windowHandle())
      continue;
    if (face->isMinimized()) face->showNormal();
    face->raise();
    face->TakeKeyboard();
  }
}

// A window kept with its owner counts as active while the owner is (QWindow::isActive), so activateWindow would
// leave the keyboard with the owner: the window asks for it itself.
void FormFace::TakeKeyboard() {
  if (QWindow* window = windowHandle(); window && QGuiApplication::focusWindow() != window) window->requestActivate();
  else activateWindow();
}

bool FormFace::FixedBorder() const { return form_ && form_->BorderStyle() != vbSizable; }

// The window system may resize a window whatever its hints say; a fixed border takes its own size back.
void FormFace::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (FixedBorder() && minimumSize() == maximumSize() && size() != minimumSize()) resize(minimumSize());
}

void FormFace::FormPropertyChanged(Property property) { SyncWindow(property); }

void FormFace::ControlAdded(vb::Control& c) {
  if (auto* m = dynamic_cast<vb::Menu*>(&c)) {
    menus_->Attach(*m);
    menus_->ScheduleRebuild();
    return;
  }
  AddFace(c);
  PlaceInContainer(c);
}

void FormFace::ControlRemoved(vb::Control& c) {
  if (menus_) menus_->Detach(c);
  if (secondPress_ == &c) secondPress_ = nullptr;
  auto it = faces_.find(&c);
  if (it == faces_.end()) return;
  std::unique_ptr<ControlFace> going = std::move(it->second);
  faces_.erase(it);
  Bury(std::move(going));
}

void FormFace::FocusChanged(vb::Control* now) {
  if (ControlFace* f = now ? FaceOf(*now) : nullptr) f->KeyWidget()->setFocus(Qt::OtherFocusReason);
}

// The model goes first; the face, cut off, goes once the event that unloaded the window is over, since a handler
// of one of its widgets may have unloaded it, or once every action delivered through it has returned.
void FormFace::FormDestroyed() {
  BuryFaces();
  menus_->Retire();
  if (form_ && form_->View() == this) form_->AttachView(nullptr);
  form_ = nullptr;
  hide();
  if (deliveries_ > 0) unloaded_ = true;
  else deleteLater();
}

// Closing from the title bar asks the window (QueryUnload); the model hides the face when it agrees.
void FormFace::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (form_) Guarded(form_, [&] { UserClose(*form_); });
}

void FormFace::keyPressEvent(QKeyEvent* e) {
  if (!form_ || PassedOn(this) || IsBareModifier(e->key())) return;
  Guarded(form_, [&] { UserKey(*form_, VbKeyCode(e->key()), VbShift(e->modifiers()), TypedCharacter(*e)); });
}

bool FormFace::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) QTimer::singleShot(0, this, [this] { TakeActivation(); });
  if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::WindowStateChange && !isMinimized()))
    QTimer::singleShot(0, this, [this] { BringForwardWhatItWaitsFor(); });
  if (form_ && !isEnabled() && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    Guarded(form_, [&] { UserKey(*form_, vbKeyEscape, 0, 0); });
    return true;
  }
  return QWidget::event(e);
}

bool FormFace::eventFilter(QObject* watched, QEvent* e) {
  if (!form_) return false;
  if (watched == canvas_) return e->type() == QEvent::MouseMove && PointerOverSurface(static_cast<QMouseEvent*>(e));
  // Only the user's keys, clicks and focus are told to the model; the rest (a window greying its children, a bar
  // moved) pass without a search for their control.
  const bool mouse = e->isPointerEvent() && dynamic_cast<QMouseEvent*>(e);
  if (!mouse && e->type() != QEvent::KeyPress && e->type() != QEvent::FocusIn) return false;
  ControlFace* face = FaceOfWidget(watched);
  if (!face) return false;
  // An event whose handler failed is taken: the widget does not act on it either.
  return Guarded(form_, [&] {
    if (e->type() == QEvent::KeyPress) return !PassedOn(watched) && KeyFromWidget(face, static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::FocusIn) {
      if (form_->ActiveControl() != &face->Model() && face->Model().CanFocus()) UserFocus(face->Model());
      return false;
    }
    return MouseFromWidget(face, watched, e);
  }, true);
}

// Characters go through the model, which edits the text; other keys reach the model and then the widget
// (arrows move the caret there). Tab is left to Qt's focus chain unless the window keeps it. A handler that
// unloaded the window, or the control, leaves a widget cut off that takes the key no further.
bool FormFace::KeyFromWidget(ControlFace* face, QKeyEvent* e) {
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
    return UserTabKey(*form_, e->key() == Qt::Key_Backtab ? vbShiftMask : VbShift(e->modifiers()));
  if (IsBareModifier(e->key())) return false;
  int ch = TypedCharacter(*e);
  if (form_->ActiveControl() != &face->Model()) UserFocus(face->Model());
  if (!form_ || face->Retired()) return true;
  bool taken = false;
  UserKey(*form_, VbKeyCode(e->key()), VbShift(e->modifiers()), ch, &taken);
  if (!form_ || face->Retired() || taken) return true;
  return ch != 0 && face->ModelTypes();
}

// Qt offers a key that a widget ignored to each of its parents in turn; the model heard it already, where it was
// pressed: at the widget that has the keyboard focus. A key at the widget whose pop-up has the keyboard (a dropped
// list) was handed on by that pop-up, wherever the window's focus is.
bool FormFace::PassedOn(QObject* receiver) const {
  if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->parentWidget() == receiver) return false;
  QWidget* focus = QApplication::focusWidget();
  return focus && focus != receiver && focus != canvas_ && (focus == this || isAncestorOf(focus));
}

// Widgets without a click signal of their own (labels, frames, pictures, text boxes) click on release; every control
// hears a right button press as MouseDown (pop-up menus open there).
bool FormFace::MouseFromWidget(ControlFace* face, QObject* watched, QEvent* e) {
  auto* me = dynamic_cast<QMouseEvent*>(e);
  if (!me) return false;
  vb::Control& c = face->Model();
  // In the control's own pixels, also where the press reached its viewport.
  QPoint at = me->position().toPoint();
  if (auto* from = qobject_cast<QWidget*>(watched); from && from != face->Widget())
    at = from->mapTo(face->Widget(), at);
  float x = static_cast<float>(PixelsToTwipsX(at.x()));
  float y = static_cast<float>(PixelsToTwipsY(at.y()));
  if (e->type() == QEvent::MouseMove) {
    if (!FirstSightOf(*me)) return false;
    UserMouseMove(c, HeldButtons(me->buttons()), VbShift(me->modifiers()), x, y);
    return false;
  }
  if (e->type() == QEvent::MouseButtonPress && me->button() == Qt::RightButton) {
    UserMouseDown(c, vbRightButton, VbShift(me->modifiers()), x, y);
    return true;
  }
  if (me->button() != Qt::LeftButton) return false;
  // A press begins a gesture of its own, whichever widget a double click before it was released over.
  if (e->type() == QEvent::MouseButtonPress) secondPress_ = nullptr;
  if (face->WantsDoubleClicks() && DoubleClickFromWidget(face, *me, x, y)) return Taken(face);
  if (!face->WantsMouseClicks() || e->type() != QEvent::MouseButtonRelease) return false;
  UserClick(c);
  return Taken(face);
}

// The first click of a double click was a click; the second press is DblClick and its release MouseUp, as the
// platform raises them. False for the other presses and releases.
bool FormFace::DoubleClickFromWidget(ControlFace* face, const QMouseEvent& me, float x, float y) {
  vb::Control& c = face->Model();
  if (me.type() == QEvent::MouseButtonDblClick) {
    secondPress_ = &c;
    UserSecondPress(c);
    return true;
  }
  if (me.type() != QEvent::MouseButtonRelease || secondPress_ != &c) return false;
  secondPress_ = nullptr;
  UserMouseUp(c, vbLeftButton, VbShift(me.modifiers()), x, y);
  return true;
}

bool FormFace::Taken(const ControlFace* face) const { return !face->ActsOnClicks() || !form_ || face->Retired(); }

// The window system brought the window to the front: the model's window hears Activate, as the platform's does.
// Only once the window system has settled on it, since the model's own requests to activate a window arrive
// afterwards and two such requests in flight would otherwise hand the front back and forth.
void FormFace::TakeActivation() {
  if (!form_ || QApplication::activeWindow() != this || Form::ActiveForm() == form_ || !form_->Visible()) return;
  Guarded(form_, [&] { UserActivate(*form_); });
}

// A move that a widget ignored reaches its parents as the same event: the control under the pointer had it.
bool FormFace::FirstSightOf(const QMouseEvent& me) {
  const SeenMove move{&me, me.timestamp(), me.globalPosition()};
  if (move == lastMove_) return false;
  lastMove_ = move;
  return true;
}

// The surface's moves go to the window's MouseMove; the surface does nothing else with them.
bool FormFace::PointerOverSurface(QMouseEvent* me) {
  // A move a control's widget passed on to the surface is the control's.
  if (canvas_->childAt(me->position().toPoint())) return false;
  Guarded(form_, [&] {
    UserMouseMove(*form_, HeldButtons(me->buttons()), VbShift(me->modifiers()),
                  static_cast<float>(PixelsToTwipsX(static_cast<int>(me->position().x()))),
                  static_cast<float>(PixelsToTwipsY(static_cast<int>(me->position().y()))));
  });
  return false;
}

int HeldButtons(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? vbLeftButton : 0) | (buttons & Qt::RightButton ? vbRightButton : 0) |
         (buttons & Qt::MiddleButton ? vbMiddleButton : 0);
}

}  // namespace vb::qt
