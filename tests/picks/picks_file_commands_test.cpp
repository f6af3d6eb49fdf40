// The picks files window's file commands: the pop-up menu as the selection makes it, the one-file and the bulk
// deletes with read-only files, the Delete key and the last file deleted.
#include <gtest/gtest.h>

#include <QListWidget>
#include <filesystem>

#include "app/window/picks_chooser.h"
#include "picks/picks_file_commands.h"
#include "platform/files/attributes.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "tests/support/real_input.h"
#include "tests/picks/picks_window_fixture.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

// Fixture for the list's pop-up menu and delete commands, over a picks folder that lists Ann.eml,
// Bob.txt and Zed.txt.
class PicksFileCommands : public PicksWindowTest {
protected:
  // A right press on the list, the pop-up dismissed (or the item chosen).
  void RightClickList(const std::string& choose = "") {
    // The menu choice is queued before the press because the pop-up opens from within the
    // mouse-down; an empty choice dismisses it.
    host.ExpectPopupMenu(choose);
    ASSERT_TRUE(vb::UserMouseDown(Window().File1, vb::vbRightButton));
  }
  bool Shown(const vb::Menu& item) const { return item.Visible(); }
  std::string Path(const std::string& name) const { return PicksFolderPath() + "/" + name; }
};

// On the real list, where its mouse events reach its viewport: a right press opens the pop-up over the files
// selected and leaves them selected.
TEST_F(PicksFileCommands, ARightPressOnTheRealListOpensThePopUpAndKeepsTheSelection) {
  FrmFile& f = Open();
  ClickFile("Ann.eml");
  ClickFile("Bob.txt", vb::vbCtrlMask);
  ASSERT_EQ(SelectedFiles(), 2);
  host.ExpectPopupMenu("");
  auto* list = qobject_cast<QListWidget*>(vb::test::WidgetOf(f.File1));
  ASSERT_NE(list, nullptr);
  // The point is the centre of Zed's row, mapped from viewport to list coordinates, so the press
  // lands on an item outside the selection.
  const QPoint zed = list->viewport()->mapTo(list, list->visualItemRect(list->item(FileRow("Zed.txt"))).center());
  vb::test::ClickWidget(f.File1, Qt::RightButton, zed);
  // Confirms the pop-up was shown by the real press.
  host.Verify();
  EXPECT_EQ(SelectedFiles(), 2);
  EXPECT_TRUE(f.File1.Selected(FileRow("Ann.eml")));
  EXPECT_TRUE(f.File1.Selected(FileRow("Bob.txt")));
}

// With nothing selected, the one-file items and Open are hidden, and the bulk items name the
// player-named or all files. One file selected puts its name in each item. Two files switch the
// entry and the bulk items to the selected files.
TEST_F(PicksFileCommands, ThePopUpFollowsTheSelection) {
  FrmFile& f = Open();
  RightClickList();
  EXPECT_TRUE(Shown(f.MnuFile(GetPicksForMenu)));
  EXPECT_FALSE(Shown(f.MnuGet(0)));
  EXPECT_EQ(f.MnuGet(1).Caption(), "&Player Named Files");
  EXPECT_FALSE(Shown(f.MnuDel(0)));
  EXPECT_EQ(f.MnuDel(1).Caption(), "&All Files");
  EXPECT_FALSE(Shown(f.MnuFile(OpenFileItem)));

  ClickFile("Bob.txt");
  RightClickList();
  EXPECT_TRUE(Shown(f.MnuGet(0)));
  EXPECT_EQ(f.MnuGet(0).Caption(), "Bob (Bob.txt)");
  EXPECT_EQ(f.MnuDel(0).Caption(), "Bob.txt");
  EXPECT_EQ(f.MnuFile(OpenFileItem).Caption(), "&Open Bob.txt");
  EXPECT_TRUE(Shown(f.MnuFile(OpenFileItem)));

  ClickFile("Zed.txt", vb::vbCtrlMask);
  RightClickList();
  EXPECT_EQ(f.ManyFilesEntryText(), SelectedFilesEntry);
  EXPECT_FALSE(Shown(f.MnuGet(0)));
  EXPECT_EQ(f.MnuGet(1).Caption(), "&Selected Player Files");
  EXPECT_EQ(f.MnuDel(1).Caption(), "&Selected Player Files");
  EXPECT_FALSE(Shown(f.MnuDel(0)));
  EXPECT_FALSE(Shown(f.MnuFile(OpenFileItem)));
}

// A single file is deleted without a question even when it is read-only. Zed, now at Bob's row,
// takes the selection, and both windows are left enabled.
TEST_F(PicksFileCommands, OneFileIsDeletedWithoutAQuestionAlsoWhenReadOnly) {
  FrmFile& f = Open();
  vb::SetAttr(Path("Bob.txt"), vb::vbReadOnly);
  ClickFile("Bob.txt");
  RightClickList("Bob.txt");
  EXPECT_FALSE(fs::exists(Path("Bob.txt")));
  EXPECT_EQ(f.File1.ListCount(), 2);
  EXPECT_EQ(f.File1.FileName(), "Zed.txt") << "the file now at its place is selected";
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(f.Enabled());
}

// Deleting all files spares the read-only Ann.eml and the unlisted notes.doc, and tells of
// read-only files once, leaving one listed file.
TEST_F(PicksFileCommands, BulkDeletesLeaveReadOnlyFilesAndTellOnce) {
  FrmFile& f = Open();
  vb::SetAttr(Path("Ann.eml"), vb::vbReadOnly);
  host.ExpectPopupMenu("Delete > All Files");
  host.ExpectMsgBox("Permanently delete all visible files in this folder?", vb::vbYes, "Vandreth");
  host.ExpectMsgBox("Some of the files in this folder are read-only files.\nMost read-only files can be deleted "
                    "individually.",
                    vb::vbOK, "Vandreth");
  ASSERT_TRUE(vb::UserMouseDown(f.File1, vb::vbRightButton));
  // The first question is system-modal, offers Yes and No, and makes No the default button.
  EXPECT_EQ(host.MsgBoxFlags()[0], vb::vbSystemModal + vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2);
  EXPECT_TRUE(fs::exists(Path("Ann.eml")));
  EXPECT_FALSE(fs::exists(Path("Bob.txt")));
  EXPECT_TRUE(fs::exists(Path("notes.doc"))) << "not listed";
  EXPECT_EQ(f.File1.ListCount(), 1);

  WritePicksFile("Bob.txt", "x");
  f.File1.Refresh();
  ClickFile("Ann.eml");
  ClickFile("Bob.txt", vb::vbCtrlMask);
  host.ExpectPopupMenu("Delete > Selected Player Files");
  // Answering No keeps Bob.txt. Answering Yes deletes it but keeps the read-only Ann.eml, and the
  // message then speaks of the selection. Afterwards the entry goes back to the player-named
  // files.
  host.ExpectMsgBox("Permanently delete all selected files?", vb::vbNo, "Vandreth");
  ASSERT_TRUE(vb::UserMouseDown(f.File1, vb::vbRightButton));
  EXPECT_TRUE(fs::exists(Path("Bob.txt"))) << "No deletes nothing";

  host.ExpectPopupMenu("Delete > Selected Player Files");
  host.ExpectMsgBox("Permanently delete all selected files?", vb::vbYes, "Vandreth");
  host.ExpectMsgBox("Some of the selected files are read-only files.", vb::vbOK, "Vandreth");
  ASSERT_TRUE(vb::UserMouseDown(f.File1, vb::vbRightButton));
  EXPECT_FALSE(fs::exists(Path("Bob.txt")));
  EXPECT_TRUE(fs::exists(Path("Ann.eml")));
  EXPECT_EQ(f.ManyFilesEntryText(), ManyFilesEntry);
}

// Delete with nothing selected asks nothing and keeps all three files. With Zed selected it asks
// the selected-files question and deletes only Zed.
TEST_F(PicksFileCommands, TheDeleteKeyAsksForTheSelectedFilesAndWithoutSelectionDoesNothing) {
  FrmFile& f = Open();
  ASSERT_TRUE(vb::UserKey(f.File1, vb::vbKeyDelete));
  EXPECT_EQ(f.File1.ListCount(), 3);

  ClickFile("Zed.txt");
  host.ExpectMsgBox("Permanently delete all selected files?", vb::vbYes, "Vandreth");
  ASSERT_TRUE(vb::UserKey(f.File1, vb::vbKeyDelete));
  EXPECT_FALSE(fs::exists(Path("Zed.txt")));
  EXPECT_TRUE(fs::exists(Path("Bob.txt")));
}

// When Bob.txt is the only file left, deleting it empties the list and clears the chosen entry.
// Get Picks is disabled and the focus moves to Close.
TEST_F(PicksFileCommands, DeletingTheLastFileLeavesNothingChosenAndTheFocusOnClose) {
  fs::remove(Path("Ann.eml"));
  fs::remove(Path("Zed.txt"));
  FrmFile& f = Open();
  ASSERT_EQ(f.File1.ListCount(), 1);
  ClickFile("Bob.txt");
  RightClickList("Bob.txt");
  EXPECT_EQ(f.File1.ListCount(), 0);
  EXPECT_EQ(Chosen(), "");
  EXPECT_FALSE(GetPicksEnabled());
  EXPECT_EQ(f.ActiveControl(), &f.CmdFile(CloseButton));
}

// The Change handler records TxtBreaker's text at the moment the command sets it, which must be
// SFP.
TEST_F(PicksFileCommands, SearchForPicksWritesItsCodeIntoTheMainWindowsCommandBox) {
  FrmFile& f = Open();
  std::string code;
  w.TxtBreaker.Change = [&] { code = w.TxtBreaker.Text(); };
  host.ExpectPopupMenu("Search for Picks");
  ASSERT_TRUE(vb::UserMouseDown(f.File1, vb::vbRightButton));
  EXPECT_EQ(code, "SFP");
}

}  // namespace
}  // namespace vd::test
