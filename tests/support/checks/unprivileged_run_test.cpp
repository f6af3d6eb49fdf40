// The runner of the cases that must meet an unreadable file: as root it hands them to a child that is `nobody`, and
// whatever goes wrong in that child must fail the case here, or CI, which runs as root, passes cases that never ran.
#include "tests/support/unprivileged_run.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace vb::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* MarkVariable = "VANDRETH_RUNNER_MARK";
constexpr std::chrono::seconds ChildBound{5};

struct ChildCase {
  const char* name;
  // What the step does in the child.
  std::function<void()> inChild;
  // What the parent's failure must say; empty where the case must pass.
  const char* told;
};

void PrintTo(const ChildCase& c, std::ostream* out) { *out << c.name; }

void LeaveAMark() {
  std::ofstream(std::getenv(MarkVariable)) << ::geteuid();
}

const ChildCase ChildCases[] = {
    {"Fails", [] { ADD_FAILURE() << "the step's own check failed"; }, "the step's own check failed"},
    {"FailsFatally", [] { FAIL() << "the step stopped at its check"; }, "the step stopped at its check"},
    {"Crashes", [] { std::abort(); }, "died of signal"},
    {"EndsBeforeItsCase", [] { std::_Exit(0); }, "never ended"},
    {"Hangs", [] { for (;;) ::pause(); }, "did not end within"},
    {"Passes", [] { LeaveAMark(); }, ""},
};

class UnprivilegedRunTest : public testing::TestWithParam<ChildCase> {
protected:
  void SetUp() override {
    if (IsUnprivilegedChild()) return;
    char name[] = "/tmp/vandreth-runner-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
    ::chmod(name, 0777);  // the child's user leaves its mark here
    ::setenv(MarkVariable, (folder_ / "mark").c_str(), 1);
  }
  void TearDown() override {
    if (folder_.empty()) return;
    ::unsetenv(MarkVariable);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_;
};

TEST_P(UnprivilegedRunTest, WhatTheChildMeetsIsTheCasesResult) {
  const ChildCase& c = GetParam();
  const auto step = [&c] {
    if (IsUnprivilegedChild()) c.inChild();
    else LeaveAMark();  // run in place: the runner has nothing else to do
  };
  if (IsUnprivilegedChild()) {
    RunAsUnprivilegedUser(step, ChildBound);  // its results go to the parent
    return;
  }
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter held(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                   &results);
    RunAsUnprivilegedUser(step, ChildBound);
  }
  std::string said;
  for (int i = 0; i < results.size(); ++i) {
    if (results.GetTestPartResult(i).failed()) said += std::string(results.GetTestPartResult(i).message()) + "\n";
  }
  if (::geteuid() != 0 || !*c.told) {
    EXPECT_EQ(said, "");
    struct stat mark{};
    ASSERT_EQ(::stat((folder_ / "mark").c_str(), &mark), 0) << "the step never ran";
    EXPECT_EQ(mark.st_uid, ::geteuid() == 0 ? UnprivilegedId : ::geteuid());
    return;
  }
  EXPECT_NE(said.find(c.told), std::string::npos) << "the parent said:\n" << said;
}

INSTANTIATE_TEST_SUITE_P(Children, UnprivilegedRunTest, testing::ValuesIn(ChildCases),
                         [](const testing::TestParamInfo<ChildCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vb::test
