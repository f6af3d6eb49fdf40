// The season commands as the organiser works the real season dialog: the name typed into the name box key by key
// and OK clicked, on the started program over real season files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/window/season_dialog.h"
#include "app/settings/settings.h"
#include "app/toolbar.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/file_kinds.h"
#include "tests/support/real_input.h"
#include "tests/support/step_watch.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

class SeasonDialogFaceTest : public SavedWeekTest {
protected:
  void SetUp() override {
    MakeSeasonFile("Other.vdr", 1, 1);
    StartOnSavedWeek();
  }
  FrmNew& Dialog() { return w.SeasonDialog(); }
  // The dialog opened (by the toolbar's button, or by the File menu's item where the toolbar has none), the name
  // typed over the one it shows, OK clicked.
  void Choose(int command, const QString& typed) {
    if (command == OpenSeasonCommand) vb::test::ClickWidget(w.CmdTool(OpenSeasonButton));
    else ASSERT_TRUE(vb::UserChoose(w.MnuFile(command)));
    ASSERT_TRUE(Dialog().Visible());
    vb::test::TypeKeys(Dialog().TxtFile, typed);
    ASSERT_EQ(Dialog().TxtFile.Text(), typed.toStdString());
    vb::test::ClickWidget(Dialog().CmdNew(0));
  }
  // The dialog closed on Other, shown from its own file, which Last names.
  void ExpectOtherShown() {
    EXPECT_FALSE(Dialog().Visible());
    ASSERT_NE(w.SeasonDb, nullptr);
    EXPECT_EQ(fs::path(w.SeasonDb->Name()).filename(), "Other.vdr");
    EXPECT_EQ(w.ShownSeason(), "Other");
    EXPECT_EQ(ReadSetting("Last"), "Other.vdr");
  }
};

TEST_F(SeasonDialogFaceTest, OpenOfANameTypedInOtherCaseOpensTheListedSeasonsFile) {
  Choose(OpenSeasonCommand, "other");
  ExpectOtherShown();
  EXPECT_FALSE(fs::exists(folders.Program() / "other"));
  EXPECT_EQ(host.MsgBoxFlags().size(), 0u) << "no error with the file";
}

// Yes to the replace question replaces Other's own file with the shown season's copy; none is made beside it.
TEST_F(SeasonDialogFaceTest, SaveAsOfANameTypedInOtherCaseReplacesTheListedSeasonsFile) {
  host.ExpectMsgBox("The season  OTHER already exists.\nDo you want to replace it?", vb::vbYes, "Vandreth");
  Choose(SaveSeasonAsCommand, "other");
  ExpectOtherShown();
  ASSERT_NE(w.SeasonDb, nullptr);
  vb::dao::Recordset players = w.SeasonDb->OpenRecordset("SELECT Player FROM WeekTotals ORDER BY Player;");
  EXPECT_EQ(players.Fields(0).Value().ToText(), "Ann") << "Other.vdr holds the copy of Pool";
  for (const char* stray : {"other.vdr", "other"}) EXPECT_FALSE(fs::exists(folders.Program() / stray)) << stray;
}

// Beside a twin in capitals the listed name, typed in any case, opens the lower-case file.
class TwinSeasonFaceTest : public SeasonDialogFaceTest {
protected:
  void SetUp() override {
    MakeSeasonFile("Other.vdr", 1, 1);
    MakeSeasonFile("Twin.vdr", 2, 1);
    fs::rename(folders.Program() / "Twin.vdr", folders.Program() / "Other.VDR");
    StartOnSavedWeek();
  }
};

TEST_F(TwinSeasonFaceTest, ANameTypedInCapitalsOpensTheLowerCaseFile) {
  Choose(OpenSeasonCommand, "OTHER");
  ExpectOtherShown();
  EXPECT_EQ(host.MsgBoxFlags().size(), 0u) << "no error with the file";
  EXPECT_TRUE(fs::exists(folders.Program() / "Other.VDR")) << "the twin is left as it is";
}

// A season file carried over from another medium, its extension in capitals: the name the list shows opens and
// replaces that very file.
class CarriedSeasonFaceTest : public SeasonDialogFaceTest {
protected:
  void SetUp() override {
    MakeSeasonFile("Away.vdr", 1, 2);
    fs::rename(folders.Program() / "Away.vdr", folders.Program() / "Away.VDR");
    StartOnSavedWeek();
  }
  void ExpectAwayShownFromItsFile() {
    EXPECT_FALSE(Dialog().Visible());
    ASSERT_NE(w.SeasonDb, nullptr);
    EXPECT_EQ(fs::path(w.SeasonDb->Name()).filename(), "Away.VDR");
    EXPECT_EQ(w.ShownSeason(), "Away");
    EXPECT_EQ(ReadSetting("Last"), "Away.VDR");
    EXPECT_FALSE(fs::exists(folders.Program() / "Away.vdr")) << "no file made beside it";
  }
};

TEST_F(CarriedSeasonFaceTest, OpenOfItsListedNameOpensThatFile) {
  Choose(OpenSeasonCommand, "Away");
  ExpectAwayShownFromItsFile();
  EXPECT_TRUE(host.MsgBoxPrompts().empty()) << "no error with the file";
}

TEST_F(CarriedSeasonFaceTest, SaveAsOverItReplacesThatFile) {
  host.ExpectMsgBox("The season  AWAY already exists.\nDo you want to replace it?", vb::vbYes, "Vandreth");
  Choose(SaveSeasonAsCommand, "Away");
  ExpectAwayShownFromItsFile();
  ASSERT_NE(w.SeasonDb, nullptr);
  vb::dao::Recordset players = w.SeasonDb->OpenRecordset("SELECT Player FROM WeekTotals ORDER BY Player;");
  EXPECT_EQ(players.Fields(0).Value().ToText(), "Ann") << "Away.VDR holds the copy of Pool";
}

// Pipes, devices, sockets and folders named like season files in the program folder.
class SeasonFilesOfEveryKind : public SeasonDialogFaceTest {
protected:
  void SetUp() override {
    MakeSeasonFile("Other.vdr", 1, 1);
    for (vb::test::FileKind kind : {vb::test::FileKind::Fifo, vb::test::FileKind::DevZero,
                                    vb::test::FileKind::DevUrandom, vb::test::FileKind::Folder,
                                    vb::test::FileKind::Socket})
      ASSERT_EQ(vb::test::MakeFileOfKind(kind, folders.Program() / (vb::test::FileKindName(kind) + std::string(".vdr"))),
                "");
    StartOnSavedWeek();
  }
  // A season command compacts the season left and opens another: a second or more on a busy machine, where a
  // blocked open never returns.
  static vb::test::StepBounds CommandBounds() {
    vb::test::StepBounds bounds;
    bounds.Time = std::chrono::seconds(10);
    return bounds;
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> entries;
    for (int i = 0; i < Dialog().List1.ListCount(); ++i) entries.push_back(Dialog().List1.List(i));
    return entries;
  }
};

TEST_F(SeasonFilesOfEveryKind, TheOpenSeasonListOffersPlainFilesOnly) {
  vb::test::RunBounded("the Open Season dialog", [this] { vb::test::ClickWidget(w.CmdTool(OpenSeasonButton)); },
                       CommandBounds());
  ASSERT_TRUE(Dialog().Visible());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"", " Other", " Pool"}));
}

// Other listed as a plain file, then a pipe in its place before OK: refused at once as a damaged file, the season
// left shown again, the pipe left as it is.
TEST_F(SeasonFilesOfEveryKind, ASeasonThatBecameAPipeAfterItWasListedIsRefusedAtOnce) {
  vb::test::ClickWidget(w.CmdTool(OpenSeasonButton));
  ASSERT_EQ(Listed(), (std::vector<std::string>{"", " Other", " Pool"}));
  ASSERT_EQ(vb::test::MakeFileOfKind(vb::test::FileKind::Fifo, folders.Program() / "Other.vdr"), "");
  host.ExpectMsgBox("OTHER\nVandreth has detected an error with this file!  (3049)", vb::vbOK, "Vandreth");
  vb::test::RunBounded("Open Season of a pipe", [this] {
    vb::test::TypeKeys(Dialog().TxtFile, "Other");
    vb::test::ClickWidget(Dialog().CmdNew(0));
  }, CommandBounds());
  host.Verify();
  EXPECT_FALSE(Dialog().Visible());
  ASSERT_NE(w.SeasonDb, nullptr);
  EXPECT_EQ(fs::path(w.SeasonDb->Name()).filename(), "Pool.vdr");
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
  EXPECT_EQ(fs::symlink_status(folders.Program() / "Other.vdr").type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace vd::test
