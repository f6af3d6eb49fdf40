// Every make of the files layer through its work name: whatever was left there is taken away without waiting on it
// or following it, and the whole file takes its name.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/attributes.h"
#include "platform/files/file_ops.h"
#include "platform/files/work_file.h"
#include "tests/platform/files/files_fixture.h"
#include "tests/support/error_of.h"
#include "tests/support/work_leftovers.h"

namespace vb {
namespace {

namespace fs = std::filesystem;

// One way the files layer makes a file: the target's name, the call that makes it from the test's
// folder and the target path, and the bytes the target must hold afterwards.
struct FilesMake {
  const char* name;
  const char* target;  // the file made, in the test's folder
  std::function<void(const std::string& folder, const std::string& target)> make;
  std::string made;  // what the target holds after
};

void PrintTo(const FilesMake& m, std::ostream* out) { *out << m.name; }

std::string BytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Uses lstat, so a link counts as something being there even when it dangles.
bool NothingAt(const fs::path& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) != 0;
}

// Each way the files layer makes a file. Both copy cases first write "source.bin" into the folder,
// beside the target.
const FilesMake Makes[] = {
    {"WriteFileThrough", "Week 1.wri", [](const std::string&, const std::string& t) { WriteFileThrough(t, "report"); },
     "report"},
    {"WriteFileOver", "Week1.txt", [](const std::string&, const std::string& t) { WriteFileOver(t, "games"); },
     "games"},
    {"FileCopy", "copy.bin",
     [](const std::string& f, const std::string& t) {
       std::ofstream(f + "/source.bin", std::ios::binary) << "copied";
       FileCopy(f + "/source.bin", t);
     },
     "copied"},
    {"CopyOver", "Vdrkeep.bck",
     [](const std::string& f, const std::string& t) {
       std::ofstream(f + "/source.bin", std::ios::binary) << "backup";
       CopyOver(f + "/source.bin", t);
     },
     "backup"},
    // A library that makes the file by its path, as the database engine does from the empty file.
    {"ByALibrary", "Season.vdr",
     [](const std::string&, const std::string& t) {
       // The WorkFile gives the library a name to make its file at. OpenNewFile makes that name,
       // the bytes are written by path, and PutInPlace then gives them the target's name.
       WorkFile work(t);
       const int fd = OpenNewFile(work.Name());
       ::close(fd);
       std::ofstream(work.Name(), std::ios::binary) << "season";
       work.PutInPlace();
     },
     "season"},
};

class WorkFileLeftover : public test::FilesTest,
                         public ::testing::WithParamInterface<std::tuple<FilesMake, test::Leftover>> {};

TEST_P(WorkFileLeftover, IsTakenAwayAtOnceAndTheFileMadeWhole) {
  const auto& [make, leftover] = GetParam();
  const std::string target = dir / make.target;
  const fs::path work = WorkNameFor(target);
  const fs::path outside = dir / "outside.txt";
  // A leftover of the chosen kind is placed at the work name before the make runs; for a link
  // leftover, outside.txt is the file it leads to.
  test::PutLeftover(leftover, work, outside);
  // EndsInTime fails if the make waits on whatever was left at the work name.
  EXPECT_TRUE(test::EndsInTime(work, [&] { make.make(dir.path().string(), target); })) << "the make waited";
  EXPECT_EQ(BytesOf(target), make.made);
  // symlink_status does not follow links, so the target must be a regular file in its own right,
  // not a link left in its place.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  EXPECT_TRUE(NothingAt(work));
  // The file the leftover link led to keeps its bytes, so the make did not write through the link.
  if (leftover == test::Leftover::LinkToAFile) {
    EXPECT_EQ(BytesOf(outside), test::OutsideBytes);
  }
}

// Every way of making a file is run against every kind of leftover.
INSTANTIATE_TEST_SUITE_P(EveryMake, WorkFileLeftover,
                         ::testing::Combine(::testing::ValuesIn(Makes), ::testing::ValuesIn(test::AllLeftovers)));

class WorkFileTest : public test::FilesTest {};

// The attribute store is made through a work name of its own.
TEST_F(WorkFileTest, AttributeStoreMadeOverAnyLeftover) {
  // Each pass places a leftover at the store's own work name. The last SetAttr returns the file to
  // its default bits, which takes the store away before the next pass.
  for (const test::Leftover leftover : test::AllLeftovers) {
    SCOPED_TRACE(test::LeftoverName(leftover));
    const std::string file = Make("Week 2.wri");
    const fs::path work = WorkNameFor(dir / ".vandreth-attributes");
    test::PutLeftover(leftover, work, dir / "outside.txt");
    EXPECT_TRUE(test::EndsInTime(work, [&] { SetAttr(file, vbHidden | vbArchive); }));
    EXPECT_EQ(GetAttr(file), vbHidden | vbArchive);
    EXPECT_TRUE(NothingAt(work));
    SetAttr(file, vbArchive);
  }
}

TEST_F(WorkFileTest, OpenNewFileMakesTheFileOrRefusesWhatIsThere) {
  for (const test::Leftover leftover : test::AllLeftovers) {
    SCOPED_TRACE(test::LeftoverName(leftover));
    const fs::path path = dir / "new.bin";
    test::PutLeftover(leftover, path, dir / "outside.txt");
    int error = 0;
    // OpenNewFile makes only a file that is not there yet: every leftover gives 58, whatever its
    // kind, and none makes the call wait.
    EXPECT_TRUE(test::EndsInTime(path, [&] { error = test::ErrorOf([&] { ::close(OpenNewFile(path.string())); }); }));
    EXPECT_EQ(error, 58);
    if (leftover == test::Leftover::DanglingLink) {
      // The target named by the dangling leftover must still not exist, so the open did not make a
      // file through the link.
      EXPECT_TRUE(NothingAt(dir / "nothing here")) << "followed the link";
    }
  }
}

TEST_F(WorkFileTest, AMakeThatFailsLeavesNoWorkFile) {
  const std::string target = Make("Week 3.wri", "old");
  {
    // The WorkFile is destroyed without PutInPlace, as happens when a make stops halfway. The
    // half-written work file must go, and the old target keeps its bytes.
    WorkFile work(target);
    work.Write("half");
  }
  EXPECT_TRUE(NothingAt(WorkNameFor(target)));
  EXPECT_EQ(BytesOf(target), "old");
}

}  // namespace
}  // namespace vb
