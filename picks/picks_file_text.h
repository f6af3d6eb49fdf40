#pragma once
// A picks file's text as the player wrote it, into the picks text buffer: the one way every loader reads a file.

#include <cstdint>
#include <string>

namespace vd {

class FrmVandreth;

// Into the main window's picks text buffer RhTxBx: a ".eml" file (ignoring case) that is a mail message gives the
// text its reader sees in the part that holds the picks (the first naming a team of the shown week), without its
// header lines; any other file is read as plain text. Errors: those of reading the file, and 321 for a damaged mail.
void LoadPicksFile(FrmVandreth& w, const std::string& path);
// What the picks file limit is measured on without reading the file into the buffer: a mail message's text length,
// else the file's size in bytes (a damaged mail too, since it is refused only when read).
std::int64_t PicksFileSize(FrmVandreth& w, const std::string& path);

}  // namespace vd
