// What a machine can hand the picks import in place of a picks file (a pipe nobody writes to, links to the endless
// devices, a folder, a socket, a file it may not read, a sparse file of 100 MB), on every road that reads one: the
// answer comes within a second, memory stays bounded, and the grid is left as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <tuple>
#include <unistd.h>

#include "app/window/picks_chooser.h"
#include "grid/picks_menu.h"
#include "grid/week/week_grid_layout.h"
#include "picks/picks_import.h"
#include "platform/forms/constants.h"
#include "platform/forms/drop_data.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "tests/picks/batch_fixture.h"
#include "tests/picks/drive_search_fixture.h"
#include "tests/support/file_kinds.h"
#include "tests/support/step_watch.h"
#include "tests/support/unprivileged_run.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

using vb::test::FileKind;

// The ways a picks file is read: the player's pop-up, the picks files window's "&Get Picks" for one file, two files
// dropped on the grid (the batch), one file dropped on the grid, files dropped on the window's list (copied), and
// the drive search.
enum class Road { GetPicks, WindowGetPicks, Batch, Drop, ListDrop, Search };

const char* RoadName(Road road) {
  static const char* names[] = {"GetPicks", "WindowGetPicks", "Batch", "Drop", "ListDrop", "Search"};
  return names[static_cast<int>(road)];
}

void PrintTo(Road road, std::ostream* out) { *out << RoadName(road); }

const std::string OverSizeMessage = "File size: 104857600 Bytes.\nPlayer picks files cannot be over 3KB (3072 Bytes).";

bool PathThere(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

class PicksFileKinds : public BatchTest, public ::testing::WithParamInterface<std::tuple<FileKind, std::string, Road>> {
protected:
  void SetUp() override {
    BatchTest::SetUp();
    fs::remove(PicksPath("Ann.eml"));
    w.FlexGrid.SetTextMatrix(GameRowOf(1), ColumnOf("Ann"), "Chicago                 2");
    w.SetWeekDirty(0);
  }
  FileKind Kind() const { return std::get<0>(GetParam()); }
  std::string File() const { return "Ann" + std::get<1>(GetParam()); }
  Road Way() const { return std::get<2>(GetParam()); }
  fs::path Outside() const { return folders.Home() / "A" / File(); }

  // False when the kind cannot be made on this machine, `skip` telling why.
  bool Make(const fs::path& path) {
    fs::create_directories(path.parent_path());
    skip = vb::test::MakeFileOfKind(Kind(), path);
    return skip.empty();
  }

  // What the road tells of the file; "" when it tells nothing.
  std::string Message() const {
    if (Kind() == FileKind::Folder) return "";  // a folder is no file: no road takes it
    if (Kind() == FileKind::SparseHundredMegabytes)
      return Way() == Road::GetPicks || Way() == Road::WindowGetPicks || Way() == Road::Drop ? OverSizeMessage : "";
    const std::string error = Kind() == FileKind::Unreadable ? "70" : "75";
    switch (Way()) {
      case Road::GetPicks: return "Unable to load picks for ANN";
      case Road::WindowGetPicks: return "Vandreth has encountered an error with this player file.";
      case Road::Batch:
        return "Vandreth has encountered an error with this player file:  '" + PicksPath(File()) + "' (" + error +
               ")";
      case Road::Drop: return "Vandreth has encountered an error with this player file. (" + error + ")";
      case Road::ListDrop:
        // A file it may not read ends the copying without a word; what is no plain file is told.
        return Kind() == FileKind::Unreadable ? "" : "Vandreth has encountered an error with this player file. (75)";
      case Road::Search: return "";
    }
    return "";
  }

  // Everything up to the step that reads the file; false when the kind cannot be made.
  bool Prepare() {
    switch (Way()) {
      case Road::GetPicks:
        if (!Make(PicksPath(File()))) return false;
        host.ExpectPopupMenu("Get Picks      ");
        PointAt("Ann");
        return true;
      case Road::WindowGetPicks:
        // Listed as a plain file, then changed under the window's eyes before Get Picks reads it.
        WritePicksFile(File(), "Detroit 5");
        Open();
        ClickFile(File());
        EXPECT_TRUE(vb::UserChoose(Window().CmbPlayers, Entry("Ann")));
        return Make(PicksPath(File()));
      case Road::Batch:
      case Road::Drop: return Make(PicksPath(File()));
      case Road::ListDrop:
        if (!Make(Outside())) return false;
        Open();
        return true;
      case Road::Search: return Make(Outside());
    }
    return false;
  }

  void Read() {
    switch (Way()) {
      case Road::GetPicks: ShowPicksMenu(w, 0); break;
      case Road::WindowGetPicks: ASSERT_TRUE(vb::UserClick(Window().CmdFile(GetPicksButton))); break;
      case Road::Batch: DropOnGrid({File(), "Bob.txt"}); break;
      case Road::Drop: DropOnGrid({File()}); break;
      case Road::ListDrop: {
        vb::DropData data{{Outside().string()}, vb::vbDropEffectCopy | vb::vbDropEffectMove};
        Window().File1.UserDrop(data, vb::vbLeftButton, 0, 0, 0);
        break;
      }
      case Road::Search: SearchFromPlayersMenu(w, host, 2); break;
    }
  }

  // A plain file dropped on the list is copied whole, however large: 100 MB written and synced takes its time on a
  // busy disk, and only the copy's memory must stay bounded.
  vb::test::StepBounds Bounds() const {
    vb::test::StepBounds bounds;
    if (Way() == Road::ListDrop && Kind() == FileKind::SparseHundredMegabytes) bounds.Time = std::chrono::seconds(20);
    return bounds;
  }

  // The road taken and what it left, checked.
  void ReadAndCheck();

  std::string skip;
};

// The host is verified within the step: as root the step's boxes are shown in the child that runs the case.
TEST_P(PicksFileKinds, AnswerAtOnceAndLeaveTheGridAsItWas) {
  vb::test::RunAsUnprivilegedUser([this] {
    ReadAndCheck();
    host.Verify();
  });
}

void PicksFileKinds::ReadAndCheck() {
  if (!Prepare()) GTEST_SKIP() << skip;
  if (!Message().empty()) host.ExpectMsgBox(Message(), vb::vbOK, "Vandreth");
  vb::test::RunBounded(std::string(RoadName(Way())) + " of " + vb::test::FileKindName(Kind()) + " " + File(),
                       [this] { Read(); }, Bounds());
  EXPECT_EQ(Pick("Ann", 1), "Chicago 2");
  EXPECT_EQ(Pick("Ann", 2), "");
  EXPECT_EQ(Guess("Ann"), "");
  EXPECT_EQ(w.WeekDirty(), Way() == Road::Batch && Pick("Bob", 1) != "" ? 1 : 0);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  if (Way() == Road::Batch) {
    const bool bobRead = Kind() == FileKind::Folder || Kind() == FileKind::SparseHundredMegabytes;
    EXPECT_EQ(Pick("Bob", 1), bobRead ? "Detroit 5" : "") << "an error ends the batch at once";
  }
  if (Way() == Road::GetPicks && Kind() == FileKind::Folder) {
    EXPECT_TRUE(w.picks().WindowShown()) << "no file of his: the picks files window to choose one";
  }
  if (Way() == Road::ListDrop) {
    const bool copied = Kind() == FileKind::SparseHundredMegabytes;
    EXPECT_EQ(fs::exists(PicksPath(File())), copied) << "a plain file is copied whatever its size";
  }
  if (Way() == Road::Search) {
    EXPECT_TRUE(PathThere(Outside())) << "left where it is";
    EXPECT_FALSE(PathThere(PicksPath(File())));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PicksFileKinds,
    ::testing::Combine(::testing::ValuesIn(vb::test::AllFileKinds), ::testing::Values(".txt", ".eml"),
                       ::testing::Values(Road::GetPicks, Road::WindowGetPicks, Road::Batch, Road::Drop,
                                         Road::ListDrop, Road::Search)),
    [](const auto& info) {
      return std::string(RoadName(std::get<2>(info.param))) + "_" + vb::test::FileKindName(std::get<0>(info.param)) +
             "_" + std::get<1>(info.param).substr(1);
    });

class PicksFolderOfEveryKind : public BatchTest {
protected:
  void SetUp() override {
    BatchTest::SetUp();
    for (FileKind kind : vb::test::AllFileKinds)
      ASSERT_NO_THROW(vb::test::MakeFileOfKind(kind, PicksPath(std::string(vb::test::FileKindName(kind)) + ".txt")));
    fs::create_symlink(PicksPath("Bob.txt"), PicksPath("Linked.txt"));
  }
};

// A pipe, a device, a socket or a folder is no file to list; a link to a plain file is one.
TEST_F(PicksFolderOfEveryKind, TheWindowListsPlainFilesOnly) {
  vb::test::RunBounded("opening the picks files window", [this] { Open(); });
  std::set<std::string> listed;
  for (int i = 0; i < Window().File1.ListCount(); ++i) listed.insert(Window().File1.List(i));
  EXPECT_EQ(listed, (std::set<std::string>{"Ann.eml", "Bob.txt", "Linked.txt", "SparseHundredMegabytes.txt",
                                           "Unreadable.txt", "Zed.txt"}));
}

// Ann's file a pipe: the player-named files of the folder are read without it, and nothing is told.
TEST_F(PicksFolderOfEveryKind, PlayerNamedFilesPassOverWhatIsNoPlainFile) {
  ASSERT_EQ(vb::test::MakeFileOfKind(FileKind::Fifo, PicksPath("Ann.eml")), "");
  Open();
  vb::test::RunBounded("Get Picks for the player-named files", [this] { GetPicksFor(ManyFilesEntry); });
  EXPECT_EQ(Pick("Bob", 1), "Detroit 5");
  EXPECT_EQ(Pick("Ann", 1), "");
  EXPECT_EQ(Counter(), "1 Player File");
}

// The names of the files opened in the folders watched, as the kernel reports them.
class OpenedFiles {
public:
  explicit OpenedFiles(const std::vector<fs::path>& folders) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const fs::path& folder : folders) ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
  }
  ~OpenedFiles() { ::close(fd_); }
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

  bool Watching() const { return fd_ >= 0; }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    alignas(inotify_event) char buffer[65536];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && !(event->mask & IN_ISDIR)) names.insert(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

private:
  int fd_;
};

// The search tells a candidate by its name and its directory entry before it opens it: a stranger's pipe or huge
// mail, a player's pipe and a player's mail past its bound are never opened.
TEST_F(PicksFolderOfEveryKind, TheSearchOpensNoFileBeforeItsNameAndItsEntryQualify) {
  const fs::path root = folders.Home();
  const fs::path folder = root / "A";
  fs::create_directories(folder);
  for (const fs::path& at : {root, folder}) {
    ASSERT_EQ(vb::test::MakeFileOfKind(FileKind::Fifo, at / "Stranger.txt"), "");
    ASSERT_EQ(vb::test::MakeFileOfKind(FileKind::SparseHundredMegabytes, at / "Stranger.eml"), "");
    ASSERT_EQ(vb::test::MakeFileOfKind(FileKind::Fifo, at / "Bob.txt"), "");
    ASSERT_EQ(vb::test::MakeFileOfKind(FileKind::SparseHundredMegabytes, at / "Ann.eml"), "");
  }
  folders.Write("home/A/Cid.txt", "Detroit 5");
  const OpenedFiles opened({root, folder});
  ASSERT_TRUE(opened.Watching());
  vb::test::RunBounded("the drive search", [this] { SearchFromPlayersMenu(w, host, 2); });
  const std::set<std::string> names = opened.Names();
  EXPECT_TRUE(names.count("Cid.txt")) << "a plain player's file is opened to be read and moved";
  for (const char* name : {"Stranger.txt", "Stranger.eml", "Bob.txt", "Ann.eml"}) EXPECT_FALSE(names.count(name)) << name;
  EXPECT_TRUE(fs::exists(PicksPath("Cid.txt")));
}

}  // namespace
}  // namespace vd::test
