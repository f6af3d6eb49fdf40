// A disabled window's face still hands Esc to the window's cancel hook.
#include <QTest>

#include "platform/forms/form.h"
#include "platform/qt/form_face.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

class CancelKeyFaceTest : public test::FormsTest {};

TEST_F(CancelKeyFaceTest, EscOnADisabledFaceReachesTheHook) {
  Form w("FrmMain");
  int cancels = 0;
  w.CancelKeyHook = [&] { ++cancels; };
  w.Show();
  w.SetEnabled(false);
  qt::FormFace& face = qt::FormFace::Of(w);
  ASSERT_FALSE(face.isEnabled());
  QTest::keyClick(&face, Qt::Key_Escape);
  EXPECT_EQ(cancels, 1);
  QTest::keyClick(&face, Qt::Key_A);
  EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace vb
