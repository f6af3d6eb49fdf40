#pragma once
// The desktop's program for a document, found and started by GIO, which follows the freedesktop rules in full: the
// type from the shared MIME database, the default from the mimeapps lists (the desktop's own lists first), then the
// programs whose entries take the type. Only default_application.cpp names GLib.

#include <string>

#include "platform/shell/child_processes.h"

namespace vb {

// Starts the first of the desktop's programs for the file's type that starts, and returns its process: a child of
// ours, watched and reaped as StartProgram's are. When no program starts for the type the name gives, the type
// the first bytes give is tried, so that a plain-text file with an ending the desktop has no program for (a report
// ending in ".wri") opens in its program for plain text. 0 when none starts.
ProcessId StartDefaultApplication(const std::string& file);

}  // namespace vb
