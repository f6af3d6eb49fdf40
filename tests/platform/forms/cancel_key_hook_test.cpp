// Esc reaches a window's cancel hook even while the window refuses user input.
#include <gtest/gtest.h>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_input.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

struct Window : Form {
  // KeyPreview lets the form's KeyDown count keys sent to the window, while CancelKeyHook counts
  // Esc on its own.
  Window() : Form("FrmMain") {
    SetKeyPreview(true);
    KeyDown = [this](int&, int) { ++keys; };
    CancelKeyHook = [this] { ++cancels; };
  }
  TextBox Text1{*this, "Text1"};
  int keys = 0;
  int cancels = 0;
};

class CancelKeyHookTest : public test::FormsTest {
protected:
  Window w;
};

TEST_F(CancelKeyHookTest, EscReachesTheHookOfADisabledWindowAndNothingElse) {
  w.Show();
  w.SetEnabled(false);
  // On a disabled window Esc still reaches the hook and UserKey reports it handled, but KeyDown
  // does not run; F1 is refused.
  EXPECT_TRUE(UserKey(w, vbKeyEscape));
  EXPECT_EQ(w.cancels, 1);
  EXPECT_EQ(w.keys, 0);
  EXPECT_FALSE(UserKey(w, vbKeyF1));
  EXPECT_EQ(w.cancels, 1);
}

TEST_F(CancelKeyHookTest, AnEnabledWindowHearsEscAsUsualAfterTheHook) {
  w.Show();
  // When the window is enabled, Esc runs the hook and then KeyDown, so both counters reach 1.
  EXPECT_TRUE(UserKey(w, vbKeyEscape));
  EXPECT_EQ(w.cancels, 1);
  EXPECT_EQ(w.keys, 1);
}

TEST_F(CancelKeyHookTest, AHiddenWindowOrOneBehindAModalWindowHearsNothing) {
  EXPECT_FALSE(UserKey(w, vbKeyEscape));
  EXPECT_EQ(w.cancels, 0);
  w.Show();
  Form dialog("FrmDialog");
  // While the dialog is modal, Esc sent to the main window reaches nothing; hiding the dialog ends
  // its modal Show.
  host.ExpectModal("FrmDialog", [&](Form& d) {
    UserKey(w, vbKeyEscape);
    d.Hide();
  });
  dialog.Show(vbModal);
  EXPECT_EQ(w.cancels, 0);
}

}  // namespace
}  // namespace vb
