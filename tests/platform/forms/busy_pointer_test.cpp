// The hourglass around a job: shown only when asked, and the default pointer back however the job ends.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/forms/busy_pointer.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"

namespace vb {
namespace {

class BusyPointerTest : public ::testing::Test {
protected:
  void SetUp() override { Screen.SetMousePointer(vbArrowHourglass); }  // what a caller may have set before
  void TearDown() override { Screen.SetMousePointer(vbDefault); }
};

TEST_F(BusyPointerTest, TheHourglassShowsOnlyWhenAskedAndTheDefaultPointerFollows) {
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "asked" : "not asked");
    Screen.SetMousePointer(vbArrowHourglass);
    {
      const BusyPointer pointer(asked);
      EXPECT_EQ(Screen.MousePointer(), asked ? vbHourglass : vbArrowHourglass);
    }
    EXPECT_EQ(Screen.MousePointer(), vbDefault);
  }
}

TEST_F(BusyPointerTest, AJobThatFailsLeavesTheDefaultPointer) {
  EXPECT_THROW(
      {
        const BusyPointer pointer;
        EXPECT_EQ(Screen.MousePointer(), vbHourglass);
        throw std::runtime_error("failed");
      },
      std::runtime_error);
  EXPECT_EQ(Screen.MousePointer(), vbDefault);
}

}  // namespace
}  // namespace vb
