#pragma once
// Closing the companion PicksBrowser, the picks windows and the splash window, and placing dialogs above the other
// windows.

namespace vb {
class Form;
}

namespace vd {

struct WindowHooksRole;

inline constexpr const char* PicksBrowserTitle = "PicksBrowser";

// Asks the window titled "PicksBrowser" to close; does nothing when there is none or the request fails.
void WindowExist() noexcept;
// The callers' idiom: only while the PicksBrowser slot reports its program running.
void ClosePicksBrowser(WindowHooksRole& main) noexcept;
// Every picks window closed: the PicksBrowser when it runs, the picks files window when it is shown.
void ClosePicksWindows(WindowHooksRole& main);
// The same before a window of its own opens: a picks files window that was shown is given a short pause to go.
void ClosePicksWindowsBeforeDialog(WindowHooksRole& main);

// Unloads the splash window when it is loaded. The window's face goes with the unload, so the window lets go of
// it at once: a later Show then builds a new face, and destroying the window never reaches the old one.
void UnloadSplash(vb::Form* splash);

// At its own place and size, above every window that is not topmost, shown without activation, then made visible
// and brought to the top. The face turns the twips into pixels at the screen's own twips per pixel.
void MakeTopmost(vb::Form& dialog);
// At its own place and size above every window that is not topmost, shown when it is not, and left inactive: the
// active window stays where it is.
void KeepTopmost(vb::Form& window);
// Back among the ordinary windows (before a dialog opens help, so the help window can come over it).
void DropTopmost(vb::Form& dialog);

}  // namespace vd
