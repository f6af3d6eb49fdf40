#pragma once
// Help at a context: the help document shown by the host's help window at the context's topic, owned by the window
// that was named the owner. There is no WinHelp; the document is HTML whose topics are anchors.

#include <string>
#include <string_view>

namespace vb {

class Form;

// The context of the contents (the finder); every other context is a topic's number.
inline constexpr long HelpContents = 0;

// The anchor of a context's topic in the document: "contents", or "context-" and the number.
std::string HelpAnchor(long context);

// The window every help call names as the help window's owner (the main window); none until one is named.
void SetHelpOwner(Form* owner);
Form* HelpOwner();

// The document is the file's full path. A missing file, or one that is no plain file (a pipe, a device, a folder),
// is reported in a message naming it, as a help system reports a missing one; nothing else is ever reported or
// raised.
void ShowHelp(std::string_view helpFile, long context = HelpContents) noexcept;

// The help system's message for a document it cannot find.
std::string MissingHelpText(const std::string& path);

}  // namespace vb
