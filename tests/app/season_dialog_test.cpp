// The season dialog as the organiser works it: the season list, the captions of each command, the keys, the name
// rule for typed, pasted and accepted names, and the help.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window/help_topics.h"
#include "app/settings/settings.h"
#include "platform/files/attributes.h"
#include "platform/files/folder_listing.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/text/strings.h"
#include "tests/store/commands/season_command_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

// Adds two readers over the dialog. Dialog, Run, MakeOtherSeason and the window w all come from
// SeasonCommandTest.
class SeasonDialog : public SeasonCommandTest {
protected:
  // Reads every list entry in order through ListCount and List, so a test can compare the whole
  // list, including the blank first entry and the leading spaces.
  std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (int i = 0; i < Dialog().List1.ListCount(); ++i) entries.push_back(Dialog().List1.List(i));
    return entries;
  }
  // True when the selection starts at 0 and spans Len(Text) characters. An empty box counts as
  // wholly selected.
  bool WholeTextSelected() {
    const vb::TextBox& box = Dialog().TxtFile;
    return box.SelStart() == 0 && box.SelLength() == vb::Len(box.Text());
  }
};

TEST_F(SeasonDialog, OpensOverTheMainWindowWithTheSeasonsListedAndTheShownOneChosen) {
  MakeOtherSeason("Other");
  MakeOtherSeason("Zeta");
  // Zeta is hidden and notes.txt is not a season file. The expected list shows that hidden season
  // files are listed and other files are not.
  vb::SetAttr(ProgramPath("Zeta.vdr"), vb::vbHidden);
  WriteFile("notes.txt", "not a season");
  const struct {
    int command;
    const char* prompt;
    const char* ok;
    const char* caption;
  } commands[] = {{NewSeasonCommand, "Enter a name for the new season", "&New", " New Season"},
                  {OpenSeasonCommand, "Click on the name of the season to open", "&Open", " Open Season"},
                  {SaveSeasonAsCommand, "Enter a name to save this season as", "&Save", " Save Season As"}};
  // Each pass ends with Esc, because the main window stays disabled while the dialog is open.
  for (const auto& c : commands) {
    SCOPED_TRACE(c.caption);
    w.MnuFile_Click(c.command);
    FrmNew& d = Dialog();
    ASSERT_TRUE(d.Visible());
    // The list starts with a blank entry, and each season follows with a leading space. The name
    // box holds the chosen entry trimmed, " Pool" giving "Pool".
    EXPECT_EQ(Entries(), (std::vector<std::string>{"", " Other", " Pool", " Zeta"}));
    EXPECT_EQ(d.List1.Text(), " Pool");
    EXPECT_EQ(d.TxtFile.Text(), "Pool");
    EXPECT_TRUE(WholeTextSelected());
    EXPECT_EQ(d.ActiveControl(), &d.TxtFile);
    EXPECT_EQ(d.Label1(1).Caption(), c.prompt);
    EXPECT_EQ(d.CmdNew(0).Caption(), c.ok);
    EXPECT_EQ(d.Caption(), c.caption);
    EXPECT_EQ(w.PreviousSeasonName, "Pool");
    EXPECT_EQ(std::pair(d.Left(), d.Top()), std::pair(w.Left(), w.Top()));
    EXPECT_TRUE(d.Topmost());
    EXPECT_FALSE(w.Enabled());
    ASSERT_TRUE(vb::UserKey(d, vb::vbKeyEscape));
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(w.Enabled());
  }
}

TEST_F(SeasonDialog, WithLastNamingAMissingFileTheFileCommandsDoNothing) {
  WriteSetting("Last", "Gone.vdr");
  for (int command : {NewSeasonCommand, OpenSeasonCommand, SaveSeasonAsCommand}) {
    w.MnuFile_Click(command);
    EXPECT_FALSE(Dialog().Visible()) << command;
    EXPECT_TRUE(w.Enabled());
  }
}

// With Other made, the list is "", " Other", " Pool", at indexes 0 to 2. Up and Down move the
// choice and move the focus to the list. At either end the index stays and the focus stays in the
// box. With nothing chosen (-1), Down picks 0 while Up does nothing.
TEST_F(SeasonDialog, UpAndDownInTheNameBoxStepThroughTheList) {
  MakeOtherSeason("Other");
  const struct {
    int from;  // the entry chosen before the key, -1 for none
    int key;
    int to;
    bool toList;  // the focus moved to the list
  } cases[] = {{2, vb::vbKeyUp, 1, true},   {1, vb::vbKeyDown, 2, true}, {-1, vb::vbKeyDown, 0, true},
               {0, vb::vbKeyUp, 0, false},  {2, vb::vbKeyDown, 2, false}, {-1, vb::vbKeyUp, -1, false}};
  w.MnuFile_Click(OpenSeasonCommand);
  FrmNew& d = Dialog();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " key " << c.key);
    d.List1.SetListIndex(c.from);
    ASSERT_TRUE(vb::UserKey(d.TxtFile, c.key));
    EXPECT_EQ(d.List1.ListIndex(), c.to);
    EXPECT_EQ(d.ActiveControl(), c.toList ? static_cast<vb::Control*>(&d.List1) : &d.TxtFile);
    // Only a chosen entry fills the box, and it fills it trimmed: index 1, " Other", gives
    // "Other".
    if (c.to >= 0) {
      EXPECT_EQ(d.TxtFile.Text(), vb::Trim(d.List1.List(c.to)));
    }
  }
}

TEST_F(SeasonDialog, RefusedCharactersNeverReachTheNameTypedOrPasted) {
  w.MnuFile_Click(NewSeasonCommand);
  vb::TextBox& box = Dialog().TxtFile;
  // "/", "`" and "!" are dropped as they are typed, leaving "abcd". The paste keeps only x and y,
  // and the caret stops after them at 6.
  ASSERT_TRUE(vb::UserType(box, "a/b`c!d"));
  EXPECT_EQ(box.Text(), "abcd");
  box.SetSelText("x?{y}*");  // a paste
  EXPECT_EQ(box.Text(), "abcdxy");
  EXPECT_EQ(box.SelStart(), 6);
}

TEST_F(SeasonDialog, ANameTooWideForTheBoxIsRefusedWithABeepUnlessItReplacesTheWholeText) {
  w.MnuFile_Click(NewSeasonCommand);
  vb::TextBox& box = Dialog().TxtFile;
  // Typing 35 W's stops with a beep once one more W would measure at least the box's width less
  // 200.
  ASSERT_TRUE(vb::UserType(box, std::string(35, 'W')));
  const long kept = vb::Len(box.Text());
  EXPECT_LT(kept, 35);
  EXPECT_GT(host.Beeps(), 0);
  EXPECT_GE(w.MeasureText(box.Text() + "W"), box.Width() - 200);
  // With the whole text selected, a character that would not fit otherwise replaces it, leaving
  // "x" with the caret at 1.
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(kept));
  ASSERT_TRUE(vb::UserType(box, "x"));
  EXPECT_EQ(box.Text(), "x");
  EXPECT_EQ(box.SelStart(), 1);
}

TEST_F(SeasonDialog, ANameOfDotsOnlyIsRefusedAtOkWithTheFilenameMessage) {
  for (const char* name : {"..", ". ."}) {
    SCOPED_TRACE(name);
    // The second line of the message lists the refused characters and is indented by 23 spaces.
    host.ExpectMsgBox("A filename cannot contain any of the following characters:\n" + std::string(23, ' ') +
                          "\\ / : * ? \" < > | ! [ ] ' { }",
                      vb::vbOK, "Vandreth");
    Run(NewSeasonCommand, name);
    host.Verify();
    // The refusal leaves the dialog open with the name reselected and ChkPopUp at 0. Cancel
    // (CmdNew(1)) then closes it before the next name is tried.
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbExclamation + vb::vbOKOnly);
    EXPECT_TRUE(Dialog().Visible());
    EXPECT_TRUE(WholeTextSelected());
    EXPECT_EQ(Dialog().ActiveControl(), &Dialog().TxtFile);
    EXPECT_EQ(w.ChkPopUp.Value(), 0);
    ASSERT_TRUE(vb::UserClick(Dialog().CmdNew(1)));
  }
  // Hidden files are counted too, and still no file was made besides Pool.vdr.
  EXPECT_EQ(vb::ListFiles(folders.Program().string(), "*.vdr", vb::vbHidden), std::vector<std::string>{"Pool.vdr"});
}

TEST_F(SeasonDialog, ABlankNameOrTheShownSeasonDoubleClickedClosesTheDialogAndChangesNothing) {
  Run(NewSeasonCommand, "   ");
  EXPECT_FALSE(Dialog().Visible());
  EXPECT_TRUE(w.Enabled());
  w.MnuFile_Click(OpenSeasonCommand);
  // With no other season, the list is "" and " Pool". Double-clicking the blank entry does
  // nothing, and double-clicking the shown season closes the dialog with nothing changed.
  Dialog().List1.SetListIndex(0);
  ASSERT_TRUE(vb::UserDblClick(Dialog().List1));
  EXPECT_TRUE(Dialog().Visible()) << "the blank entry is no season";
  Dialog().List1.SetListIndex(1);
  ASSERT_TRUE(vb::UserDblClick(Dialog().List1));
  EXPECT_FALSE(Dialog().Visible());
  EXPECT_EQ(w.ShownSeason(), "Pool");
}

TEST_F(SeasonDialog, F1AsksForItsHelpContextAndLetsTheHelpWindowComeInFront) {
  WriteFile(HelpFileName, "<html></html>");
  bool stillTopmost = true;
  // Records whether the dialog was still topmost at the moment the help was shown.
  host.WhenHelpShown = [&](const vb::test::ScriptedHost::HelpCall&) { stillTopmost = Dialog().Topmost(); };
  w.MnuFile_Click(OpenSeasonCommand);
  ASSERT_TRUE(vb::UserKey(Dialog(), vb::vbKeyF1));
  EXPECT_EQ(host.HelpCalls(),
            (std::vector<vb::test::ScriptedHost::HelpCall>{{HelpFilePath(), SeasonDialogHelpContext, "FrmVandreth"}}));
  EXPECT_FALSE(stillTopmost) << "the dialog left its place above the others before the help came";
  EXPECT_TRUE(Dialog().Visible());
}

}  // namespace
}  // namespace vd::test
