// Closing the program: the question about a changed week (or the silent save under "Auto"), the editors dropped by
// the close box and committed by File > Close, and the shut-down that leaves the season file compacted, every player
// not current, the last season and week stored and a backup copy that opens; failures of the closing save and of
// the compaction; the same closing asked from outside by a signal, served by the event loop once the user could
// reach the close box.
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/window/about_box.h"
#include "app/file_menu.h"
#include "app/settings/file_passwords.h"
#include "app/window/options_window.h"
#include "app/settings/settings.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/qt/quit_requests.h"
#include "platform/vb_error.h"
#include "store/season_layout.h"
#include "store/season_paths.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

using namespace vb::dao;

constexpr int AnnColumn = FirstPlayerColumn;

class ClosingTest : public SavedWeekTest {
protected:
  void SetUp() override {
    MakeSavedSeason();
    Start();
    ASSERT_TRUE(w.Visible());
  }
  // Ann's first pick changed as a commit changes it.
  void ChangeAnnsPick() {
    w.FlexGrid.SetTextMatrix(FirstGameRow, AnnColumn, "Lions             4");
    w.SetWeekDirty(1);
  }
  static Database OpenSeason() {
    return DBEngine::OpenDatabase(ProgramFile("Pool.vdr"), true, false, ";pwd=" + SeasonPassword());
  }
  static std::string Stored(const std::string& sql) {
    Database db = OpenSeason();
    Recordset r = db.OpenRecordset(sql);
    std::string value = r.Eof() ? "" : r.Fields(0).Value().ToText();
    r.Close();
    db.Close();
    return value;
  }
  static std::string AnnsFirstPick() { return Stored("SELECT Ann FROM Week1 WHERE Row = 3;"); }
  static std::string AnnsGuess() { return Stored("SELECT Ann FROM Week1 WHERE Row = 20;"); }
  // A guess typed into Ann's guess editor, which stays open.
  void TypeAnnsGuess(const std::string& guess) {
    w.FlexGrid.UserMouseDown(TieBreakerRow, AnnColumn, vb::vbLeftButton, 0);
    w.FlexGrid.UserMouseUp(TieBreakerRow, AnnColumn, vb::vbLeftButton, 0);
    ASSERT_TRUE(w.TxtBreaker.Visible());
    ASSERT_TRUE(vb::UserType(w.TxtBreaker, guess));
  }
};

class ClosingAnswerTest : public ClosingTest, public ::testing::WithParamInterface<int> {};

struct CloseCase {
  const char* what;
  bool autoSave;
  int answer;  // 0: no question
  bool ends;
  const char* stored;
};
constexpr CloseCase CloseCases[] = {{"Auto", true, 0, true, "Lions|4"},
                                    {"Yes", false, vb::vbYes, true, "Lions|4"},
                                    {"No", false, vb::vbNo, true, "Bears|4"},
                                    {"Cancel", false, vb::vbCancel, false, "Bears|4"}};

// Each answer on a program and season of its own.
TEST_P(ClosingAnswerTest, TheChangedWeekFollowsTheAnswer) {
  const CloseCase& c = CloseCases[GetParam()];
  SCOPED_TRACE(c.what);
  w.options().Box(OptionBox::Auto).SetValue(c.autoSave ? vb::vbChecked : vb::vbUnchecked);
  ChangeAnnsPick();
  if (c.answer) host.ExpectMsgBox("   Save Changes to Week 1 ?", c.answer, "Vandreth");
  vb::UserClose(w);
  host.Verify();
  EXPECT_EQ(w.ProgramEnded, c.ends);
  if (!c.ends) {
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.WeekDirty(), 1);
    EXPECT_EQ(w.FlexGrid.TextMatrix(FirstGameRow, AnnColumn), "Lions             4");
    w.SeasonDb->Close();
    w.SeasonDb.reset();
  }
  EXPECT_EQ(AnnsFirstPick(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingAnswerTest, ::testing::Range(0, 4));

TEST_F(ClosingTest, TheCloseBoxDropsAnOpenEditorsValue) {
  TypeAnnsGuess("50");
  vb::UserClose(w);
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_EQ(AnnsGuess(), "35");
}

TEST_F(ClosingTest, FileCloseCommitsTheOpenEditorFirst) {
  TypeAnnsGuess("50");
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbYes, "Vandreth");
  ASSERT_TRUE(vb::UserChoose(w.MnuFile(CloseItem)));
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_EQ(AnnsGuess(), "50");
}

TEST_F(ClosingTest, AfterExitNoPlayerIsCurrentAndTheBackupOpens) {
  vb::UserClose(w);
  ASSERT_TRUE(w.ProgramEnded);
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
  EXPECT_EQ(ReadSetting("Week"), WeekListText(1));
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM WeekTotals WHERE Current <> 'Off';"), "0");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM WeekTotals;"), "3");
  ASSERT_TRUE(std::filesystem::exists(BackupFile()));
  Database backup = DBEngine::OpenDatabase(BackupFile(), true, false, ";pwd=" + SeasonPassword());
  EXPECT_TRUE(backup.TableDefs().Contains("Week1"));
  backup.Close();
  // The week table's fixed fields lead again.
  Database season = OpenSeason();
  EXPECT_EQ(season.TableDefs()["Week1"].Fields()["Winner"].OrdinalPosition(), 3);
  season.Close();
}

// The closing save fails at its first record: the program stays open with the week's changes, the window usable.
TEST_F(ClosingTest, AFailedSaveKeepsTheProgramOpen) {
  ChangeAnnsPick();
  w.store().RecordWritten = [](int) { throw vb::VbError(3022, "injected"); };
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbYes, "Vandreth");
  host.ExpectMsgBox("(3022)", vb::vbOK, "Vandreth");
  vb::UserClose(w);
  host.Verify();
  EXPECT_FALSE(w.ProgramEnded);
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(w.FlexGrid.TextMatrix(FirstGameRow, AnnColumn), "Lions             4");
  w.store().RecordWritten = nullptr;
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbYes, "Vandreth");
  vb::UserClose(w);  // this time the save goes through
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_EQ(AnnsFirstPick(), "Lions|4");
}

// A folder where the backup goes: the compaction fails, the program still ends after saying so, and the season file
// keeps the season.
TEST_F(ClosingTest, AFailedCompactionIsToldAndTheSeasonFileStaysWhole) {
  std::filesystem::create_directories(BackupFile());
  std::filesystem::create_directories(std::filesystem::path(BackupFile()) / "inside");
  host.ExpectMsgBox("compacting the season into its backup copy failed", vb::vbOK, "Vandreth");
  vb::UserClose(w);
  host.Verify();
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_EQ(AnnsFirstPick(), "Bears|4");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM WeekTotals WHERE Current = 'On';"), "0");
}

// The program as main() runs it, taking the requests from outside from its start.
class ShutDownRequestTest : public ClosingTest {
protected:
  static constexpr int Soon = 5000;  // ms

  void SetUp() override {
    ClosingTest::SetUp();
    std::filesystem::remove(BackupFile());
    auto asked = w.QueryUnload;
    w.QueryUnload = [this, asked](int& Cancel, int UnloadMode) {
      unloadModes.push_back(UnloadMode);
      asked(Cancel, UnloadMode);
    };
  }
  bool EndsSoon() { return QTest::qWaitFor([this] { return w.ProgramEnded; }, Soon); }
  bool AskedSoon(std::size_t questions) {
    return QTest::qWaitFor([&] { return host.MsgBoxPrompts().size() == questions; }, Soon);
  }
  // Time for a request that would be served to be served.
  static void LetTheLoopRun() { QTest::qWait(500); }
  // SIGTERM while `open` has put something in front of the main window: the closing starts once `close` took it away.
  void ExpectTheRequestWaitsWhile(const std::function<void()>& open, const std::function<void()>& close) {
    open();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    LetTheLoopRun();
    EXPECT_TRUE(unloadModes.empty());
    EXPECT_FALSE(w.ProgramEnded);
    close();
    ASSERT_TRUE(EndsSoon());
    EXPECT_EQ(unloadModes, std::vector<int>{vb::vbAppWindows});
  }

  vb::qt::QuitRequests requests{w};
  std::vector<int> unloadModes;
};

class ShutDownSignalTest : public ShutDownRequestTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShutDownSignalTest, AChangedWeekIsAskedAboutSavedAndTheSeasonClosed) {
  ChangeAnnsPick();
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbYes, "Vandreth");
  ASSERT_EQ(std::raise(GetParam()), 0);
  EXPECT_TRUE(host.MsgBoxPrompts().empty()) << "the signal handler only wakes the event loop";
  EXPECT_TRUE(w.Visible());
  ASSERT_TRUE(EndsSoon());
  host.Verify();
  EXPECT_EQ(unloadModes, std::vector<int>{vb::vbAppWindows}) << "closed as for the system's shut-down";
  EXPECT_EQ(AnnsFirstPick(), "Lions|4");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM WeekTotals WHERE Current <> 'Off';"), "0");
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
  EXPECT_TRUE(std::filesystem::exists(BackupFile()));
}

INSTANTIATE_TEST_SUITE_P(Signals, ShutDownSignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(ShutDownRequestTest, CancelKeepsTheProgramAndTheNextRequestAsksAgain) {
  ChangeAnnsPick();
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbCancel, "Vandreth");
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_TRUE(AskedSoon(1));
  LetTheLoopRun();
  EXPECT_FALSE(w.ProgramEnded);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.WeekDirty(), 1);
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbNo, "Vandreth");
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_TRUE(EndsSoon());
  EXPECT_EQ(AnnsFirstPick(), "Bears|4");
}

// Signals that come while the closing asks belong to the request being answered: one question, not one each.
TEST_F(ShutDownRequestTest, SignalsDuringTheClosingAreTheSameRequest) {
  ChangeAnnsPick();
  host.WhenMsgBoxAnswered = [](const std::string&) {
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    vb::test::RunEvents();
  };
  host.ExpectMsgBox("   Save Changes to Week 1 ?", vb::vbCancel, "Vandreth");
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_TRUE(AskedSoon(1));
  host.WhenMsgBoxAnswered = nullptr;
  LetTheLoopRun();
  EXPECT_EQ(host.MsgBoxPrompts().size(), 1u);
  EXPECT_FALSE(w.ProgramEnded);
}

// While something stands in front of the main window its close box cannot be reached: the request waits for it.
TEST_F(ShutDownRequestTest, ARequestWaitsForTheAboutBoxThatDisablesTheWindow) {
  ExpectTheRequestWaitsWhile([this] { ASSERT_TRUE(vb::UserChoose(w.MnuAbout(2))); },
                             [this] { ASSERT_TRUE(vb::UserClick(w.AboutBox->CmdAbout)); });
  EXPECT_TRUE(std::filesystem::exists(BackupFile()));
}

TEST_F(ShutDownRequestTest, ARequestWaitsForAMessageBox) {
  QMessageBox box(QMessageBox::Information, "Vandreth", "Busy", QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  ExpectTheRequestWaitsWhile([&] { box.show(); }, [&] { box.done(QMessageBox::Ok); });
}

TEST_F(ShutDownRequestTest, ARequestWaitsForAnOpenPopUpMenu) {
  QMenu menu;
  menu.addAction("Item");
  ExpectTheRequestWaitsWhile([&] { menu.popup(QPoint(10, 10)); }, [&] { menu.close(); });
}

}  // namespace
}  // namespace vd::test
