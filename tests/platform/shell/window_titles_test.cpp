// Finding and closing our own windows by title.
#include <gtest/gtest.h>

#include "platform/shell/window_titles.h"

namespace vb {
namespace {

// The title is matched as a whole, ignoring case; once unregistered it is neither found nor
// closed, and the close callback has still run only once.
TEST(WindowTitlesTest, FindsAndClosesARegisteredWindowIgnoringCase) {
  int closed = 0;
  WindowToken token = RegisterWindowTitle("PicksBrowser", [&] { ++closed; });
  EXPECT_TRUE(FindWindowByTitle("PicksBrowser"));
  EXPECT_TRUE(FindWindowByTitle("picksbrowser"));
  EXPECT_FALSE(FindWindowByTitle("PicksBrowser2"));
  EXPECT_TRUE(CloseWindowByTitle("PICKSBROWSER"));
  EXPECT_EQ(closed, 1);
  UnregisterWindowTitle(token);
  EXPECT_FALSE(FindWindowByTitle("PicksBrowser"));
  EXPECT_FALSE(CloseWindowByTitle("PicksBrowser"));
  EXPECT_EQ(closed, 1);
}

TEST(WindowTitlesTest, AWindowMayUnregisterItselfWhenClosed) {
  WindowToken token = 0;
  // The lambda captures token by reference, so it sees the value assigned after registration;
  // unregistering from inside the close callback is allowed.
  token = RegisterWindowTitle("Vandreth Viewer", [&] { UnregisterWindowTitle(token); });
  EXPECT_TRUE(CloseWindowByTitle("Vandreth Viewer"));
  EXPECT_FALSE(FindWindowByTitle("Vandreth Viewer"));
}

// Each close calls only the earliest registered window of that title: first a, then, once a is
// unregistered, b, giving "ab".
TEST(WindowTitlesTest, TheFirstOfTwoSameTitlesIsClosedFirst) {
  std::string log;
  WindowToken a = RegisterWindowTitle("Twin", [&] { log += "a"; });
  WindowToken b = RegisterWindowTitle("Twin", [&] { log += "b"; });
  CloseWindowByTitle("Twin");
  UnregisterWindowTitle(a);
  CloseWindowByTitle("Twin");
  UnregisterWindowTitle(b);
  EXPECT_EQ(log, "ab");
}

}  // namespace
}  // namespace vb
