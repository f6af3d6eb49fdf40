// Documents opened in the desktop's program for their type, on a desktop of the test's own: its folders, its MIME
// globs, its programs (scripts that record their id and arguments), its mimeapps lists, the desktop's own list
// among them, and its session bus. GLib reads the XDG folders once per process, so this binary sets them before
// anything starts and never changes them; no list, entry or bus of the real user's is reached.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <future>
#include <glib.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/shell/document_slot.h"
#include "tests/platform/shell/shell_fixture.h"
#include "tests/support/temp_folder.h"

namespace vb {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Written once, before main: the environment GLib will see first.
class TestDesktop {
public:
  TestDesktop() {
    Set("HOME", Path("home"));
    Set("XDG_CONFIG_HOME", Path("config"));
    Set("XDG_DATA_HOME", Path("data"));
    Set("XDG_CONFIG_DIRS", Path("etc-xdg"));
    Set("XDG_DATA_DIRS", Path("share"));
    Set("XDG_CURRENT_DESKTOP", "PoolDesk");
    Set("PATH", Path("bin") + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"));
    StartSessionBus();
    ::unsetenv("VANDRETH_OPENER");
    fs::create_directories(Path("home"));
    fs::create_directories(Path("opened"));
    // The shared MIME database's own globs for these names.
    Write("share/mime/globs2", "50:application/x-mswrite:*.wri\n50:text/plain:*.txt\n50:application/rtf:*.rtf\n"
                               "50:image/png:*.png\n50:text/csv:*.csv\n50:application/pdf:*.pdf\n");
    // A program records its id, the entry that started it and its arguments, and stays while "hold" exists.
    const std::string program = Write("program.sh",
                                      "#!/bin/sh\nd=\"$(dirname \"$0\")\"\nprintf '%s\\n' \"$@\" > \"$d/opened/$$.part\"\n"
                                      "mv \"$d/opened/$$.part\" \"$d/opened/$$\"\n"
                                      "while [ -e \"$d/hold\" ]; do sleep 0.01; done\n");
    fs::permissions(program, fs::perms::owner_all);
    // The desktop's opener, for a document no program of the desktop takes.
    fs::permissions(Write("bin/xdg-open", "#!/bin/sh\nexec \"" + program + "\" xdg-open \"$@\"\n"), fs::perms::owner_all);
    Entry("data/applications/text-viewer.desktop", "Text Viewer", "text-viewer --title %c %f", "text/plain;");
    Entry("share/applications/other-viewer.desktop", "Other Viewer", "other-viewer %f", "text/plain;application/rtf;");
    Entry("share/applications/rtf-viewer.desktop", "Rtf Viewer", "rtf-viewer %u", "");
    Entry("share/applications/picture-viewer.desktop", "Picture Viewer", "picture-viewer %F", "image/png;");
    Entry("share/applications/sheet-viewer.desktop", "Sheet Viewer", "sheet-viewer %f", "text/csv;");
    // A program that asks to be started over D-Bus; no service on the bus answers for it.
    Entry("share/applications/org.example.PrintViewer.desktop", "Print Viewer", "print-viewer %U", "",
          "DBusActivatable=true\n");
    Write("share/applications/no-exec.desktop", "[Desktop Entry]\nType=Application\nName=No Exec\nMimeType=image/png;\n");
    // The index of the entries' types, as the desktop's tools keep it beside them.
    Write("share/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=other-viewer.desktop;\n"
                                               "application/rtf=other-viewer.desktop;\nimage/png=no-exec.desktop;"
                                               "picture-viewer.desktop;\ntext/csv=sheet-viewer.desktop;\n");
    // The plain list names one program for plain text; the desktop's own list, which comes first, another.
    Write("config/mimeapps.list", "[Default Applications]\ntext/plain=other-viewer.desktop;\n"
                                  "application/rtf=gone.desktop;rtf-viewer.desktop;\nimage/png=no-exec.desktop;\n"
                                  "application/pdf=org.example.PrintViewer.desktop;\n");
    Write("config/pooldesk-mimeapps.list", "[Default Applications]\ntext/plain=text-viewer.desktop;\n");
  }

  ~TestDesktop() {
    if (bus_) EndChild(bus_);
  }
  TestDesktop(const TestDesktop&) = delete;
  TestDesktop& operator=(const TestDesktop&) = delete;

  bool HasSessionBus() const { return bus_ != 0; }
  std::string Path(const std::string& relative) const { return root_ / relative; }
  std::string Write(const std::string& relative, const std::string& text) const {
    fs::create_directories(fs::path(Path(relative)).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << text;
    return Path(relative);
  }

private:
  static void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
  void Entry(const std::string& relative, const std::string& name, const std::string& exec, const std::string& types,
             const std::string& more = "") {
    Write(relative, "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + Path("program.sh") + " " + exec +
                        "\n" + (types.empty() ? "" : "MimeType=" + types + "\n") + more);
  }
  // A session bus of the test's own where dbus-daemon is installed, else an address where none answers.
  void StartSessionBus() {
    const std::string socket = Path("bus");
    Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket);
    if (FindOnPath("dbus-daemon").empty()) return;
    bus_ = StartProgram({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket});
    if (!test::Eventually([&] { return fs::exists(socket); })) {
      EndChild(bus_);
      bus_ = 0;
    }
  }

  test::TempFolder root_;
  ProcessId bus_ = 0;
};

const TestDesktop desktop;

class DefaultApplicationTest : public testing::Test {
protected:
  void TearDown() override { fs::remove(desktop.Path("hold")); }

  // A document in a folder of the test's own; the name may hold anything a file name can.
  std::string Document(const std::string& name, const std::string& content = "Week 1 Totals\r\n") {
    return desktop.Write("documents/" + name, content);
  }
  // The arguments of the program that id is, once it has recorded them; empty if it never does.
  static std::vector<std::string> ArgumentsOf(ProcessId id) {
    const std::string file = desktop.Path("opened/" + std::to_string(id));
    if (!test::Eventually([&] { return fs::exists(file); })) return {};
    std::ifstream in(file);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);) arguments.push_back(line);
    return arguments;
  }
  static std::vector<std::string> Opened(const std::string& program, const std::string& document) {
    return {program, document};
  }
  // The started program's id, or nothing when the opening has not answered within the bound (it is left to itself,
  // so that the test fails rather than hangs).
  static std::optional<ProcessId> OpenWithin(const std::string& document, std::chrono::seconds bound) {
    auto started = std::make_shared<std::promise<ProcessId>>();
    std::future<ProcessId> answer = started->get_future();
    std::thread([started, document] {
      try {
        started->set_value(OpenDocument(document));
      } catch (...) {
        started->set_exception(std::current_exception());
      }
    }).detach();
    if (answer.wait_for(bound) != std::future_status::ready) return std::nullopt;
    return answer.get();
  }
};

TEST_F(DefaultApplicationTest, TheDesktopIsTheTestsOwn) {
  EXPECT_EQ(g_get_user_config_dir(), desktop.Path("config"));
  EXPECT_EQ(g_get_user_data_dir(), desktop.Path("data"));
  EXPECT_EQ(g_get_system_data_dirs()[0], desktop.Path("share"));
  EXPECT_EQ(g_get_system_data_dirs()[1], nullptr);
  EXPECT_EQ(g_get_system_config_dirs()[0], desktop.Path("etc-xdg"));
}

// The desktop's own list comes before the plain one; the id given is the program's, not an opener's that hands on.
TEST_F(DefaultApplicationTest, PlainTextOpensInTheProgramTheDesktopsOwnListNames) {
  const std::string games = Document("Week1.txt");
  const ProcessId id = OpenDocument(games);
  EXPECT_EQ(ArgumentsOf(id), (std::vector<std::string>{"text-viewer", "--title", "Text Viewer", games}));
}

// The shared database calls ".wri" an MS Write document; these are plain text, and no program takes that type here.
TEST_F(DefaultApplicationTest, AReportOfATypeWithoutAProgramOpensAsThePlainTextItIs) {
  for (const char* name : {"Year To Date.wri", "Week 3 Totals.WRI"}) {
    SCOPED_TRACE(name);
    const std::string report = Document(name);
    EXPECT_EQ(ArgumentsOf(OpenDocument(report)), (std::vector<std::string>{"text-viewer", "--title", "Text Viewer", report}));
  }
}

// The first bytes are read only from a regular file, and no more than the start: a FIFO without a writer, a folder,
// a device and a huge file are taken by their names alone, at once.
TEST_F(DefaultApplicationTest, WhatIsNoPlainFileIsTakenByItsNameAloneAtOnce) {
  fs::create_directories(desktop.Path("documents"));
  const std::string fifo = desktop.Path("documents/Waiting.wri");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string folder = desktop.Path("documents/Reports.wri");
  fs::create_directories(folder);
  const std::string device = desktop.Path("documents/Zero.wri");
  fs::create_symlink("/dev/zero", device);
  const std::string huge = Document("Huge.wri", "");
  fs::resize_file(huge, std::uintmax_t{8} << 30);
  for (const std::string& document : {fifo, folder, device, huge}) {
    SCOPED_TRACE(document);
    const std::optional<ProcessId> id = OpenWithin(document, 5s);
    ASSERT_TRUE(id.has_value()) << "answered within 5 s";
    EXPECT_EQ(ArgumentsOf(*id), Opened("xdg-open", document));
  }
}

TEST_F(DefaultApplicationTest, ADocumentThatIsNotTextAndHasNoProgramGoesToTheDesktopsOpener) {
  const std::string written = Document("Letter.wri", std::string("\x31\xbe\0\0\0\xab\0\0\0\0\0\0", 12));
  EXPECT_EQ(ArgumentsOf(OpenDocument(written)), Opened("xdg-open", written));
}

// A listed entry that is not there is passed over, and so is one that cannot start; without a list, a program that
// takes the type.
TEST_F(DefaultApplicationTest, TheFirstListedProgramElseOneThatTakesTheType) {
  const struct {
    const char* name;
    const char* program;
  } cases[] = {
      {"Notes.rtf", "rtf-viewer"},
      {"Grid.png", "picture-viewer"},
      {"Week 1.csv", "sheet-viewer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string document = Document(c.name, "{\\rtf1 Week 1}");
    EXPECT_EQ(ArgumentsOf(OpenDocument(document)), Opened(c.program, document));
  }
}

// Started over the bus it would be no process of ours, and here nothing on the bus would start it.
TEST_F(DefaultApplicationTest, AProgramThatAsksForDBusIsStartedAsOurChild) {
  if (!desktop.HasSessionBus()) GTEST_SKIP() << "dbus-daemon is not installed";
  const std::string sheet = Document("Pick Sheet.pdf", "%PDF-1.4\n");
  EXPECT_EQ(ArgumentsOf(OpenDocument(sheet)), Opened("print-viewer", sheet));
}

TEST_F(DefaultApplicationTest, TheNameReachesTheProgramAsOneArgumentUntouched) {
  const std::string report = Document("Week 1 Totals; rm -rf $(HOME) `x` \"q\" 'a' %f.txt");
  EXPECT_EQ(ArgumentsOf(OpenDocument(report)), (std::vector<std::string>{"text-viewer", "--title", "Text Viewer", report}));
}

TEST_F(DefaultApplicationTest, ASlotRunsWhileTheProgramItStartedRuns) {
  desktop.Write("hold", "");
  DocumentSlot slot;
  slot.Open(Document("Player Stats.wri"));
  ASSERT_FALSE(ArgumentsOf(slot.Process()).empty());
  EXPECT_TRUE(slot.ProgramRuns());
  fs::remove(desktop.Path("hold"));
  EXPECT_TRUE(test::Eventually([&] { return !slot.ProgramRuns(); }));
}

// Nothing asks about the programs meanwhile: each is reaped as it ends.
TEST_F(DefaultApplicationTest, ProgramsThatEndLeaveNoZombieBehind) {
  std::vector<ProcessId> started;
  for (int i = 1; i <= 5; ++i) started.push_back(OpenDocument(Document("Week " + std::to_string(i) + ".wri")));
  for (ProcessId id : started) EXPECT_FALSE(ArgumentsOf(id).empty());
  EXPECT_TRUE(test::Eventually([&] { return std::all_of(started.begin(), started.end(), test::Gone); }));
  EXPECT_EQ(test::ZombieChildren(), std::vector<int>{});
}

}  // namespace
}  // namespace vb
