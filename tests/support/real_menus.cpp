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
  QMenu* menu = title->menu();
  for (int i = 1; i < path.size(); ++i) {
    // Looked up once the menu shows: opening it let its title prepare the items.
    QAction* item = Opens(menu) ? ItemNamed(menu->actions(), path[i]) : nullptr;
    if (!item) {
      ADD_FAILURE() << "No item " << path[i].toStdString() << " to choose under " << path[i - 1].toStdString();
      if (menu) menu->close();
      return false;
    }
    ClickItem(menu, menu->actionGeometry(item));
    menu = item->menu();
  }
  RunEvents();
  return true;
}

}  // namespace vb::test
