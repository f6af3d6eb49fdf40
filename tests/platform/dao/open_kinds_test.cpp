// What a machine can hand the database layer in place of a database file (a pipe nobody writes to, links to the
// endless devices, a folder, a socket): every open refuses it at once as a file that cannot be read, naming why, and
// leaves it as it was.
#include <filesystem>

#include "dao_test_support.h"
#include "platform/dao/file_lock.h"
#include "tests/support/file_kinds.h"
#include "tests/support/step_watch.h"

namespace vb::test {
namespace {

namespace fs = std::filesystem;

class OpenOfAKind : public DaoTest, public ::testing::WithParamInterface<FileKind> {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    const std::string skip = MakeFileOfKind(GetParam(), Path("Pool.vdr"));
    if (!skip.empty()) GTEST_SKIP() << skip;
  }
  const char* Reason() const { return GetParam() == FileKind::Folder ? "Is a folder" : "Is not a plain file"; }

  // The refusal of `open`, bounded in time and memory by the test itself.
  void ExpectRefused(const char* what, const std::function<void()>& open) {
    SCOPED_TRACE(what);
    bool refused = false;
    RunBounded(std::string(what) + " of " + FileKindName(GetParam()), [&] {
      try {
        open();
      } catch (const DaoError& e) {
        refused = true;
        EXPECT_EQ(e.Number, err::DamagedDatabase);
        EXPECT_EQ(e.Description, Reason());
        EXPECT_TRUE(e.Reading) << "told as a file that cannot be read";
      }
    });
    EXPECT_TRUE(refused);
  }
};

TEST_P(OpenOfAKind, IsRefusedAtOnceAsNoPlainFileAndLeftAsItWas) {
  const std::string path = Path("Pool.vdr");
  const fs::file_type before = fs::symlink_status(path).type();
  const std::string connect = ";pwd=" + SeasonPassword;
  ExpectRefused("an exclusive open", [&] { DBEngine::OpenDatabase(path, true, false, connect); });
  ExpectRefused("a shared open", [&] { DBEngine::OpenDatabase(path, false, false, connect); });
  ExpectRefused("a read-only open", [&] { DBEngine::OpenDatabase(path, false, true, connect); });
  ExpectRefused("a compaction", [&] { DBEngine::CompactDatabase(path, Path("Copy.vdr"), dbLangGeneral, 0, connect); });
  ExpectRefused("the question whether it is held", [&] { FileHeld(path); });
  EXPECT_EQ(fs::symlink_status(path).type(), before);
  EXPECT_FALSE(fs::exists(Path("Copy.vdr")));
}

INSTANTIATE_TEST_SUITE_P(FileKinds, OpenOfAKind,
                         ::testing::Values(FileKind::Fifo, FileKind::DevZero, FileKind::DevUrandom, FileKind::Folder,
                                           FileKind::Socket),
                         [](const auto& info) { return std::string(FileKindName(info.param)); });

}  // namespace
}  // namespace vb::test
