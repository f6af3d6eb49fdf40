// The picks files window through the form model: the file list's selection and the chooser following each other,
// "&Get Picks" and the request it raises, the keys, the alias option and a drive that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/window/help_topics.h"
#include "app/window/picks_chooser.h"
#include "app/settings/settings.h"
#include "grid/week/week_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "tests/support/real_input.h"
#include "tests/picks/picks_window_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

using PicksFilesWindow = PicksWindowTest;

// Zed.txt names no player, so a plain click on it chooses nobody. The Ctrl-click then makes two
// files selected, and the players box switches its many-files entry to the selected-files entry
// and chooses it. A plain click narrows the selection back to one file and restores the entry's
// text. A Ctrl-click followed by a plain click on Bob.txt likewise leaves Bob.txt as the only file
// selected.
TEST_F(PicksFilesWindow, ACtrlClickedSecondFileAsksForTheSelectedFilesAndAPlainClickGoesBack) {
  FrmFile& f = Open();
  ClickFile("Zed.txt");
  EXPECT_EQ(Chosen(), "");
  ClickFile("Bob.txt", vb::vbCtrlMask);
  EXPECT_EQ(f.ManyFilesEntryText(), SelectedFilesEntry);
  EXPECT_EQ(Chosen(), SelectedFilesEntry);
  EXPECT_EQ(f.SelectedFileCount, 2);
  EXPECT_TRUE(GetPicksEnabled());

  ClickFile("Zed.txt");
  EXPECT_EQ(f.ManyFilesEntryText(), ManyFilesEntry);
  EXPECT_EQ(SelectedFiles(), 1);
  EXPECT_TRUE(f.File1.Selected(FileRow("Zed.txt")));
  EXPECT_EQ(Chosen(), "") << "a file named after nobody chooses nobody";
  EXPECT_FALSE(GetPicksEnabled());

  ClickFile("Ann.eml", vb::vbCtrlMask);
  ClickFile("Bob.txt");
  EXPECT_EQ(f.ManyFilesEntryText(), ManyFilesEntry);
  EXPECT_EQ(Chosen(), "Bob") << "a file named after a player chooses him";
  EXPECT_TRUE(GetPicksEnabled());
}

// Unlike the first test, the choice before Zed.txt here is a player, not the selected-files entry,
// so a file named after nobody keeps Ann chosen. Get Picks stays on because a file is still
// selected.
TEST_F(PicksFilesWindow, AFileNamedAfterAPlayerChoosesHimAndAnotherLeavesTheChoice) {
  FrmFile& f = Open();
  EXPECT_EQ(f.File1.ListCount(), 3) << "only the .txt and .eml files";
  ClickFile("Ann.eml");
  EXPECT_EQ(Chosen(), "Ann");
  EXPECT_TRUE(GetPicksEnabled());
  ClickFile("Zed.txt");
  EXPECT_EQ(Chosen(), "Ann");
  EXPECT_TRUE(GetPicksEnabled());
}

// Opened from a player's column, with no file selected, on the real widgets: the file list taking the focus is no
// click on it, so no file is chosen and Get Picks stays off.
TEST_F(PicksFilesWindow, TheListTakingTheFocusChoosesNoFile) {
  // The grid's cursor is put on a player's column before opening, so the window's activation
  // chooses that player from the header row.
  w.FlexGrid.SetRow(FirstGameRow);
  w.FlexGrid.SetCol(FirstPlayerColumn);
  const std::string player = w.FlexGrid.TextMatrix(HeaderRow, FirstPlayerColumn);
  FrmFile& f = Open();
  // RunEvents lets the shown window settle first. Tab-reason focus then reaches the list the way a
  // keyboard would, with no mouse press, so ListIndex stays -1.
  vb::test::RunEvents();
  vb::test::WidgetOf(f.File1)->setFocus(Qt::TabFocusReason);
  vb::test::RunEvents();
  EXPECT_EQ(Chosen(), player);
  EXPECT_EQ(SelectedFiles(), 0);
  EXPECT_EQ(f.File1.ListIndex(), -1);
  EXPECT_FALSE(GetPicksEnabled());
}

// The window system keeps it with the main window, not with the program's hidden leader window.
TEST_F(PicksFilesWindow, ItIsTransientForTheMainWindow) {
  // FormFace::Find maps each form model to its Qt widget. The two window handles are compared
  // there.
  FrmFile& f = Open();
  QWidget* shown = vb::qt::FormFace::Find(f);
  ASSERT_TRUE(shown && shown->isVisible() && shown->windowHandle());
  EXPECT_EQ(shown->windowHandle()->transientParent(), vb::qt::FormFace::Find(w)->windowHandle());
}

// Back from the main window to the picks window by the window system, as the user switches: its activation runs
// and chooses the player of the grid's column.
TEST_F(PicksFilesWindow, SwitchingBackToItFromTheMainWindowRunsItsActivation) {
  w.FlexGrid.SetRow(FirstGameRow);
  w.FlexGrid.SetCol(VisitorColumn);
  FrmFile& f = Open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(vb::qt::FormFace::Find(f), 2000));
  ASSERT_EQ(Chosen(), "");
  vb::qt::FormFace::Find(w)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(vb::qt::FormFace::Find(w), 2000));
  vb::test::RunEvents();
  EXPECT_EQ(vb::Form::ActiveForm(), &w);
  w.FlexGrid.SetCol(FirstPlayerColumn);
  vb::qt::FormFace::Find(f)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(vb::qt::FormFace::Find(f), 2000));
  vb::test::RunEvents();
  EXPECT_EQ(vb::Form::ActiveForm(), &f);
  EXPECT_EQ(Chosen(), w.FlexGrid.TextMatrix(HeaderRow, FirstPlayerColumn));
}

// A plain Down moves both the focus and the single selection from Ann.eml to Bob.txt, and Bob is
// chosen. Ctrl+Down moves only the focus, yet with one file selected the selection still follows
// it to Zed.txt.
TEST_F(PicksFilesWindow, TheSelectionFollowsTheFocusWhileOneFileIsSelected) {
  FrmFile& f = Open();
  ClickFile("Ann.eml");
  ASSERT_TRUE(vb::UserKey(f.File1, vb::vbKeyDown));
  EXPECT_EQ(f.File1.FileName(), "Bob.txt");
  EXPECT_EQ(SelectedFiles(), 1);
  EXPECT_EQ(Chosen(), "Bob");
  ASSERT_TRUE(vb::UserKey(f.File1, vb::vbKeyDown, vb::vbCtrlMask));  // the focus alone moves to Zed.txt
  EXPECT_EQ(f.File1.FileName(), "Zed.txt");
  EXPECT_TRUE(f.File1.Selected(FileRow("Zed.txt"))) << "a single selection is moved to the focus";
  EXPECT_FALSE(f.File1.Selected(FileRow("Bob.txt")));
}

// Choosing Cid from the box drops both selected files and resets SelectedFileCount and the entry
// text. A later click on Zed.txt, which names nobody, enables Get Picks without changing the
// choice.
TEST_F(PicksFilesWindow, ChoosingAPlayerClearsAMultipleSelection) {
  FrmFile& f = Open();
  ClickFile("Ann.eml");
  ClickFile("Zed.txt", vb::vbCtrlMask);
  ASSERT_EQ(SelectedFiles(), 2);
  ASSERT_TRUE(vb::UserChoose(f.CmbPlayers, Entry("Cid")));
  EXPECT_EQ(SelectedFiles(), 0);
  EXPECT_EQ(f.SelectedFileCount, 0);
  EXPECT_EQ(f.ManyFilesEntryText(), ManyFilesEntry);
  EXPECT_EQ(Chosen(), "Cid");
  EXPECT_FALSE(GetPicksEnabled()) << "until a file is selected";
  ClickFile("Zed.txt");
  EXPECT_TRUE(GetPicksEnabled());
  EXPECT_EQ(Chosen(), "Cid");
}

// The separator is not a player: the box's ListIndex returns to -1 and nothing is chosen.
TEST_F(PicksFilesWindow, TheSeparatorEntryLeavesNothingChosen) {
  FrmFile& f = Open();
  ClickFile("Ann.eml");
  ASSERT_TRUE(vb::UserChoose(f.CmbPlayers, Entry(SeparatorEntry)));
  EXPECT_EQ(Chosen(), "");
  EXPECT_EQ(f.CmbPlayers.ListIndex(), -1);
  EXPECT_FALSE(GetPicksEnabled());
}

// The Click handler records the box's value at each request and then sets it back to 0. That reset
// raises Click again, which is the 0 recorded after each request. The many-files entry asks for
// ManyPlayerFiles; Ann chosen through Ann.eml and Return asks for OnePlayerFile.
TEST_F(PicksFilesWindow, GetPicksAsksForThePlayerNamedFilesOrForTheChosenPlayersFile) {
  FrmFile& f = Open();
  std::vector<int> requests;
  w.ChkPicks.Click = [&] {
    requests.push_back(w.ChkPicks.Value());
    w.ChkPicks.SetValue(0);  // as the main window's handler gives the box back
  };
  ASSERT_TRUE(vb::UserChoose(f.CmbPlayers, Entry(ManyFilesEntry)));
  ASSERT_TRUE(GetPicksEnabled());
  ASSERT_TRUE(vb::UserClick(f.CmdFile(GetPicksButton)));
  ClickFile("Ann.eml");
  ASSERT_EQ(Chosen(), "Ann");
  ASSERT_TRUE(vb::UserKey(f, vb::vbKeyReturn));  // the default button
  EXPECT_EQ(requests, (std::vector<int>{ManyPlayerFiles, 0, OnePlayerFile, 0}));
}

// The Change handler records each text the main window's breaker box receives. Keys from either
// the file list or the players box reach it, and each key gives the text expected here. A disabled
// main window takes none, and Esc unloads the picks window and gives the focus back to the grid.
TEST_F(PicksFilesWindow, TheBlankPickKeysGoToTheMainWindowAndEscCloses) {
  FrmFile& f = Open();
  std::vector<std::string> codes;
  w.TxtBreaker.Change = [&] { codes.push_back(w.TxtBreaker.Text()); };
  ASSERT_TRUE(vb::UserKey(f.File1, 'B'));
  ASSERT_TRUE(vb::UserKey(f.File1, 'Z'));
  ASSERT_TRUE(vb::UserKey(f.CmbPlayers, 'X'));
  EXPECT_EQ(codes, (std::vector<std::string>{"B&P", "Z&P", "B&Z"}));
  EXPECT_TRUE(f.Visible()) << "the window stays open";
  w.SetEnabled(false);
  ASSERT_TRUE(vb::UserKey(f.File1, 'B'));
  EXPECT_EQ(codes.size(), 3u) << "nothing while the main window is disabled";
  w.SetEnabled(true);
  ASSERT_TRUE(vb::UserKey(f, vb::vbKeyEscape));
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

// On the real list widget an arrow moves one file, as the model moves it, not a second time by the widget.
TEST_F(PicksFilesWindow, EachArrowOnTheFileListMovesOneFile) {
  // PressKey sends real Qt key events to the list widget. Each press must change ListIndex by
  // exactly one row.
  FrmFile& f = Open();
  ClickFile("Ann.eml");
  vb::test::PressKey(f.File1, Qt::Key_Down);
  EXPECT_EQ(f.File1.ListIndex(), FileRow("Bob.txt"));
  vb::test::PressKey(f.File1, Qt::Key_Up);
  EXPECT_EQ(f.File1.ListIndex(), FileRow("Ann.eml"));
}

// The help file is copied next to the program so that F1 can open it. The single help call carries
// the window's context and the main form as owner. The window then gives up topmost so the help
// window can cover it, while staying visible.
TEST_F(PicksFilesWindow, F1OpensItsHelpTopicAndLetsTheHelpWindowComeOverIt) {
  std::filesystem::copy_file(std::filesystem::path(VANDRETH_RESOURCES_DIR) / HelpFileName, HelpFilePath());
  FrmFile& f = Open();
  ASSERT_TRUE(f.Topmost());
  ASSERT_TRUE(vb::UserKey(f.File1, vb::vbKeyF1));
  ASSERT_EQ(host.HelpCalls().size(), 1u);
  EXPECT_EQ(host.HelpCalls()[0].Context, PicksFilesHelpContext);
  EXPECT_EQ(host.HelpCalls()[0].Owner, "FrmVandreth");
  EXPECT_FALSE(f.Topmost());
  EXPECT_TRUE(f.Visible());
}

// The stored "0" loads the box unchecked. 'B' does not toggle a check box, so the setting is not
// rewritten. Space checks the box, writes "1" at once, and the main window's picks object sees the
// alias option.
TEST_F(PicksFilesWindow, SpaceOnTheAliasBoxStoresItAtOnce) {
  WriteSetting("Alias", "0");
  FrmFile& f = Open();
  ASSERT_EQ(f.ChkAlias.Value(), vb::vbUnchecked);
  ASSERT_TRUE(vb::UserKey(f.ChkAlias, 'B'));
  EXPECT_EQ(ReadSetting("Alias"), "0") << "B on the box is no change";
  ASSERT_TRUE(vb::UserKey(f.ChkAlias, vb::vbKeySpace));
  EXPECT_EQ(f.ChkAlias.Value(), vb::vbChecked);
  EXPECT_EQ(ReadSetting("Alias"), "1");
  EXPECT_TRUE(w.picks().LookForTeamAlias());
}

// "yes" is neither "0" nor "1", yet it loads checked. Opening the window does not overwrite the
// stored text.
TEST_F(PicksFilesWindow, AnInvalidStoredAliasLoadsCheckedAndIsNotWrittenBack) {
  WriteSetting("Alias", "yes");
  FrmFile& f = Open();
  EXPECT_EQ(f.ChkAlias.Value(), vb::vbChecked);
  EXPECT_EQ(ReadSetting("Alias"), "yes");
}

// The mount table adds a volume under /media named after the test root, which gives the drive list
// its third entry. UserFocus first makes each SetDrive count as the user's choice. When the volume
// cannot be read, Dir1 keeps its folder and Drive1 goes back to that folder's drive. Index 0, the
// home folder, is readable, but it holds no picks files.
TEST_F(PicksFilesWindow, ADriveThatCannotBeReadGoesBackToTheShownFolder) {
  std::ofstream(folders.MountTable()) << "/dev/sdz1 /media/" << folders.Root().filename().string() << " vfat rw 0 0\n";
  FrmFile& f = Open();
  ASSERT_TRUE(vb::UserChoose(f.CmbPlayers, Entry(ManyFilesEntry)));
  const std::string shown = f.Dir1.Path();
  ASSERT_EQ(f.Drive1.ListCount(), 3);
  ASSERT_TRUE(vb::UserFocus(f.Drive1));
  f.Drive1.SetDrive(f.Drive1.List(2));  // the user's choice of the unplugged volume
  EXPECT_EQ(f.Dir1.Path(), shown);
  EXPECT_EQ(f.Drive1.Drive(), vb::DriveOf(shown));
  EXPECT_TRUE(GetPicksEnabled()) << "the player named files are still there to get";
  ASSERT_TRUE(vb::UserFocus(f.Drive1));
  f.Drive1.SetDrive(f.Drive1.List(0));  // the home folder, which can be read
  EXPECT_EQ(f.Dir1.Path(), folders.Home().string());
  EXPECT_EQ(f.File1.ListCount(), 0);
  EXPECT_FALSE(GetPicksEnabled());
}

// With the selected-files entry chosen, a new folder reaches File1's path. The choice falls back
// to the many-files entry, and Get Picks turns off because that folder holds no picks files.
TEST_F(PicksFilesWindow, ChangingTheFolderGoesBackToThePlayerNamedFiles) {
  FrmFile& f = Open();
  ClickFile("Ann.eml");
  ClickFile("Bob.txt", vb::vbCtrlMask);
  ASSERT_EQ(Chosen(), SelectedFilesEntry);
  f.Dir1.SetPath(folders.Program().string());
  EXPECT_EQ(f.File1.Path(), folders.Program().string());
  EXPECT_EQ(f.ManyFilesEntryText(), ManyFilesEntry);
  EXPECT_EQ(Chosen(), ManyFilesEntry);
  EXPECT_FALSE(GetPicksEnabled()) << "no picks files in the program folder";
}

// Showing List1 grows the window by the list's height plus a gap of 150 units. Hiding it gives the
// exact height back. Focus lands on Close because Get Picks is disabled.
TEST_F(PicksFilesWindow, TheHelpListShowsBelowTheButtonsAndTheWindowGrowsForIt) {
  FrmFile& f = Open();
  const int height = f.Height();
  ASSERT_TRUE(vb::UserClick(f.CmdFile(HelpListButton)));
  EXPECT_TRUE(f.List1.Visible());
  EXPECT_EQ(f.Height(), height + f.List1.Height() + 150);
  EXPECT_EQ(f.ActiveControl(), &f.CmdFile(CloseButton)) << "Get Picks is disabled";
  ASSERT_TRUE(vb::UserClick(f.CmdFile(HelpListButton)));
  EXPECT_FALSE(f.List1.Visible());
  EXPECT_EQ(f.Height(), height);
}

// The separator is chosen first so that nothing is chosen. The grid is left with a highlighted
// cell and TxtPts shown. Bringing the picks window in front of the main window clears both and
// chooses the player of the cursor's column, here Cid.
TEST_F(PicksFilesWindow, ComingToTheFrontTidiesTheGridAndChoosesItsColumnsPlayer) {
  FrmFile& f = Open();
  ASSERT_TRUE(vb::UserChoose(f.CmbPlayers, Entry(SeparatorEntry)));
  MoveQuietly(GameRowOf(2), ColumnOf("Cid"));
  w.FlexGrid.SetCellBackColor(HighlightBackColor);  // a blank pick the search found
  w.TxtPts.SetVisible(true);
  w.Show();
  f.Show();
  EXPECT_EQ(w.FlexGrid.CellBackColor(), GridBackColor);
  EXPECT_FALSE(w.TxtPts.Visible());
  EXPECT_EQ(Chosen(), "Cid");
}

}  // namespace
}  // namespace vd::test
