// The two sibling programs' items of Tools > Viewer: shown at start-up for the installed ones, started from the
// menu, a missing one named and its item hidden, and where the viewer file's copies go.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings/settings.h"
#include "output/viewer/viewer_programs.h"
#include "platform/forms/constants.h"
#include "tests/output/viewer/viewer_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

class ViewerProgramsTest : public ViewerTest {
protected:
  std::vector<bool> ItemsShown() {
    return {w.MnuViewer(ViewerSeparatorItem).Visible(), w.MnuViewer(ViewerProgramItem).Visible(),
            w.MnuViewer(PlayerSheetProgramItem).Visible()};
  }
};

TEST_F(ViewerProgramsTest, TheStartUpShowsTheItemsOfTheInstalledProgramsOnly) {
  enum Place { Nowhere, AtTheSetting, InTheProgramFolder };
  const struct {
    bool viewer;
    Place sheet;
    std::vector<bool> shown;  // separator, viewer, player sheet
  } cases[] = {{false, Nowhere, {false, false, false}},
               {true, Nowhere, {true, true, false}},
               {false, AtTheSetting, {true, false, true}},
               {false, InTheProgramFolder, {true, false, true}},
               {true, AtTheSetting, {true, true, true}}};
  for (const auto& c : cases) {
    fs::remove_all(folders.Home());
    fs::remove(ProgramFolderPlayerSheet());
    if (c.viewer) Install(DefaultViewerProgram());
    if (c.sheet == AtTheSetting) Install(DefaultPlayerSheetProgram());
    if (c.sheet == InTheProgramFolder) Install(ProgramFolderPlayerSheet());
    ShowViewerItems(w);
    EXPECT_EQ(ItemsShown(), c.shown) << c.viewer << " " << c.sheet;
  }
  // The real start-up does the same.
  StartOnWeekThree();
  EXPECT_EQ(ItemsShown(), (std::vector<bool>{true, true, true}));
}

// The player sheet program of the program folder comes first; a program that cannot be run loses its item silently.
TEST_F(ViewerProgramsTest, TheItemsStartTheirPrograms) {
  const fs::path viewer = folders.Root() / "Apps" / "Viewer.exe";
  Install(viewer);
  Install(DefaultPlayerSheetProgram());
  Install(ProgramFolderPlayerSheet());
  WriteSetting("ViewerProgram", viewer.string());
  StartOnWeekThree();
  ClickViewer(ViewerProgramItem);
  // Each program runs on its own: waiting for the first keeps the record in click order.
  ASSERT_EQ(Started(1), std::vector<std::string>{viewer.string()});
  ClickViewer(PlayerSheetProgramItem);
  EXPECT_EQ(Started(2), (std::vector<std::string>{viewer.string(), ProgramFolderPlayerSheet().string()}));
  fs::permissions(viewer, fs::perms::owner_read | fs::perms::owner_write);
  ClickViewer(ViewerProgramItem);
  host.Verify();
  EXPECT_EQ(ItemsShown(), (std::vector<bool>{true, false, true}));
}

// A program gone since the start-up: "File not found - " and the setting's path, then its item hidden, and the
// separator once both are.
TEST_F(ViewerProgramsTest, AMissingProgramIsNamedAndItsItemHidden) {
  Install(DefaultViewerProgram());
  Install(ProgramFolderPlayerSheet());
  StartOnWeekThree();
  fs::remove(DefaultViewerProgram());
  fs::remove(ProgramFolderPlayerSheet());
  const struct {
    int item;
    fs::path named;
    std::vector<bool> shown;
  } cases[] = {{ViewerProgramItem, DefaultViewerProgram(), {true, false, true}},
               {PlayerSheetProgramItem, DefaultPlayerSheetProgram(), {false, false, false}}};
  for (const auto& c : cases) {
    host.ExpectMsgBox("File not found - " + c.named.string(), vb::vbOK, "Vandreth");
    ClickViewer(c.item);
    host.Verify();
    EXPECT_EQ(host.MsgBoxPrompts().back(), "File not found - " + c.named.string());
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbExclamation);
    EXPECT_EQ(ItemsShown(), c.shown);
  }
  EXPECT_TRUE(Started(0).empty());
}

// Copies go only to the folders of the settings' paths: the program folder's player sheet gets none.
TEST_F(ViewerProgramsTest, AProgramFolderPlayerSheetIsStartedFromThereButGetsNoCopy) {
  Install(ProgramFolderPlayerSheet());
  StartOnWeekThree();
  ClickViewer(ViewerCreateItem);
  host.Verify();
  ASSERT_TRUE(fs::exists(ViewerFile()));
  EXPECT_FALSE(fs::exists(folders.Program() / "Week 3.vdw"));
  EXPECT_FALSE(fs::exists(DefaultViewerProgram().parent_path()));
  EXPECT_FALSE(fs::exists(DefaultPlayerSheetProgram().parent_path()));
  ClickViewer(PlayerSheetProgramItem);
  EXPECT_EQ(Started(1), (std::vector<std::string>{ProgramFolderPlayerSheet().string()}));
}

}  // namespace
}  // namespace vd::test
