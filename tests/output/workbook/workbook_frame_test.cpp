// The workbook commands' frame as the user meets it: the macro question's Cancel, No at the save question, a save
// before the workbook, Esc in the set-up and in the layout pass, a workbook held open by a spreadsheet program,
// the Tools menu's Spreadsheet items, Open Spreadsheet and a 17-game week.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "app/window/footer_text.h"
#include "app/window/long_operation.h"
#include "app/window/options_window.h"
#include "grid/week/week_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "platform/text/file_bytes.h"
#include "platform/files/work_file.h"
#include "tests/output/workbook/workbook_fixture.h"
#include "tests/support/disk_steps.h"
#include "tests/support/work_leftovers.h"
#include "tests/support/eventually.h"

namespace vd::test {
namespace {

// The exact text and order of the save question. Tests that leave the week changed must script an
// answer to it after the macro question.
const char* const SavePrompt = "Creating a spreadsheet will automatically save the changes.\nDo you want to continue?";
// Pauses before the layout pass: the strip's first, then one per set-up step.
constexpr int SetUpPauses = 6;

// Twelve games and three players. The spreadsheets folder exists up front so an old workbook can
// be placed in it and its entries counted.
class WorkbookFrame : public WorkbookTest {
protected:
  void SetUp() override {
    WorkbookTest::SetUp();
    LayGames(12);
    AddStoredPlayers(3);
    std::filesystem::create_directories(Folder());
  }
  // Not a real workbook; its plain text shows whether the file was left untouched.
  void PutOldWorkbook() { std::ofstream(Workbook(".xlsx")) << "old workbook"; }
  std::string Content(const std::string& path) { return vb::ReadBinaryFile(path); }
  void ExpectRestored() { ExpectLongCommandEnded(); }
  // Only the old workbook lies in the folder.
  void ExpectOldWorkbookOnly() {
    EXPECT_EQ(Content(Workbook(".xlsx")), "old workbook");
    // Exactly one entry, so neither a new workbook nor a work file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
  }
  // Esc is pressed n pauses after the count at the time of the call. It must therefore be set
  // before Create, and the count starts from then.
  void EscAtPause(int n) { host.Clock().KeyAtPause(host.Clock().Pauses() + n, w, vb::vbKeyEscape); }
};

TEST_F(WorkbookFrame, CancelAtTheMacroQuestionEndsBeforeAnything) {
  PutOldWorkbook();
  w.SetWeekDirty(1);
  // Cancel ends the command before the save question: the week stays changed and the Macro option
  // box still reads 1.
  Create(GridStyleItem, vb::vbCancel);
  ExpectOldWorkbookOnly();
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(w.options().Box(OptionBox::Macro).Value(), 1);
  ExpectRestored();
}

TEST_F(WorkbookFrame, NoAtTheSaveQuestionLeavesTheWeekUnsaved) {
  w.SetWeekDirty(1);
  // No to the macro question, then No to the save question: nothing is written, and the Macro box
  // keeps the 0 from the first answer.
  Create(PlayerSheetStyleItem, vb::vbNo, [&] { host.ExpectMsgBox(SavePrompt, vb::vbNo, "Vandreth"); });
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 0);
  EXPECT_EQ(w.options().Box(OptionBox::Macro).Value(), 0) << "the first answer stands";
  ExpectRestored();
}

TEST_F(WorkbookFrame, AChangedWeekIsSavedFirst) {
  w.SetWeekDirty(1);
  // Yes to the save clears the week's changed flag; Yes to the macro makes the workbook an .xlsm.
  Create(GridStyleItem, vb::vbYes, [&] { host.ExpectMsgBox(SavePrompt, vb::vbYes, "Vandreth"); });
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_TRUE(std::filesystem::exists(Workbook(".xlsm")));
  ExpectRestored();
}

TEST_F(WorkbookFrame, EscInTheSetUpKeepsTheOldWorkbook) {
  PutOldWorkbook();
  // The third pause falls among the six set-up pauses, before the layout pass.
  EscAtPause(3);
  Create(GridStyleItem, vb::vbYes);
  ExpectOldWorkbookOnly();
  ExpectRestored();
}

TEST_F(WorkbookFrame, EscInTheLayoutPassKeepsTheOldWorkbook) {
  PutOldWorkbook();
  std::vector<std::string> strip;
  // The strip is read at the first pause after the set-up, then Esc comes one pause later, inside
  // the layout pass.
  host.Clock().AtPause(host.Clock().Pauses() + SetUpPauses + 1, [&] { strip = w.PicBar.PrintedLines(); });
  EscAtPause(SetUpPauses + 2);
  Create(PlayerSheetStyleItem, vb::vbYes);
  EXPECT_EQ(strip, std::vector<std::string>{"Creating Spreadsheet for Week 1"});
  ExpectOldWorkbookOnly();
  ExpectRestored();
}

// Whatever the extension of an old workbook, a new .xlsm removes it; "PK" is the zip signature
// that every xlsx-family file starts with.
TEST_F(WorkbookFrame, TheNewWorkbookReplacesEveryOlderForm) {
  PutOldWorkbook();
  std::ofstream(Workbook(".xls")) << "older still";
  Create(GridStyleItem, vb::vbYes);
  EXPECT_FALSE(std::filesystem::exists(Workbook(".xlsx")));
  EXPECT_FALSE(std::filesystem::exists(Workbook(".xls")));
  EXPECT_TRUE(Content(Workbook(".xlsm")).starts_with("PK"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1) << "no partial file is left";
}

TEST_F(WorkbookFrame, AFailedWriteSaysSoAndKeepsTheOldWorkbook) {
  PutOldWorkbook();
  // The new file never reaches the disk.
  vb::test::DiskSteps steps;
  // Only the sync of the new workbook's work file fails, with EIO, which the command reports as
  // error 75.
  steps.FailWhen([work = vb::WorkNameFor(Workbook(".xlsm"))](const vb::test::DiskSteps::Step& s) {
    return s.kind == vb::files::DiskStep::SyncFile && s.path == work ? EIO : 0;
  });
  Create(GridStyleItem, vb::vbYes, [&] {
    host.ExpectMsgBox("75  Path/File access error\n\nError creating Spreadsheet.", vb::vbOK, "Vandreth");
  });
  EXPECT_EQ(Content(Workbook(".xlsx")), "old workbook");
  EXPECT_FALSE(std::filesystem::exists(Workbook(".xlsm")));
  // The error box carries the exclamation icon.
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbExclamation);
  ExpectRestored();
}

// The new workbook replaces the old: it is on the disk before it takes the workbook's name.
TEST_F(WorkbookFrame, TheNewWorkbookIsOnTheDiskBeforeItTakesItsName) {
  std::ofstream(Workbook(".xlsm")) << "old workbook";
  vb::test::DiskSteps steps;
  Create(GridStyleItem, vb::vbYes);
  // Exactly one rename lands on the workbook's name, and each such rename follows a sync of the
  // file being renamed.
  EXPECT_EQ(steps.RenamesOnto(Workbook(".xlsm")), 1);
  EXPECT_TRUE(steps.EveryRenameOntoIsSynced(Workbook(".xlsm")));
  EXPECT_TRUE(Content(Workbook(".xlsm")).starts_with("PK"));
}

// A full disk is told as one (61), whether the sync before the workbook's rename finds it or the rename does; the
// old workbook stays and no part of the new one is left.
TEST_F(WorkbookFrame, AFullDiskSaysDiskFullAndKeepsTheOldWorkbook) {
  // ENOSPC is injected first at the sync and then at the rename; both must be reported as error
  // 61.
  for (const vb::files::DiskStep failing : {vb::files::DiskStep::SyncFile, vb::files::DiskStep::Rename}) {
    SCOPED_TRACE(failing == vb::files::DiskStep::SyncFile ? "found by the sync" : "found by the rename");
    PutOldWorkbook();
    vb::test::DiskSteps steps;
    steps.FailWhen([failing, work = vb::WorkNameFor(Workbook(".xlsm"))](const vb::test::DiskSteps::Step& s) {
      return s.kind == failing && s.path == work ? ENOSPC : 0;
    });
    Create(GridStyleItem, vb::vbYes,
           [&] { host.ExpectMsgBox("61  Disk full\n\nError creating Spreadsheet.", vb::vbOK, "Vandreth"); });
    // Checks within each pass that the expected box was shown, before the next pass queues its
    // own.
    host.Verify();
    ExpectOldWorkbookOnly();
    ExpectRestored();
  }
}

// Whatever a crash or another program left at the workbook's work name, or at its macro project's, goes without the
// save waiting on it.
TEST_F(WorkbookFrame, ALeftoverAtAWorkNameIsTakenAway) {
  // Each kind of leftover is tried at both work names: the workbook's, and the one derived from
  // its macro project name (work name plus ".vba").
  for (const bool project : {false, true}) {
    for (const vb::test::Leftover leftover : vb::test::AllLeftovers) {
      SCOPED_TRACE(std::string(project ? "macro project " : "workbook ") + vb::test::LeftoverName(leftover));
      PutOldWorkbook();
      const std::string work = vb::WorkNameFor(Workbook(".xlsm"));
      const std::filesystem::path at = project ? vb::WorkNameFor(work + ".vba") : work;
      const std::filesystem::path outside = Folder() + "/../outside.txt";
      // The outside file lies beyond the spreadsheets folder, so a leftover link can point out of
      // it.
      vb::test::PutLeftover(leftover, at, outside);
      // EndsInTime fails if Create does not finish in time with the leftover in place.
      EXPECT_TRUE(vb::test::EndsInTime(at, [&] { Create(GridStyleItem, vb::vbYes); })) << "the save waited";
      EXPECT_TRUE(Content(Workbook(".xlsm")).starts_with("PK"));
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1) << "no work file is left";
      if (leftover == vb::test::Leftover::LinkToAFile) {
        // A leftover link to a file is removed, not written through, so the file it points to
        // keeps its bytes.
        EXPECT_EQ(Content(outside.string()), vb::test::OutsideBytes);
      }
      // Removed so the next pass starts again with only the old workbook.
      std::filesystem::remove(Workbook(".xlsm"));
    }
  }
}

TEST_F(WorkbookFrame, AWorkbookOpenInASpreadsheetProgramRefusesTheNewOne) {
  // A LibreOffice lock file for "Week 1.xlsm" and an Excel owner file for "Week 1.xls". Either
  // form of the week's name blocks the new workbook.
  for (const char* lock : {".~lock.Week 1.xlsm#", "~$Week 1.xls"}) {
    SCOPED_TRACE(lock);
    const std::string path = Folder() + "/" + lock;
    std::ofstream(path) << "lock";
    Create(GridStyleItem, vb::vbYes, [&] {
      host.ExpectMsgBox("There is a WorkBook with the name ' Week 1 ' in use by Excel.\nThis WorkBook must be closed "
                        "before creating a spreadsheet.", vb::vbOK, "Vandreth");
    });
    EXPECT_FALSE(std::filesystem::exists(Workbook(".xlsm")));
    ExpectRestored();
    // Removes the lock so the next pass starts unblocked.
    std::filesystem::remove(path);
  }
}

// "Week 1" is a prefix of "Week 10" and "Week 12", so their locks show that names are not matched
// by prefix.
TEST_F(WorkbookFrame, Week10sLockLetsWeek1Through) {
  std::ofstream(Folder() + "/.~lock.Week 10.xlsm#") << "lock";
  std::ofstream(Folder() + "/~$Week 12.xlsx") << "lock";
  Create(GridStyleItem, vb::vbYes);
  EXPECT_TRUE(std::filesystem::exists(Workbook(".xlsm")));
}

// Each click on Tools rereads the state: item 2 appears once a workbook exists in any form, and
// tool 3 needs a player in the header row.
TEST_F(WorkbookFrame, TheToolsMenuOffersTheWeeksSpreadsheet) {
  w.MnuTools_Click();
  EXPECT_TRUE(w.MnuTool(3).Enabled());
  EXPECT_EQ(w.MnuSpread(0).Caption(), "&Week 1  Spreadsheet");
  EXPECT_FALSE(w.MnuSpread(2).Visible()) << "no workbook yet";
  std::ofstream(Workbook(".xls")) << "older form";
  w.MnuTools_Click();
  EXPECT_TRUE(w.MnuSpread(1).Visible());
  EXPECT_TRUE(w.MnuSpread(2).Visible());
  SetCell(HeaderRow, PlayerColumn(1), "");
  w.MnuTools_Click();
  EXPECT_FALSE(w.MnuTool(3).Enabled()) << "no player in column 3";
}

TEST_F(WorkbookFrame, OpenSpreadsheetHandsTheWeeksWorkbookToItsProgram) {
  // The opener script stands in for the program; VANDRETH_OPENER points the command at it, and the
  // script writes the path it was given.
  const std::string opened = (folders.Root() / "opened.txt").string();
  const std::string opener = (folders.Root() / "opener.sh").string();
  // Written aside and moved into place, so the file is whole once it exists.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened << ".part' && mv '" << opened << ".part' '"
                        << opened << "'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  ::setenv("VANDRETH_OPENER", opener.c_str(), 1);
  OpenSpreadsheet(w);
  // With no workbook in the folder, nothing is handed on.
  EXPECT_FALSE(std::filesystem::exists(opened)) << "no workbook, nothing opens";
  // No to the macro question, so the workbook is the .xlsx that the opener must receive.
  Create(GridStyleItem, vb::vbNo);
  w.MnuTools_Click();
  ASSERT_TRUE(vb::UserChoose(w.MnuSpread(2)));
  // Polls, since the opener may finish after UserChoose returns.
  EXPECT_TRUE(vb::test::Eventually([&] { return std::filesystem::exists(opened); }));
  ::unsetenv("VANDRETH_OPENER");
  EXPECT_EQ(Content(opened), Workbook(".xlsx"));
  // The busy pointer is back to the default once the program has been started.
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// Style item 3 is Options..., which opens the options window on tab 3. It is hidden afterwards so
// it stays closed for later tests.
TEST_F(WorkbookFrame, TheOptionsItemOpensTheSheetTab) {
  ASSERT_TRUE(vb::UserChoose(w.MnuSStyle(3)));
  EXPECT_TRUE(w.options().Visible());
  EXPECT_EQ(w.options().TabStrip1.SelectedItem(), 3);
  EXPECT_EQ(w.MnuSStyle(3).Caption(), "&Options...");
  w.options().Hide();
}

// No setup of its own: the test lays its games and players itself.
class SeventeenGames : public WorkbookTest {};

// Games start at row 4, so 17 games end at row 20 and the tie-breaker moves to row 21. Column C's
// ";;;" format hides its values in every game row.
TEST_F(SeventeenGames, FillRowsFourToTwentyAboveTheTieBreaker) {
  LayGames(17);
  AddStoredPlayers(3);
  Decide(17, "Oilers");
  Create(GridStyleItem, vb::vbYes);
  const ReadSheet s = ReadWorkbook(Workbook(".xlsm"));
  EXPECT_EQ(s.Value("A20"), " Oilers");
  EXPECT_EQ(s.Value("B20"), " Colonels");
  EXPECT_EQ(s.Cell("A20").Color, "C00000");
  for (int row = 4; row <= 20; ++row) EXPECT_EQ(s.Cell(Ref(row, 3)).NumberFormat, ";;;") << row;
  EXPECT_TRUE(s.Value("C20").starts_with("Oilers"));
  EXPECT_EQ(s.Cell("C20").BottomStyle, "dashDot");
  EXPECT_EQ(s.Value("A21"), " Oilers") << "the tie breaker below the border";
  EXPECT_EQ(s.Value("C21"), "Tie Breaker");
}

}  // namespace
}  // namespace vd::test
