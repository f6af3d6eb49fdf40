// The desktop's default application for a document, from stand-in MIME globs, mimeapps lists and desktop entries
// in temporary XDG folders: the type found, the entry chosen, its Exec line turned into argv, and a document slot
// that runs until that program ends.
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/shell/desktop_entry.h"
#include "platform/shell/document_slot.h"
#include "tests/platform/shell/shell_fixture.h"

namespace vb {
namespace {

// Points the four XDG variables at folders under dir so that type, list and entry lookups read
// only what the tests write, and puts back the old values afterwards.
class DesktopEntryTest : public test::ShellTest {
protected:
  void SetUp() override {
    Keep("XDG_DATA_HOME", dir / "data");
    Keep("XDG_DATA_DIRS", dir / "system");
    Keep("XDG_CONFIG_HOME", dir / "config");
    Keep("XDG_CONFIG_DIRS", dir / "config-dirs");
    ::unsetenv("VANDRETH_OPENER");
    // Each globs2 line is weight:type:pattern; the second pattern matches only names beginning
    // "Week" and ending ".txt".
    Write("data/mime/globs2", "50:application/x-pool-report:*.wri\n60:text/x-pool-games:Week*.txt\n");
  }
  void TearDown() override {
    // Restores each saved variable, unsetting those that were unset before Keep changed them.
    for (const auto& [name, value] : saved_) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
  }
  // Records the old value, nullopt when unset, before overwriting, so that TearDown can undo the
  // change.
  void Keep(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  std::string Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = dir / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path.string();
  }
  // Writes the entry into the user's data folder. Its extra action section has an Exec of its own,
  // which must never be taken for the main one.
  std::string Entry(const std::string& id, const std::string& exec, const std::string& types = "") {
    return Write("data/applications/" + id, "[Desktop Entry]\nType=Application\nName=Pool Viewer\nIcon=viewer\n"
                                            "Exec=" + exec + "\n" + (types.empty() ? "" : "MimeType=" + types + "\n") +
                                                "\n[Desktop Action Other]\nExec=wrong %f\n");
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// ".WRI" matches "*.wri" ignoring case; a name no pattern matches has an empty type.
TEST_F(DesktopEntryTest, TheTypeComesFromTheGlobsIgnoringCase) {
  EXPECT_EQ(MimeTypeOfFile("/x/Week 3 Totals.WRI"), "application/x-pool-report");
  EXPECT_EQ(MimeTypeOfFile("/x/Week3.txt"), "text/x-pool-games");
  EXPECT_EQ(MimeTypeOfFile("/x/notes.none"), "");
}

// With no list, the entry naming the type in MimeType is chosen. Once the list exists, its Default
// Applications line wins over Added Associations, and its missing "gone.desktop" is skipped for
// the next listed entry; a type nothing names gives an empty result.
TEST_F(DesktopEntryTest, TheDefaultIsTheFirstListedEntryThatExistsElseOneNamingTheType) {
  const std::string named = Entry("pool-named.desktop", "named %f", "text/plain;application/x-pool-report;");
  EXPECT_EQ(DefaultDesktopEntry("application/x-pool-report"), named);
  const std::string listed = Entry("pool-viewer.desktop", "viewer %f");
  Write("config/mimeapps.list", "[Added Associations]\napplication/x-pool-report=pool-named.desktop;\n"
                                "[Default Applications]\napplication/x-pool-report=gone.desktop;pool-viewer.desktop;\n");
  EXPECT_EQ(DefaultDesktopEntry("application/x-pool-report"), listed);
  EXPECT_EQ(DefaultDesktopEntry("image/png"), "");
}

// The file name holds spaces, $(...) and quotes that must survive as one argument. %i gives
// "--icon" and the Icon value, %c the Name and %% one '%'; when the line has no file code, the
// file is appended at the end. Quoted text is unescaped twice: "\\\\c" in the entry becomes "\c".
// "\s" separates like a space, and %d is dropped.
TEST_F(DesktopEntryTest, TheExecLineBecomesArgvWithItsFieldCodesFilled) {
  const std::string file = "/season/Reports/Week 1 $(x) \"q\".wri";
  const struct {
    const char* exec;
    std::vector<std::string> argv;
  } cases[] = {
      {"viewer %f", {"viewer", file}},
      {"viewer --open=%u", {"viewer", "--open=" + file}},
      {"\"/opt/My Viewer/bin\" %U --x", {"/opt/My Viewer/bin", file, "--x"}},
      {"viewer %i --title %c 100%%", {"viewer", "--icon", "viewer", "--title", "Pool Viewer", "100%", file}},
      {"viewer \"a \\\"b\\\" \\\\\\\\c\"", {"viewer", "a \"b\" \\c", file}},
      {"viewer\\s--flag %d %F", {"viewer", "--flag", file}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exec);
    EXPECT_EQ(DesktopEntryCommand(Entry("pool-viewer.desktop", c.exec), file), c.argv);
  }
}

// An entry to be run in a terminal, or one without Exec, gives an empty argv.
TEST_F(DesktopEntryTest, AnEntryForATerminalOrWithoutExecGivesNoCommand) {
  EXPECT_TRUE(DesktopEntryCommand(Write("data/applications/term.desktop", "[Desktop Entry]\nExec=vi %F\nTerminal=true\n"),
                                  "/x/a.wri")
                  .empty());
  EXPECT_TRUE(DesktopEntryCommand(Write("data/applications/none.desktop", "[Desktop Entry]\nName=None\n"), "/x/a.wri")
                  .empty());
}

// The stand-in viewer runs until it is told to close; the slot follows it, not an opener that hands it on. It writes
// what it shows aside first, so that the file is never seen half written.
TEST_F(DesktopEntryTest, ASlotRunsWhileTheDefaultApplicationRuns) {
  const std::string viewer =
      Script("viewer.sh", "d=\"$(dirname \"$0\")\"; printf '%s' \"$1\" > \"$d/shown.part\"; "
                          "mv \"$d/shown.part\" \"$d/shown\"; while [ ! -e \"$d/close\" ]; do sleep 0.01; done");
  Entry("pool-viewer.desktop", viewer + " %f", "application/x-pool-report;");
  const std::string report = Write("Week 1.wri", "report");
  DocumentSlot slot;
  // The slot starts the chosen entry's program itself, so it follows the viewer, which runs until
  // the close file exists.
  slot.Open(report);
  ASSERT_TRUE(Eventually([&] { return Exists("shown"); }));
  // The viewer received the report's path as its one file argument.
  EXPECT_EQ(Read("shown"), report);
  EXPECT_TRUE(slot.ProgramRuns());
  Write("close", "");
  EXPECT_TRUE(Eventually([&] { return !slot.ProgramRuns(); }));
}

}  // namespace
}  // namespace vb
