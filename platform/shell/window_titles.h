#pragma once
// Finding a window by its title and closing it, for the windows of this process that register themselves.
// There is no portable way to reach another program's windows on Linux (no wmctrl, no X11 on Wayland), so a
// companion started by us registers its title with a close function that ends it.

#include <functional>
#include <string>
#include <string_view>

namespace vb {

using WindowToken = unsigned long;

// The title is matched ignoring case, as the title search of Windows matches it.
WindowToken RegisterWindowTitle(std::string_view title, std::function<void()> close);
void UnregisterWindowTitle(WindowToken token);

bool FindWindowByTitle(std::string_view title);
// Asks the first window of that title to close; false when there is none. The close function runs outside our
// lock, so it may unregister the window itself.
bool CloseWindowByTitle(std::string_view title);

}  // namespace vb
