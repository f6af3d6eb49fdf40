// Files put in place for good: the new file synced before it takes the name, the folder synced after, seen through
// the files layer's test seam, and what a failing step leaves.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files/attributes.h"
#include "platform/files/durable_replace.h"
#include "platform/files/file_ops.h"
#include "tests/platform/files/files_fixture.h"
#include "tests/support/disk_steps.h"

namespace vb {
namespace {

using files::DiskStep;

class DurableReplaceTest : public test::FilesTest {
protected:
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Folder() const { return dir.path().string(); }
};

TEST_F(DurableReplaceTest, TheNewFileIsSyncedBeforeItTakesTheNameAndTheFolderAfter) {
  const std::string old = Make("Week 1.wri", "old report");
  const std::string written = Make("Week 1.wri.new", "new report");
  SetAttr(written, vbHidden | vbArchive);
  test::DiskSteps steps;
  PutInPlace(written, old);
  // The file's three steps; then its attributes follow it into their store, which is put in place the same way.
  ASSERT_EQ(steps.All().size(), 6u);
  const std::string store = Folder() + "/.vandreth-attributes";
  EXPECT_EQ(steps.RenamesOnto(store), 1);
  EXPECT_TRUE(steps.EveryRenameOntoIsSynced(store));
  EXPECT_EQ(steps.All()[0].kind, DiskStep::SyncFile);
  EXPECT_EQ(steps.All()[0].path, written);
  EXPECT_EQ(steps.All()[1].kind, DiskStep::Rename);
  EXPECT_EQ(steps.All()[1].path, written);
  EXPECT_EQ(steps.All()[1].renamedTo, old);
  EXPECT_EQ(steps.All()[2].kind, DiskStep::SyncFolder);
  EXPECT_EQ(steps.All()[2].path, Folder());
  EXPECT_EQ(Read(old), "new report");
  EXPECT_FALSE(std::filesystem::exists(written));
  EXPECT_EQ(GetAttr(old), vbHidden | vbArchive) << "its attributes go with it";
}

// The copy is written aside and takes the destination's name, as a file put in place does.
TEST_F(DurableReplaceTest, ACopyIsOnTheDiskBeforeItTakesTheDestinationsName) {
  const std::string source = Make("Schedule.crd", "card");
  const std::string target = Make("Copy.crd", "older card");
  test::DiskSteps steps;
  FileCopy(source, target);
  EXPECT_EQ(steps.RenamesOnto(target), 1);
  EXPECT_TRUE(steps.EveryRenameOntoIsSynced(target));
  EXPECT_EQ(Read(target), "card");
}

struct FailingStep {
  const char* name;
  DiskStep step;
  int err;
  int number;          // the error raised
  bool renamed;        // the new file took the name before the failure
  friend void PrintTo(const FailingStep& c, std::ostream* os) { *os << c.name; }
};

class FailingSteps : public DurableReplaceTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(FailingSteps, RaiseTheSystemsErrorAndOnlyAFailureAfterTheRenameLeavesTheNewFile) {
  const FailingStep& c = GetParam();
  const std::string old = Make("Week 1.xlsx", "old workbook");
  const std::string written = Make("Week 1.xlsx.part", "new workbook");
  test::DiskSteps steps;
  steps.FailWhen([&c](const test::DiskSteps::Step& s) { return s.kind == c.step ? c.err : 0; });
  EXPECT_EQ(ErrorOf([&] { PutInPlace(written, old); }), c.number);
  EXPECT_EQ(Read(old), c.renamed ? "new workbook" : "old workbook");
  EXPECT_EQ(std::filesystem::exists(written), !c.renamed);
}

INSTANTIATE_TEST_SUITE_P(
    PutInPlace, FailingSteps,
    ::testing::Values(FailingStep{"FullDiskAtTheSync", DiskStep::SyncFile, ENOSPC, 61, false},
                      FailingStep{"FailingDiskAtTheSync", DiskStep::SyncFile, EIO, 75, false},
                      FailingStep{"RenameRefused", DiskStep::Rename, EACCES, 70, false},
                      FailingStep{"FailingDiskAtTheFolder", DiskStep::SyncFolder, EIO, 75, true}),
    [](const ::testing::TestParamInfo<FailingStep>& info) { return std::string(info.param.name); });

// Some file systems cannot sync a folder; their files still go in place.
TEST_F(DurableReplaceTest, AFolderThatCannotBeSyncedIsNoFailure) {
  const std::string old = Make("a.txt", "old");
  const std::string written = Make("a.txt.new", "new");
  test::DiskSteps steps;
  steps.FailWhen([](const test::DiskSteps::Step& s) { return s.kind == DiskStep::SyncFolder ? EINVAL : 0; });
  PutInPlace(written, old);
  EXPECT_EQ(Read(old), "new");
}

}  // namespace
}  // namespace vb
