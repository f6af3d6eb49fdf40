#pragma once
// A picks file's text as the player wrote it, into the picks text buffer: the one way every loader reads a file,
// and the one measure of its length that every step applies the picks file limit to.

#include <cstdint>
#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Into the main window's picks text buffer RhTxBx: a ".eml" file (ignoring case) that is a mail message gives the
// text its reader sees in the part that holds the picks (the first naming a team of the shown week), without its
// header lines; any other file is read as plain text. Returns the text's length as PicksFileLimit counts it: in
// characters, each line break as CR LF (two), as the buffer holds it. An HTML part that its shape shows over the
// limit, or too costly to convert, is not converted: the buffer is left empty and the size returned is over the
// limit (the characters counted in it, or its bytes). A file past the bytes its kind of picks file may hold is not
// read: the buffer is left empty and its size in bytes returned. Only a regular file is read; a pipe, a device, a
// socket or a folder raises 75. Errors: those of reading the file, and 321 for a damaged mail.
long LoadPicksFile(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, const std::string& path);
// Whether a picks file of that name and size in bytes may give a text within PicksFileLimit: a ".txt" file of at
// most four bytes a character, a saved mail within the bound that mails with attachments need.
bool PicksFileSizeMayFit(const std::string& name, std::int64_t bytes);
// Whether LoadPicksFile would give the file a length within PicksFileLimit, told without touching RhTxBx; a file
// whose size alone rules that out is not read. A file that cannot be read (a damaged mail, one without permission)
// goes by its size in bytes: reading it later says what is wrong.
bool PicksFileFits(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& path);

}  // namespace vd
