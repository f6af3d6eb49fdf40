// The Qt message box, offscreen: it opens over the window it speaks for (the program's modal or active window) and
// is kept above that window by the window system.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/qt/form_face.h"
#include "platform/qt/message_box.h"
#include "tests/support/forms_fixture.h"

namespace vb::qt {
namespace {

// What the shown box was over, read while it is shown; then it is answered with its first button.
struct ShownBox {
  QWindow* Over = nullptr;
  QPoint Centre;
  int Width = 0;
  int Answer = 0;
};

ShownBox ShowBox(const std::string& prompt = "The season file is not available.",
                 const std::string& title = "Vandreth") {
  ShownBox shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown.Over = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
    shown.Centre = box->frameGeometry().center();
    shown.Width = box->width();
    QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
  });
  shown.Answer = ShowMessageBox(prompt, vbOKCancel | vbExclamation, title);
  return shown;
}

class MessageBoxTest : public test::FormsTest {
protected:
  void SetUp() override {
    main.Move(0, 0, 4500, 3000);
    dialog.Move(6300, 4800, 3000, 2000);
    dialog.SetOwner(&main);
    main.Show();
    ASSERT_TRUE(BecomesActive(main));
  }
  static FormFace& Face(Form& form) { return FormFace::Of(form); }
  // The window system's focus on the window, and the activations it still had queued then handled.
  static bool BecomesActive(Form& form) {
    QWindow* window = Face(form).windowHandle();
    const bool active =
        QTest::qWaitFor([window] { return window && QGuiApplication::focusWindow() == window; }, 2000);
    QTest::qWait(50);
    return active && QGuiApplication::focusWindow() == window;
  }
  // The box lies over the middle of the window (a window manager's frame moves it by a few pixels).
  static void ExpectOver(const ShownBox& shown, Form& form) {
    FormFace& face = Face(form);
    EXPECT_EQ(shown.Over, face.windowHandle());
    const QRect window = face.frameGeometry();
    const QRect middle(window.topLeft() + QPoint(window.width() / 4, window.height() / 4), window.size() / 2);
    EXPECT_TRUE(middle.contains(shown.Centre))
        << "the box's centre " << shown.Centre.x() << ", " << shown.Centre.y() << " is off the window's middle";
    EXPECT_EQ(shown.Answer, vbOK);
  }
  Form main{"Main"};
  Form dialog{"Dialog"};
};

TEST_F(MessageBoxTest, OpensOverTheActiveWindow) {
  ExpectOver(ShowBox(), main);
  dialog.Show();
  ExpectOver(ShowBox(), dialog);
}

// The window system hands the activation back a moment after the dialog went; the box is the main window's already.
TEST_F(MessageBoxTest, OpensOverTheWindowThatIsActiveAgainOnceADialogClosed) {
  dialog.Show();
  ASSERT_TRUE(BecomesActive(dialog));
  dialog.Hide();
  ASSERT_EQ(Form::ActiveForm(), &main);
  ExpectOver(ShowBox(), main);
}

TEST_F(MessageBoxTest, OpensOverTheModalWindowOnTop) {
  host.ExpectModal("Dialog", [this](Form&) {
    ASSERT_EQ(Form::TopModal(), &dialog);
    main.Show();  // the program's active window, under the modal one
    ExpectOver(ShowBox(), dialog);
    dialog.Hide();
  });
  dialog.Show(vbModal);
}

// A short message leaves the window manager room for the whole title beside its icon and close button.
TEST_F(MessageBoxTest, IsWideEnoughForItsTitle) {
  const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  for (const std::string title : {"Vandreth", "Vandreth (New Player)", "Microsoft Windows", "Vandreth Disclaimer"}) {
    const ShownBox shown = ShowBox("Disk full (61)", title);
    EXPECT_GE(shown.Width, titleFont.horizontalAdvance(QString::fromStdString(title)) + 2 * titleFont.height())
        << title;
  }
}

}  // namespace
}  // namespace vb::qt
