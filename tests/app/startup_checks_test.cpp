// What the splash window refuses before the start-up: a 640 x 480 screen, a program folder at the root, a second
// instance; and a forms library that cannot be loaded, with its offered setup package.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/settings/settings.h"
#include "app/startup_checks.h"
#include "platform/files/files.h"
#include "platform/forms/services.h"
#include "platform/shell/child_processes.h"
#include "platform/shell/single_instance.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

// Shared checks for a start-up that is refused before the main window loads. The end flag is set.
// Neither window shows. No season database is open. The program folder holds no .vdr file, hidden
// ones included.
void ExpectEndedBeforeTheMainWindowLoaded(const FrmVandreth& w, const FrmStart& splash) {
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_FALSE(w.Loaded());
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(splash.Visible());
  EXPECT_EQ(w.SeasonDb, nullptr);
  EXPECT_TRUE(vb::ListFiles(vb::ProgramFolder(), "*.vdr", vb::vbHidden).empty()) << "no season was made";
}

// --- The screen.

struct ScreenCase {
  int width, height;
  bool refused;
};

TEST_F(StartUpTest, OnlyAScreenOfExactly640By480IsRefused) {
  // Only the exact 640 x 480 pair is refused. 720 x 480 shares the height and 640 x 400 shares the
  // width, and both pass, so each dimension must match on its own.
  const ScreenCase cases[] = {{640, 480, true}, {800, 600, false}, {1024, 768, false}, {720, 480, false},
                              {640, 400, false}};
  for (const ScreenCase& c : cases) {
    // Labels any failure inside the loop with the size being tried, for example "720 x 480".
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    host.WidthPixels = c.width;
    host.HeightPixels = c.height;
    // The text is built from the host's pixel size as "width x height", for example "1024 x 768".
    EXPECT_EQ(ScreenSizeText(), std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(ScreenRefused(), c.refused);
  }
}

TEST_F(StartUpTest, ASmallScreenEndsTheProgramWithItsMessage) {
  host.WidthPixels = 640;
  host.HeightPixels = 480;
  host.ExpectMsgBox("Vandreth can only be run at 800 x 600 resolution or higher.", vb::vbOK, "Vandreth");
  Start();
  ExpectEndedBeforeTheMainWindowLoaded(w, splash);
  // Masking with 0x70 keeps only the icon part of the message box flags, so this checks the icon
  // and ignores the buttons.
  EXPECT_EQ(host.MsgBoxFlags().back() & 0x70, vb::vbInformation);
}

// --- The program folder.

TEST_F(StartUpTest, OnlyTheRootIsRefusedAsTheProgramFolder) {
  // Only "/" itself is refused: a folder one level down or deeper passes.
  EXPECT_TRUE(ProgramFolderRefused("/"));
  EXPECT_FALSE(ProgramFolderRefused("/Vandreth"));
  EXPECT_FALSE(ProgramFolderRefused("/opt/Vandreth"));
}

TEST_F(StartUpTest, AProgramAtTheRootEndsTheProgramWithItsMessage) {
  setenv("VANDRETH_PROGRAM_DIR", "/", 1);  // the fixture's folders put the old value back
  host.ExpectMsgBox("This program must be in a folder to run.", vb::vbOK, "Vandreth");
  Start();
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_FALSE(w.Loaded());
  // This refusal carries the exclamation icon, where the small screen's message carries the
  // information icon.
  EXPECT_EQ(host.MsgBoxFlags().back() & 0x70, vb::vbExclamation);
}

// --- A failure while the main window loads.

TEST_F(StartUpTest, AnErrorWhileLoadingNamesTheProgramFolderForMissingFiles) {
  // A season file exists, so the start-up gets past choosing a season and reaches the main
  // window's loading, where the failure is planted.
  MakeSeasonFile("Pool.vdr");
  host.MeasureFailure = vb::VbError(48, "Error in loading DLL");
  host.FailingText = "  Tms: ";  // the week score template, measured in the window's set-up
  // The expected prompt stops at "Contact ", so whatever follows it is not pinned by this test.
  host.ExpectMsgBox("Error in loading DLL (48)\n\nMissing files must be placed in the program folder '" +
                        folders.Program().string() + "'.\nContact ",
                    vb::vbOK, "Vandreth");
  Start();
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(host.MsgBoxFlags().back() & 0x70, vb::vbExclamation);
}

// --- A second instance.

// Another process holding the program folder's instance lock, as a running program does.
class OtherInstance {
public:
  // Starts a child that holds an exclusive flock on the program folder's lock file, then polls
  // every 10 ms for up to 500 tries (5 s) until the lock is seen as held.
  OtherInstance() {
    const std::string lock = vb::InstanceLockPath(vb::ProgramFolder());
    // The child holds the lock for 60 s unless the destructor ends it sooner.
    pid_ = vb::StartProgram({"flock", "--exclusive", lock, "sleep", "60"});
    // Until the other process has the lock, this one could still take it.
    for (int i = 0; i < 500 && !Held(lock); ++i) usleep(10000);
  }
  // Sends SIGTERM and waits until the child is gone, so its lock is released before the next test
  // starts.
  ~OtherInstance() {
    ::kill(pid_, SIGTERM);
    while (vb::StillRuns(pid_)) usleep(10000);
  }

private:
  // True only when another process holds the lock. A failed open (no lock file yet) counts as not
  // held. A successful non-blocking lock means nobody else had it, so it is released again at
  // once.
  static bool Held(const std::string& lock) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!held) ::flock(fd, LOCK_UN);
    ::close(fd);
    return held;
  }
  vb::ProcessId pid_;
};

// Refused earlier than the screen check: the splash itself never loads.
TEST_F(StartUpTest, ASecondInstanceIsRefusedAndEndsOnlyItself) {
  OtherInstance running;
  host.ExpectMsgBox("Only one instance of Vandreth can be opened at time.\n"
                    "If the program was recently closed, wait a few moments and try again.",
                    vb::vbOK, "Vandreth");
  Start();
  ExpectEndedBeforeTheMainWindowLoaded(w, splash);
  EXPECT_FALSE(splash.Loaded());
}

TEST_F(StartUpTest, TheFirstInstanceHoldsTheLockWhileItRuns) {
  // Asking twice from the same instance still passes, so the lock this instance takes on the first
  // call does not count against it on the second.
  EXPECT_FALSE(AnotherInstanceRuns());
  EXPECT_FALSE(AnotherInstanceRuns()) << "asking again in the running instance still passes";
}

// --- The forms library.

class FormsLibraryTest : public StartUpTest {
protected:
  // The variable is set for the whole life of each test in this fixture and removed afterwards.
  // Each test therefore starts with the forms library failing to load, and later tests are not
  // affected.
  FormsLibraryTest() { setenv("VANDRETH_NO_FORMS2", "1", 1); }
  ~FormsLibraryTest() override { unsetenv("VANDRETH_NO_FORMS2"); }
};

TEST_F(FormsLibraryTest, NoToThePatchSendsTheUserToTheWebPage) {
  WriteSetting("WebAddress", "www.pool.example");
  // Both messages begin with the load error and its number. Answering No to the first leads to the
  // second, which names the WebAddress setting's value.
  host.ExpectMsgBox("Out of memory (7)\n\nVandreth uses a file called Fm20.dll.", vb::vbNo, "Vandreth");
  host.ExpectMsgBox("Out of memory (7)\n\nVisit www.pool.example for more information on this file.", vb::vbOK,
                    "Vandreth");
  Start();
  ExpectEndedBeforeTheMainWindowLoaded(w, splash);
  // The icon is checked on the first message, the question, not on the last one.
  EXPECT_EQ(host.MsgBoxFlags()[0] & 0x70, vb::vbQuestion);
}

TEST_F(FormsLibraryTest, YesStartsTheCarriedPackageAndEnds) {
  // The package is a script that leaves "<its path>.ran" beside itself, so the test can see that
  // it ran. chmod makes it executable.
  const std::string package = folders.Write("carried/FM2PASTE.EXE", "#!/bin/sh\ntouch \"$0.ran\"\n").string();
  ::chmod(package.c_str(), 0755);
  // Points the resource folder at the carried folder, so the start-up finds FM2PASTE.EXE there.
  setenv("VANDRETH_RESOURCE_DIR", (folders.Root() / "carried").c_str(), 1);
  host.ExpectMsgBox("Do you want to install the patch file now?", vb::vbYes, "Vandreth");
  host.ExpectMsgBox("Restart Vandreth after installing the patch file.", vb::vbOK, "Vandreth");
  Start();
  ExpectEndedBeforeTheMainWindowLoaded(w, splash);
  EXPECT_TRUE(splash.OLEfm20.Process() > 0);
  // Waits up to 5 s (500 x 10 ms) for the started package to finish before looking for its mark.
  for (int i = 0; i < 500 && splash.OLEfm20.ProgramRuns(); ++i) usleep(10000);
  EXPECT_TRUE(vb::FileExists(package + ".ran"));
}

TEST_F(FormsLibraryTest, YesWithoutTheCarriedPackageSaysSo) {
  host.ExpectMsgBox("Do you want to install the patch file now?", vb::vbYes, "Vandreth");
  host.ExpectMsgBox("Restart Vandreth after installing the patch file.", vb::vbOK, "Vandreth");
  // The failure to start the package (53) is told after the restart message, not in place of it.
  host.ExpectMsgBox("The setup package 'FM2PASTE.EXE' could not be started. (53)", vb::vbOK, "Vandreth");
  Start();
  ExpectEndedBeforeTheMainWindowLoaded(w, splash);
}

}  // namespace
}  // namespace vd::test
