// The season dialog's keys pressed on its real widgets, as the organiser presses them: Enter is the default button
// and Esc leaves. Either closes the dialog and the program goes on, the changed week still changed.
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings/settings.h"
#include "platform/forms/constants.h"
#include "tests/store/commands/season_command_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

class SeasonDialogKeys : public SeasonCommandTest {
protected:
  void ExpectDialogGoneAndWeekKept() {
    EXPECT_FALSE(Dialog().Visible());
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(w.ChkPopUp.Value(), 0);
    EXPECT_EQ(w.RunState, Idle);
    EXPECT_EQ(w.WeekDirty(), 1);
    EXPECT_EQ(w.ShownSeason(), "Pool");
  }
};

TEST_F(SeasonDialogKeys, EnterAndEscCloseEachCommandsDialog) {
  for (int command : {NewSeasonCommand, OpenSeasonCommand, SaveSeasonAsCommand}) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      SCOPED_TRACE(::testing::Message() << "command " << command << ", key " << key);
      w.SetWeekDirty(1);
      w.MnuFile_Click(command);
      ASSERT_TRUE(Dialog().Visible());
      // The name box holds the shown season: Enter chooses it again, which changes nothing.
      vb::test::PressKey(Dialog(), key);
      ExpectDialogGoneAndWeekKept();
    }
  }
}

TEST_F(SeasonDialogKeys, EnterAfterTheSaveQuestionWasCancelledLeavesTheWeekAsItWas) {
  MakeOtherSeason("Other");
  w.SetWeekDirty(1);
  w.MnuFile_Click(OpenSeasonCommand);
  ASSERT_TRUE(Dialog().Visible());
  vb::test::TypeKeys(Dialog().TxtFile, "Other");
  host.ExpectMsgBox("Save Changes to Week 1 (Pool)", vb::vbCancel, "Vandreth");
  vb::test::PressKey(Dialog(), Qt::Key_Return);
  host.Verify();
  ExpectDialogGoneAndWeekKept();
}

TEST_F(SeasonDialogKeys, EnterOnANewNameMakesTheSeasonAndShowsIt) {
  w.MnuFile_Click(NewSeasonCommand);
  ASSERT_TRUE(Dialog().Visible());
  vb::test::TypeKeys(Dialog().TxtFile, "Fresh");
  host.ExpectMsgBox("This season does not have a Schedule Card.", vb::vbNo, "Vandreth");
  vb::test::PressKey(Dialog(), Qt::Key_Return);
  host.Verify();
  EXPECT_FALSE(Dialog().Visible());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.ShownSeason(), "Fresh");
  EXPECT_TRUE(std::filesystem::exists(ProgramPath("Fresh.vdr")));
}

}  // namespace
}  // namespace vd::test
