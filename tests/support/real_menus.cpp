#include "tests/support/real_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/qt/form_face.h"
#include "tests/support/real_input.h"

namespace vb::test {
namespace {

// The shown, enabled item of that caption, or null.
QAction* ItemNamed(const QList<QAction*>& items, const QString& caption) {
  for (QAction* a : items)
    if (a->text() == caption && a->isVisible() && a->isEnabled()) return a;
  return nullptr;
}

bool Opens(QMenu* menu) { return menu && QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000); }

// A click on the item where the menu shows it.
void ClickItem(QWidget* menu, const QRect& item) {
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item.center());
}

}  // namespace

bool ChooseMenu(vb::Form& form, const QStringList& path) {
  qt::FormFace* face = qt::FormFace::Find(form);
  QMenuBar* bar = face ? face->MenuBarWidget() : nullptr;
  QAction* title = bar && !path.isEmpty() ? ItemNamed(bar->actions(), path[0]) : nullptr;
  if (!title) {
    ADD_FAILURE() << "No menu " << path.value(0).toStdString() << " to open on " << form.Name();
    return false;
  }
  face->activateWindow();
  (void)QTest::qWaitForWindowActive(face, 1000);
  ClickItem(bar, bar->actionGeometry(title));
  if (!ClickMenuItems(title->menu(), path.mid(1))) return false;
  RunEvents();
  return true;
}

bool ClickMenuItems(QMenu* menu, const QStringList& path) {
  for (const QString& caption : path) {
    // Looked up once the menu shows: opening it let its title prepare the items.
    QAction* item = Opens(menu) ? ItemNamed(menu->actions(), caption) : nullptr;
    if (!item) {
      ADD_FAILURE() << "No item " << caption.toStdString() << " to choose in the open menu";
      if (menu) menu->close();
      return false;
    }
    ClickItem(menu, menu->actionGeometry(item));
    menu = item->menu();
  }
  return true;
}

}  // namespace vb::test
