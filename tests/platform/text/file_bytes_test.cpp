// The shared reader of outside files: only a regular file is read, at once, and never past the bound it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/text/file_bytes.h"
#include "platform/text/text_file.h"
#include "tests/support/file_kinds.h"
#include "tests/support/folder_test.h"
#include "tests/support/step_watch.h"
#include "tests/support/unprivileged_run.h"

namespace vb {
namespace {

using test::FileKind;

constexpr std::size_t PicksBound = 12295;

class FileBytesTest : public test::FolderTest {
protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  }
};

// What each reader makes of a path that is no plain file: the error it raises, at once and without growing.
class ReadersOfAKind : public FileBytesTest, public ::testing::WithParamInterface<FileKind> {
protected:
  void SetUp() override { ASSERT_EQ(test::MakeFileOfKind(GetParam(), dir / "Ann.txt"), ""); }
  int Expected() const { return GetParam() == FileKind::Unreadable ? 70 : 75; }
  // The reader's error, the read bounded in time and memory by the test itself.
  int ErrorReading(const char* reader, const std::function<void()>& read) {
    int error = 0;
    test::RunBounded(std::string(reader) + " of " + test::FileKindName(GetParam()),
                     [&] { error = ErrorOf(read); });
    return error;
  }
};

TEST_P(ReadersOfAKind, RaiseTheFileErrorAtOnce) {
  const std::string path = dir / "Ann.txt";
  test::RunAsUnprivilegedUser([&] {
    EXPECT_EQ(ErrorReading("ReadBinaryFile", [&] { ReadBinaryFile(path); }), Expected());
    EXPECT_EQ(ErrorReading("ReadBinaryFile with a limit", [&] { ReadBinaryFile(path, 4096); }), Expected());
    EXPECT_EQ(ErrorReading("ReadFileWithin", [&] { ReadFileWithin(path, PicksBound); }), Expected());
    EXPECT_EQ(ErrorReading("ReadTextFile", [&] { ReadTextFile(path); }), Expected());
    EXPECT_EQ(ErrorReading("ReadTextFileByLine", [&] { ReadTextFileByLine(path); }), Expected());
    EXPECT_EQ(ErrorReading("OpenFileToRead", [&] { ::close(OpenFileToRead(path)); }), Expected());
  });
}

// The refusal says why, as a denied read says "Permission denied"; an unreadable file is a plain one.
class NotPlainFiles : public ReadersOfAKind {};

TEST_P(NotPlainFiles, NameWhyTheFileIsNoPlainFile) {
  std::string description;
  test::RunBounded("OpenFileToRead", [&] {
    try {
      ::close(OpenFileToRead(dir / "Ann.txt"));
    } catch (const NotPlainFileError& e) {
      description = e.Description;
    }
  });
  EXPECT_EQ(description, GetParam() == FileKind::Folder ? "Is a folder" : "Is not a plain file");
}

INSTANTIATE_TEST_SUITE_P(FileKinds, ReadersOfAKind,
                         ::testing::Values(FileKind::Fifo, FileKind::DevZero, FileKind::DevUrandom, FileKind::Folder,
                                           FileKind::Socket, FileKind::Unreadable),
                         [](const auto& info) { return std::string(test::FileKindName(info.param)); });
INSTANTIATE_TEST_SUITE_P(FileKinds, NotPlainFiles,
                         ::testing::Values(FileKind::Fifo, FileKind::DevZero, FileKind::DevUrandom, FileKind::Folder,
                                           FileKind::Socket),
                         [](const auto& info) { return std::string(test::FileKindName(info.param)); });

TEST_F(FileBytesTest, ABoundedReadOfAHugeFileTakesOnlyItsSize) {
  ASSERT_EQ(test::MakeFileOfKind(FileKind::SparseHundredMegabytes, dir / "Ann.txt"), "");
  BoundedFile read;
  test::RunBounded("ReadFileWithin of a sparse file", [&] { read = ReadFileWithin(dir / "Ann.txt", PicksBound); },
                   {.Growth = std::size_t{1} << 20});
  EXPECT_TRUE(read.Beyond);
  EXPECT_EQ(read.Size, test::HundredMegabytes);
  EXPECT_EQ(read.Bytes, "");
  EXPECT_EQ(ReadBinaryFile(dir / "Ann.txt", 11), "Detroit 5\r\n") << "its start is there to be read";
}

TEST_F(FileBytesTest, AFileUpToItsBoundIsReadWholeAndOneByteMoreIsBeyond) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, PicksBound - 1, PicksBound}) {
    SCOPED_TRACE(size);
    const BoundedFile read = ReadFileWithin(Write("Ann.txt", std::string(size, 'x')), PicksBound);
    EXPECT_FALSE(read.Beyond);
    EXPECT_EQ(read.Bytes, std::string(size, 'x'));
    EXPECT_EQ(read.Size, static_cast<std::int64_t>(size));
  }
  const BoundedFile over = ReadFileWithin(Write("Ann.txt", std::string(PicksBound + 1, 'x')), PicksBound);
  EXPECT_TRUE(over.Beyond);
  EXPECT_EQ(over.Bytes, "");
  EXPECT_EQ(over.Size, static_cast<std::int64_t>(PicksBound + 1));
}

// A system file tells a size of 0 and gives its text all the same: the bound holds by what is read.
TEST_F(FileBytesTest, AFileThatGivesMoreThanItsSizeIsReadNoFurtherThanTheBound) {
  const std::string path = "/proc/self/status";
  ASSERT_EQ(std::filesystem::file_size(path), 0u);
  const BoundedFile cut = ReadFileWithin(path, 16);
  EXPECT_TRUE(cut.Beyond);
  EXPECT_EQ(cut.Bytes, "");
  EXPECT_EQ(cut.Size, 17) << "what reading took: one byte beyond the bound";
  const BoundedFile whole = ReadFileWithin(path, 1 << 20);
  EXPECT_FALSE(whole.Beyond);
  EXPECT_TRUE(whole.Bytes.starts_with("Name:")) << whole.Bytes.substr(0, 40);
}

// A link to a plain file is read as the file it names.
TEST_F(FileBytesTest, ALinkToAPlainFileIsRead) {
  const std::string target = Write("Ann.txt", "Detroit 5");
  std::filesystem::create_symlink(target, dir / "Ann.eml");
  EXPECT_EQ(ReadFileWithin(dir / "Ann.eml", PicksBound).Bytes, "Detroit 5");
  EXPECT_EQ(ReadBinaryFile(dir / "Ann.eml"), "Detroit 5");
}

}  // namespace
}  // namespace vb
