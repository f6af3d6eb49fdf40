// A window's life: Load, Activate and Deactivate, QueryUnload with its cancel and reason, modal showing.
#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/user_input.h"
#include "platform/forms/constants.h"
#include "platform/vb_error.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

struct Window : Form {
  // Every handler appends the window's name and the event to the shared log, so one vector shows
  // the order of events across several windows; that vector must outlive the window.
  explicit Window(std::string name, std::vector<std::string>& log) : Form(name), log_(log) {
    LoadEvent = [this] { log_.push_back(Name() + " Load"); };
    Activate = [this] { log_.push_back(Name() + " Activate"); };
    Deactivate = [this] { log_.push_back(Name() + " Deactivate"); };
    // Writes refuse into cancel, so a nonzero refuse keeps the window loaded; the cases below
    // expect mode 1 for Unload by code and 0 for the title-bar close.
    QueryUnload = [this](int& cancel, int mode) {
      log_.push_back(Name() + " QueryUnload " + std::to_string(mode));
      cancel = refuse;
    };
    UnloadEvent = [this](int&) { log_.push_back(Name() + " Unload"); };
  }
  CommandButton CmdClose{*this, "CmdClose"};
  int refuse = 0;
  std::vector<std::string>& log_;
};

using FormLife = test::FormsTest;

TEST_F(FormLife, ShowLoadsThenActivatesAndTheOtherWindowDeactivates) {
  std::vector<std::string> log;
  Window main("FrmVandreth", log), options("FrmOptions", log);
  main.Show();
  // Load alone loads without showing; the later Show deactivates the main window before activating
  // options, and Hide deactivates options and hands activation back to the main window.
  options.Load();
  EXPECT_FALSE(options.Visible());
  options.Show();
  options.Hide();
  EXPECT_EQ(log, (std::vector<std::string>{"FrmVandreth Load", "FrmVandreth Activate", "FrmOptions Load",
                                           "FrmVandreth Deactivate", "FrmOptions Activate", "FrmOptions Deactivate",
                                           "FrmVandreth Activate"}));
  EXPECT_EQ(Form::ActiveForm(), &main);
}

TEST_F(FormLife, ShowWithoutActivationRaisesNoActivate) {
  std::vector<std::string> log;
  Window main("FrmVandreth", log), file("FrmFile", log);
  main.Show();
  // The window is loaded and shown, but no Activate is logged, so the active form stays main.
  file.ShowNoActivate();
  EXPECT_TRUE(file.Visible());
  EXPECT_EQ(Form::ActiveForm(), &main);
  EXPECT_EQ(log.back(), "FrmFile Load");
}

struct UnloadCase {
  const char* name;
  int refuse;
  bool byUser;
  bool unloaded;
  std::vector<std::string> tail;
};

class Unloading : public test::FormsTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(Unloading, QueryUnloadMayCancelAndKnowsWhy) {
  const UnloadCase& c = GetParam();
  std::vector<std::string> log;
  Window w("FrmOptions", log);
  w.Show();
  // refuse is set only after Show, and the log is cleared, so the tail holds only the unload
  // events.
  w.refuse = c.refuse;
  log.clear();
  c.byUser ? (void)UserClose(w) : (void)w.Unload();
  EXPECT_EQ(w.Loaded(), !c.unloaded);
  EXPECT_EQ(w.Visible(), !c.unloaded);
  EXPECT_EQ(log, c.tail);
}

const UnloadCase kUnloads[] = {
    {"ByCode", 0, false, true, {"FrmOptions QueryUnload 1", "FrmOptions Unload"}},
    {"ByTitleBar", 0, true, true, {"FrmOptions QueryUnload 0", "FrmOptions Unload"}},
    {"CancelledByTitleBar", 1, true, false, {"FrmOptions QueryUnload 0"}},
};
INSTANTIATE_TEST_SUITE_P(Modes, Unloading, ::testing::ValuesIn(kUnloads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormLife, ModalShowReturnsWhenTheWindowIsHiddenAndBlocksOthers) {
  std::vector<std::string> log;
  Window main("FrmVandreth", log), about("FrmAbout", log);
  main.Show();
  about.CmdClose.Click = [&] { about.Hide(); };
  bool mainReachable = true;
  // The callback runs while about is shown modally; a click on main's button there must be
  // refused.
  host.ExpectModal("FrmAbout", [&](Form&) {
    EXPECT_EQ(Form::TopModal(), &about);
    mainReachable = UserClick(main.CmdClose);
    // Clicking the modal window's own button hides it, which is what lets Show(vbModal) below
    // return.
    UserClick(about.CmdClose);
  });
  about.Show(vbModal);
  EXPECT_FALSE(about.Visible());
  EXPECT_FALSE(mainReachable);
  EXPECT_EQ(Form::TopModal(), nullptr);
  EXPECT_TRUE(UserClick(main.CmdClose));
}

}  // namespace
}  // namespace vb
