#pragma once
// A test case run as a user without privileges. Root opens a file whatever its permissions, so as root the case is
// run again, whole (its fixture too, in folders of that user's own), by a child that becomes `nobody` and then starts
// the test program on this one case; the child's results become the case's own. As any other user the step runs in
// place.

#include <chrono>
#include <functional>

namespace vb::test {

// The system's `nobody`, uid and gid alike.
inline constexpr unsigned UnprivilegedId = 65534;

// The whole of the case's checks go in `step`: as root, nothing of it runs in this process. A child that has not
// ended within `bound` is killed and fails the case.
void RunAsUnprivilegedUser(const std::function<void()>& step, std::chrono::seconds bound = std::chrono::seconds(60));

// In a test program started as such a child, sends each result of its case to the parent; test_main calls it first.
void ReportToParentWhenUnprivilegedChild();
// Whether this test program is such a child.
bool IsUnprivilegedChild();

}  // namespace vb::test
