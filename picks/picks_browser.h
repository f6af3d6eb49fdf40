#pragma once
// The companion PicksBrowser: a small program of ours in the program folder that shows the open-file dialog on the
// folder it starts in. The picks files window offers and starts it; the main window closes it by its title.

#include <string>

namespace vb {
class CommandButton;
}

namespace vd {

struct WindowHooksRole;

inline constexpr const char* PicksBrowserFile = "PicksBrowser";
inline constexpr const char* ExplorerCaption = "&Explorer Window";
// The caption that marks the companion as unable to run (its program is missing): two blanks.
inline constexpr const char* ExplorerUnavailableCaption = "&Explorer  Window";

std::string PicksBrowserProgram();
// The PicksBrowser slot OLE(6) reports its program running.
bool PicksBrowserRuns(const WindowHooksRole& w);

// When the window is set up: disabled while the browser runs; otherwise enabled when its program is there, else
// disabled and captioned as unable to run.
void OfferExplorerButton(const WindowHooksRole& w, vb::CommandButton& button);
// Whenever the window is worked in: disabled while the browser runs, otherwise enabled unless unable to run; a
// pointer left over (a drag's, an hourglass) goes back to the default.
void RefreshExplorerButton(const WindowHooksRole& w, vb::CommandButton& button);
// The button's click: the browser started on `folder` unless it runs or cannot, in front of the button's window,
// which is topmost no longer; the button disabled either way, the program folder current again. A start that fails
// says nothing; false then.
bool StartPicksBrowser(WindowHooksRole& w, vb::CommandButton& button, const std::string& folder);

}  // namespace vd
