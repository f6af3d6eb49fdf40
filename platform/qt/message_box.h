#pragma once
// The platform's message box over QMessageBox: the flag word's buttons, icon and default button, the exact texts.

#include <string>
#include <vector>

namespace vb::qt {

// The answers a flag word offers, in the order of its buttons (vbYesNo gives vbYes, vbNo).
std::vector<int> MsgBoxAnswers(int flags);
// The 0-based position of the default button among them.
int MsgBoxDefault(int flags);
// The answer when the box is closed without a button (Esc, the title bar): Cancel or No where offered, else OK.
int MsgBoxEscapeAnswer(int flags);

int ShowMessageBox(const std::string& prompt, int flags, const std::string& title);

}  // namespace vb::qt
