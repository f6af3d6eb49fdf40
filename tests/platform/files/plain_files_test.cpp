// Plain files told from what is none (pipes, devices, sockets, folders), and a copy that never reads one.
#include <filesystem>

#include "platform/files/file_ops.h"
#include "platform/files/plain_files.h"
#include "tests/platform/files/files_fixture.h"
#include "tests/support/file_kinds.h"
#include "tests/support/step_watch.h"
#include "tests/support/unprivileged_run.h"

namespace vb {
namespace {

namespace fs = std::filesystem;

using test::FileKind;

class PlainFilesTest : public test::FilesTest {};

TEST_F(PlainFilesTest, APlainFileIsARegularOneALinkCountsOnlyThroughIt) {
  const std::string file = Make("Ann.txt", "Detroit 5");
  fs::create_symlink(file, dir / "Linked.txt");
  fs::create_symlink(dir / "gone.txt", dir / "Dangling.txt");
  EXPECT_TRUE(IsPlainFile(file));
  // A link that leads to a regular file counts as plain; a link that dangles does not.
  EXPECT_TRUE(IsPlainFile(dir / "Linked.txt"));
  EXPECT_FALSE(IsPlainFile(dir / "Dangling.txt"));
  EXPECT_FALSE(IsPlainFile(dir / "gone.txt"));
  EXPECT_EQ(PlainEntrySize(file), 9);
  // PlainEntrySize looks at the entry itself and does not follow links, so it gives nullopt for
  // the link even though IsPlainFile follows it.
  EXPECT_EQ(PlainEntrySize(dir / "Linked.txt"), std::nullopt) << "the entry itself is a link";
  EXPECT_EQ(PlainEntrySize(dir / "gone.txt"), std::nullopt);
}

class OfAKind : public PlainFilesTest, public ::testing::WithParamInterface<FileKind> {
protected:
  // Each parameter makes Ann.txt as one kind of file; MakeFileOfKind returns an empty string when
  // it succeeds.
  void SetUp() override { ASSERT_EQ(test::MakeFileOfKind(GetParam(), dir / "Ann.txt"), ""); }
  // Of the file kinds, only the sparse file and the unreadable one are treated as plain.
  bool Plain() const { return GetParam() == FileKind::SparseHundredMegabytes || GetParam() == FileKind::Unreadable; }
};

TEST_P(OfAKind, IsPlainOnlyWhenRegular) {
  // The checks run as an unprivileged user, and there an unreadable file must still count as
  // plain.
  test::RunAsUnprivilegedUser([&] {
    EXPECT_EQ(IsPlainFile(dir / "Ann.txt"), Plain());
    EXPECT_EQ(PlainEntrySize(dir / "Ann.txt").has_value(), Plain());
    if (GetParam() == FileKind::SparseHundredMegabytes) {
      // The sparse file reports its full hundred-megabyte length.
      EXPECT_EQ(PlainEntrySize(dir / "Ann.txt"), test::HundredMegabytes);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(FileKinds, OfAKind, ::testing::ValuesIn(test::AllFileKinds),
                         [](const auto& info) { return std::string(test::FileKindName(info.param)); });

class CopyOfAKind : public OfAKind {};

// A copy reads its source: one that is no plain file is refused at once and leaves no target behind.
TEST_P(CopyOfAKind, IsRefusedAtOnceWhenTheSourceIsNoPlainFile) {
  int error = 0;
  // The copy runs inside RunBounded, labelled with the kind, because a source of these kinds could
  // otherwise keep the copy reading or waiting.
  test::RunBounded(std::string("copying a ") + test::FileKindName(GetParam()),
                   [&] { error = ErrorOf([&] { FileCopy(dir / "Ann.txt", dir / "Copy.txt"); }); });
  // A folder as source gives 53; every other kind gives 75.
  EXPECT_EQ(error, GetParam() == FileKind::Folder ? 53 : 75);
  EXPECT_FALSE(fs::exists(dir / "Copy.txt"));
}

// Only the kinds that are not plain files are tried as a copy's source.
INSTANTIATE_TEST_SUITE_P(NoPlainFiles, CopyOfAKind,
                         ::testing::Values(FileKind::Fifo, FileKind::DevZero, FileKind::DevUrandom, FileKind::Folder,
                                           FileKind::Socket),
                         [](const auto& info) { return std::string(test::FileKindName(info.param)); });

}  // namespace
}  // namespace vb
