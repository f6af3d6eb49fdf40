// The program's icon, from its carried pictures, on every window the program shows: its forms' faces (the main
// window's and a dialog's) and the message boxes, at each size desktops ask for.
#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/forms/form.h"
#include "platform/qt/application_start.h"
#include "platform/qt/form_face.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

// Sets a resource directory to the carried folder and calls SetProgramIcon. The tests then check
// that the application icon, each shown form's face and a message box all hold square pictures at
// exactly the IconSizes, both on the widget and on its native window. TearDown clears the
// application icon and the variable, so later tests start without them.
const std::vector<int> IconSizes{16, 24, 32, 48, 64, 128, 256};

// Keeps only square sizes and sorts them, so the comparison with IconSizes ignores order and any
// non-square pictures.
std::vector<int> SquareSizes(const QIcon& icon) {
  std::vector<int> sizes;
  for (const QSize& s : icon.availableSizes())
    if (s.width() == s.height()) sizes.push_back(s.width());
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

class ProgramIconTest : public test::FormsTest {
protected:
  void SetUp() override {
    ::setenv("VANDRETH_RESOURCE_DIR", VANDRETH_CARRIED_DIR, 1);
    // setenv comes first, so SetProgramIcon runs with the carried folder as the resource
    // directory.
    qt::SetProgramIcon();
  }
  void TearDown() override {
    QApplication::setWindowIcon(QIcon());
    ::unsetenv("VANDRETH_RESOURCE_DIR");
    test::FormsTest::TearDown();
  }
  static void ExpectTheProgramIcon(QWidget* window) {
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(SquareSizes(window->windowIcon()), IconSizes);
    // windowHandle exists only once the widget has a native window, which showing it creates.
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(SquareSizes(window->windowHandle()->icon()), IconSizes) << "what the desktop is given";
  }
};

TEST_F(ProgramIconTest, TheProgramHasItsIconAtTheSizesDesktopsAskFor) {
  EXPECT_EQ(SquareSizes(QApplication::windowIcon()), IconSizes);
  for (int size : IconSizes) {
    // A device pixel ratio of 1.0 asks for exactly size by size pixels. A fully opaque centre
    // pixel tells a drawn picture from a blank one.
    const QPixmap picture = QApplication::windowIcon().pixmap(QSize(size, size), 1.0);
    EXPECT_EQ(picture.size(), QSize(size, size));
    EXPECT_TRUE(picture.toImage().pixelColor(size / 2, size / 2).alpha() == 255) << size << ": drawn, not blank";
  }
}

TEST_F(ProgramIconTest, EveryWindowCarriesIt) {
  Form main("FrmVandreth");
  main.Move(0, 0, 6000, 4000);
  main.Show();
  Form dialog("FrmOptions");
  dialog.Move(600, 600, 3000, 2000);
  // The dialog border style makes this the dialog-kind face, the second sort of form the test
  // covers.
  dialog.SetBorderStyle(3);
  dialog.Show();
  ExpectTheProgramIcon(qt::FormFace::Find(main));
  ExpectTheProgramIcon(qt::FormFace::Find(dialog));
  QMessageBox box(QMessageBox::Information, "Vandreth", "Week 1 saved.", QMessageBox::Ok);
  box.show();
  ExpectTheProgramIcon(&box);
  dialog.Unload();
  main.Unload();
}

}  // namespace
}  // namespace vb
