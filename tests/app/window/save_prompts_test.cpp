/*
 * Tests the question asked before a command saves a changed week, and the one asked when leaving a
 * changed week. The fixture gives the window a one-item week list and a shown season, and turns
 * Auto off. Recorder hands AutoSavePrompt a saver that logs each mode it is called with and
 * whether the window was enabled at that moment. Each test queues on host the message box it
 * expects and its answer, then checks what AutoSavePrompt, SaveChangesPrompt or
 * SeasonSaveChangesPrompt returned and which saves ran.
 */
#include "app/window/save_prompts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/window/main_window.h"
#include "app/window/options_window.h"
#include "platform/forms/constants.h"
#include "tests/support/forms_fixture.h"

namespace vd {
namespace {

class SavePromptTest : public vb::test::FormsTest {
protected:
  void SetUp() override {
    // The expected questions below name Week 3, the item selected here.
    w.CmbWeek.Clear();
    w.CmbWeek.AddItem(" Week 3");
    w.CmbWeek.SetListIndex(0);
    w.SetShownSeason("Office 2024");
    // With Auto off a dirty week is asked about, so tests that want the silent save turn it on
    // themselves.
    SetAuto(false);
  }
  void SetAuto(bool on) { w.options().Box(OptionBox::Auto).SetValue(on ? vb::vbChecked : vb::vbUnchecked); }
  // The saver does nothing but record, so the week stays dirty after it runs.
  WeekSaver Recorder() {
    return [this](SaveLoadMode mode) {
      savedModes.push_back(static_cast<int>(mode));
      // Tests expect false here: the prompt disables the window while the save runs.
      enabledWhileSaving = w.Enabled();
    };
  }
  FrmVandreth w;
  std::vector<int> savedModes;
  bool enabledWhileSaving = true;
};

// One row per command: the sentence its question opens with, the mode it hands the saver, and
// whether the box is system modal with the picks window shown and without it.
struct CommandCase {
  AutoSaveCommand Command;
  const char* Sentence;
  int Mode;
  bool SystemModalWithPicks;
  bool SystemModalWithout;
};

// The two player stats commands share a sentence but save with different modes. Only ViewerFile is
// system modal whether or not the picks window is shown.
const CommandCase kCommands[] = {
    {AutoSaveCommand::SeasonStats, "Opening the Season Stats Window will automatically save the changes.", 9, false,
     false},
    {AutoSaveCommand::PlayerStatsAll, "Opening the Player Stats List will automatically save the changes.", 11, false,
     false},
    {AutoSaveCommand::PlayerStatsOne, "Opening the Player Stats List will automatically save the changes.", 12, false,
     false},
    {AutoSaveCommand::ReportsList, "Opening the reports list will automatically save the changes.", 0, true, false},
    {AutoSaveCommand::ReportsMenu, "Opening the reports menu will automatically save the changes.", 0, true, false},
    {AutoSaveCommand::PositionPlayers, "Positioning the players will automatically save the changes.", 0, true, false},
    {AutoSaveCommand::ViewerFile, "Creating a Viewer File will automatically save the changes.", 0, true, true},
    {AutoSaveCommand::Spreadsheet, "Creating a spreadsheet will automatically save the changes.", 10, false, false},
};

TEST_F(SavePromptTest, EachCommandAsksItsSentenceAndSavesWithItsMode) {
  // Marked dirty once: the recording saver never clears the flag, so every case in both loops
  // still asks.
  w.SetWeekDirty(1);
  for (const CommandCase& c : kCommands) {
    // Each command runs twice, without and with the picks window shown, because the system-modal
    // flag can differ between the two.
    for (bool picksShown : {false, true}) {
      SCOPED_TRACE(std::string(c.Sentence) + (picksShown ? " (picks shown)" : ""));
      savedModes.clear();
      // The question is the command's sentence, a line break, then the fixed "Do you want to
      // continue?", under the title Vandreth.
      host.ExpectMsgBox(std::string(c.Sentence) + "\nDo you want to continue?", vb::vbYes, "Vandreth");
      AutoSaveContext context;
      context.PicksWindowShown = picksShown;
      // Yes lets the command go on (true) after exactly one save with the row's mode, and the
      // window is enabled again afterwards.
      EXPECT_TRUE(AutoSavePrompt(w, c.Command, Recorder(), context));
      EXPECT_EQ(savedModes, std::vector<int>{c.Mode});
      EXPECT_FALSE(enabledWhileSaving);
      EXPECT_TRUE(w.Enabled());
      // The low four bits of the flags hold the button set and bits 4 to 6 the icon, so each is
      // masked out before it is compared.
      const int flags = host.MsgBoxFlags().back();
      EXPECT_EQ(flags & 0xF, vb::vbYesNo);
      EXPECT_EQ(flags & 0x70, vb::vbInformation);
      EXPECT_EQ((flags & vb::vbSystemModal) != 0, picksShown ? c.SystemModalWithPicks : c.SystemModalWithout);
    }
  }
}

TEST_F(SavePromptTest, NoStopsTheCommandWithoutSaving) {
  w.SetWeekDirty(1);
  host.ExpectMsgBox("Positioning the players", vb::vbNo);
  // No returns false so the command stops. Nothing is saved, the grid gets the focus back and the
  // window stays enabled.
  EXPECT_FALSE(AutoSavePrompt(w, AutoSaveCommand::PositionPlayers, Recorder()));
  EXPECT_TRUE(savedModes.empty());
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
  EXPECT_TRUE(w.Enabled());
}

TEST_F(SavePromptTest, AutoSavesWithoutAQuestion) {
  w.SetWeekDirty(1);
  SetAuto(true);
  // No box is queued. The save still runs with the Spreadsheet mode from the table.
  EXPECT_TRUE(AutoSavePrompt(w, AutoSaveCommand::Spreadsheet, Recorder()));
  EXPECT_EQ(savedModes, std::vector<int>{10});
}

TEST_F(SavePromptTest, ACleanWeekIsNeitherAskedNorSaved) {
  // The fixture never marks the week dirty, so there is no question and no save, and the command
  // may go on.
  EXPECT_TRUE(AutoSavePrompt(w, AutoSaveCommand::SeasonStats, Recorder()));
  EXPECT_TRUE(savedModes.empty());
}

TEST_F(SavePromptTest, ACommandWithALongOperationKeepsTheWindowDisabledAfterTheSave) {
  w.SetWeekDirty(1);
  SetAuto(true);
  AutoSaveContext context;
  // This flag leaves the window disabled after a successful save, unlike the default seen in the
  // first test.
  context.KeepMainDisabled = true;
  EXPECT_TRUE(AutoSavePrompt(w, AutoSaveCommand::ViewerFile, Recorder(), context));
  EXPECT_FALSE(w.Enabled());
}

TEST_F(SavePromptTest, AFailingSaveEnablesTheWindowAndPassesTheFailureOn) {
  w.SetWeekDirty(1);
  SetAuto(true);
  AutoSaveContext context;
  context.KeepMainDisabled = true;
  // The saver throws. The exception passes out of AutoSavePrompt, yet the window is enabled even
  // though KeepMainDisabled asked otherwise.
  auto failing = [](SaveLoadMode) { throw std::runtime_error("3021"); };
  EXPECT_THROW(AutoSavePrompt(w, AutoSaveCommand::ViewerFile, failing, context), std::runtime_error);
  EXPECT_TRUE(w.Enabled());
}

TEST_F(SavePromptTest, LeavingAChangedWeekAsksYesNoOrCancel) {
  struct Case {
    int Answer;
    SaveChoice Choice;
  };
  // Yes, No and Cancel map one to one onto Save, DontSave and Cancel.
  for (Case c : {Case{vb::vbYes, SaveChoice::Save}, Case{vb::vbNo, SaveChoice::DontSave},
                 Case{vb::vbCancel, SaveChoice::Cancel}}) {
    SCOPED_TRACE(c.Answer);
    w.SetWeekDirty(1);
    host.ExpectMsgBox("   Save Changes to Week 3 ?", c.Answer, "Vandreth");
    EXPECT_EQ(SaveChangesPrompt(w), c.Choice);
    // The whole flag word is exactly Yes/No/Cancel plus the exclamation icon, with no modal bits.
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbYesNoCancel + vb::vbExclamation);
    EXPECT_EQ(w.WeekDirty(), 1) << "the prompt changes nothing itself";
  }
}

TEST_F(SavePromptTest, LeavingSavesSilentlyUnderAutoAndSkipsACleanWeek) {
  // A clean week is reported as NothingToSave, with no box.
  EXPECT_EQ(SaveChangesPrompt(w), SaveChoice::NothingToSave);
  w.SetWeekDirty(1);
  SetAuto(true);
  // Under Auto the answer is Save without a box. The prompt only reports the choice, since it is
  // given no saver.
  EXPECT_EQ(SaveChangesPrompt(w), SaveChoice::Save);
}

TEST_F(SavePromptTest, SeasonCommandsAskWhateverAutoSays) {
  w.SetWeekDirty(1);
  SetAuto(true);
  // Auto is on, yet a box is expected. The season named is the argument, not the fixture's Office
  // 2024.
  host.ExpectMsgBox("Save Changes to Week 3 (Office 2023)", vb::vbCancel, "Vandreth");
  EXPECT_EQ(SeasonSaveChangesPrompt(w, "Office 2023"), SaveChoice::Cancel) << "the question names the season given";
}

}  // namespace
}  // namespace vd
