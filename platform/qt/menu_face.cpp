/*
 * Mirrors a form's model menus as QMenus and a QMenuBar. FillMenu and AddItem build actions and
 * record each one's menu in a MenuActions map, which MenuBarFace searches to find a menu's action.
 * Each attached menu's ItemView forwards property changes: simple ones update the action in place,
 * others queue one whole rebuild for the next event. Opening a bar title raises its Click, and if
 * that changed its items only that menu is refilled. BarLayoutHold swallows the bar's
 * action-change events while it lives and replays the last one.
 */
#include "platform/qt/menu_face.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/user_input.h"
#include "platform/qt/handler_guard.h"

namespace vb::qt {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void ApplyState(QAction* a, const vb::Menu& m) {
  a->setText(Q(m.Caption()));
  // Only a checked item is made checkable, so an unchecked item shows no check mark.
  a->setCheckable(m.Checked());
  a->setChecked(m.Checked());
  a->setEnabled(m.Enabled());
  // A menu's title follows its menu's own state, which its window's greying and ungreying leave as they found it.
  if (QMenu* menu = a->menu()) menu->setEnabled(m.Enabled());
  a->setVisible(m.Visible());
}

QAction* AddItem(QMenu* menu, vb::Menu& item, MenuActions& actions, const std::function<void(vb::Menu&)>& triggered) {
  QAction* a = nullptr;
  if (item.IsSeparator()) {
    a = menu->addSeparator();
  } else if (!item.Items().empty()) {
    QMenu* sub = menu->addMenu(Q(item.Caption()));
    FillMenu(sub, item, actions, triggered);
    a = sub->menuAction();
  } else {
    a = menu->addAction(Q(item.Caption()));
    if (triggered)
      QObject::connect(a, &QAction::triggered, a,
                       [&item, triggered] { Guarded(&item.Parent(), [&] { triggered(item); }); });
  }
  ApplyState(a, item);
  // ApplyState gave the separator its caption as text; it is cleared again so the separator shows
  // none.
  if (item.IsSeparator()) a->setText(QString());
  actions[a] = &item;
  return a;
}

// The actions of a menu and of its submenus.
void CollectActions(QMenu* menu, std::vector<QAction*>& into) {
  for (QAction* a : menu->actions()) {
    into.push_back(a);
    if (a->menu()) CollectActions(a->menu(), into);
  }
}

}  // namespace

void FillMenu(QMenu* menu, vb::Menu& model, MenuActions& actions, const std::function<void(vb::Menu&)>& triggered) {
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&model, menu] {
    // Only a submenu, whose parent is a QMenu, raises its Click here; a bar title's menu is
    // parented to the bar and raises its Click in MenuBarFace's own handler.
    if (menu->parent() && qobject_cast<QMenu*>(menu->parent()) && UserCanReach(model.Parent()))
      Guarded(&model.Parent(), [&] { model.RaiseClick(); });
  });
  for (vb::Menu* item : model.Items()) AddItem(menu, *item, actions, triggered);
}

class BarLayoutHold::Filter : public QObject {
public:
  QPointer<QAction> changed;  // the last title whose change the bar did not hear of

protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::ActionChanged) return false;
    changed = static_cast<QActionEvent*>(e)->action();
    // Consuming the event keeps the bar from laying its titles out for this change; only the
    // latest changed action is remembered.
    return true;
  }
};

BarLayoutHold::BarLayoutHold(QMenuBar* bar) : bar_(bar) {
  // A native bar gets no filter, so filter_ stays null and the destructor does nothing.
  if (!bar || bar->isNativeMenuBar()) return;
  filter_ = std::make_unique<Filter>();
  bar->installEventFilter(filter_.get());
}

// One change heard is one layout of every title, each in the state it has now.
BarLayoutHold::~BarLayoutHold() {
  if (!filter_ || !bar_) return;
  bar_->removeEventFilter(filter_.get());
  // Nothing changed while held, so there is nothing to replay.
  if (!filter_->changed) return;
  QActionEvent change(QEvent::ActionChanged, filter_->changed);
  QCoreApplication::sendEvent(bar_, &change);
}

class MenuBarFace::ItemView : public vb::ControlView {
public:
  ItemView(MenuBarFace& face, vb::Menu& m) : face_(face), m_(m), control_(m) { m_.AttachView(this); }
  ~ItemView() override {
    // Detaches only if the menu still points at this view, leaving a newer view on the same menu
    // in place.
    if (control_.View() == this) control_.AttachView(nullptr);
  }
  void PropertyChanged(Property property) override { face_.Apply(m_, property); }

private:
  MenuBarFace& face_;
  vb::Menu& m_;
  vb::Control& control_;  // still valid while the menu's own part is being destroyed
};

MenuBarFace::MenuBarFace(vb::Form& form, QMenuBar* bar) : form_(form), bar_(bar) {}

// A queued rebuild holds only a weak copy of alive_ and finds it false once the face is gone.
MenuBarFace::~MenuBarFace() { *alive_ = false; }

void MenuBarFace::Attach(vb::Menu& m) {
  if (!retired_) views_[&m] = std::make_unique<ItemView>(*this, m);
}

void MenuBarFace::Retire() {
  retired_ = true;
  pending_ = false;
  views_.clear();
  actions_.clear();
}

void MenuBarFace::Detach(const vb::Control& c) {
  // An unknown control is ignored; a known one loses its actions and the bar is rebuilt later.
  if (views_.erase(&c) == 0) return;
  for (auto it = actions_.begin(); it != actions_.end();)
    it = static_cast<const vb::Control*>(it->second) == &c ? actions_.erase(it) : std::next(it);
  ScheduleRebuild();
}

QAction* MenuBarFace::ActionOf(const vb::Menu& m) const {
  for (auto& [a, item] : actions_)
    if (item == &m) return a;
  return nullptr;
}

void MenuBarFace::Apply(vb::Menu& m, Property p) {
  QAction* a = ActionOf(m);
  bool simple = p == Property::Caption || p == Property::Checked || p == Property::Enabled || p == Property::Visible;
  // Changes other than caption, check, enable and visibility need a rebuild, as do an item without
  // an action, a separator, and a caption turning into "-", which makes the item a separator.
  if (!a || !simple || m.IsSeparator() || (p == Property::Caption && m.Caption() == "-")) return ScheduleRebuild();
  ApplyState(a, m);
}

void MenuBarFace::ScheduleRebuild() {
  // At most one rebuild is queued; Rebuild and Refill clear pending_, which cancels a queued one.
  if (pending_ || retired_) return;
  pending_ = true;
  std::weak_ptr<bool> alive = alive_;
  // The timer's context is bar_, so the call is dropped if the bar goes; alive covers the face
  // going first.
  QTimer::singleShot(0, bar_, [this, alive] {
    if (!alive.expired() && *alive.lock() && pending_) Rebuild();
  });
}

// The old menus may be open (a Click handler changed them): they go once the event is over.
void MenuBarFace::Rebuild() {
  pending_ = false;
  if (!bar_ || retired_) return;
  bar_->clear();
  actions_.clear();
  for (auto& m : menus_)
    if (m) m->deleteLater();
  menus_.clear();
  auto triggered = [this](vb::Menu& item) { Choose(item); };
  for (vb::Menu* title : form_.MenuBar()) {
    // A title without items is a plain bar action that raises its Click when chosen.
    if (title->Items().empty()) {
      QAction* a = bar_->addAction(Q(title->Caption()));
      QObject::connect(a, &QAction::triggered, a, [this, title] { Guarded(&form_, [&] { Choose(*title); }); });
      ApplyState(a, *title);
      actions_[a] = title;
      continue;
    }
    auto* menu = new QMenu(Q(title->Caption()), bar_);
    menus_.push_back(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, title, menu] {
      if (retired_ || !UserCanReach(form_)) return;
      Guarded(&form_, [&] { title->RaiseClick(); });
      // The title prepared its items (some loaded, some unloaded): the menu opening shows them at once, and the
      // bar is not rebuilt under it.
      if (pending_) Refill(menu, *title);
    });
    FillMenu(menu, *title, actions_, triggered);
    QAction* a = bar_->addMenu(menu);
    ApplyState(a, *title);
    actions_[a] = title;
  }
}

void MenuBarFace::Refill(QMenu* menu, vb::Menu& title) {
  pending_ = false;
  std::vector<QAction*> old;
  CollectActions(menu, old);
  // The old actions leave the map before the menu is cleared, so the map keeps no pointer to a
  // deleted action.
  for (QAction* a : old) actions_.erase(a);
  for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) sub->deleteLater();
  menu->clear();
  for (vb::Menu* item : title.Items()) AddItem(menu, *item, actions_, [this](vb::Menu& chosen) { Choose(chosen); });
}

void MenuBarFace::Choose(vb::Menu& item) {
  if (retired_) return;
  // The model's Click runs only while the user can reach the form and the item is enabled; the
  // action's state is reapplied either way, undoing any check Qt toggled on its own.
  if (UserCanReach(form_) && item.Enabled()) item.RaiseClick();
  if (QAction* a = ActionOf(item)) ApplyState(a, item);
}

}  // namespace vb::qt
