#pragma once
// The program's help: its document in the program folder, the context of each window's topic, and how a dialog
// opens its topic.

#include <array>
#include <string>

#include "platform/shell/help.h"

namespace vb {
class Form;
}

namespace vd {

// An HTML document of ours in place of the platform's help file, opened by its full path.
inline constexpr const char* HelpFileName = "Vandreth.html";
std::string HelpFilePath();

// The topics by context: F1 in each window, and the "?" of the Options window's " Sheet " tab.
inline constexpr long SeasonDialogHelpContext = 2;
inline constexpr long PicksFilesHelpContext = 3;
inline constexpr long StatsHelpContext = 4;
inline constexpr long OptionsHelpContext = 5;
inline constexpr long SheetHelpContext = 9;
// Every context the document answers, the contents first.
inline constexpr std::array<long, 6> HelpContexts = {vb::HelpContents,       SeasonDialogHelpContext,
                                                     PicksFilesHelpContext, StatsHelpContext,
                                                     OptionsHelpContext,    SheetHelpContext};

// A topmost dialog first drops its place above the others, so the help window can come over it, then asks for
// its topic.
void OpenDialogHelp(vb::Form& dialog, long context);

}  // namespace vd
