#pragma once
// The desktop's default application for a file, found as `xdg-mime query default` finds it: the file's MIME type
// from the shared MIME globs, the type's default desktop entry from the mimeapps lists (then the entries that name
// the type), and the entry's Exec line turned into argv with its field codes filled in. No shell takes part.

#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The MIME type the globs give the file's name, or "" when none matches.
std::string MimeTypeOfFile(std::string_view path);

// The full path of the default desktop entry for the type, or "" when there is none.
std::string DefaultDesktopEntry(std::string_view mimeType);

// The Exec line of the entry as argv for opening the file: %f %F %u %U the file, %i the icon option, %c the name,
// %k the entry, %% a percent sign; without a file code the file is appended. Empty when the entry has no Exec or
// runs in a terminal.
std::vector<std::string> DesktopEntryCommand(const std::string& entryPath, const std::string& file);

// DesktopEntryCommand of the file's default entry; empty when no entry is found.
std::vector<std::string> DefaultApplicationCommand(const std::string& file);

}  // namespace vb
