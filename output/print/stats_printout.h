#pragma once
// The season statistics of the Stats window on one portrait page: the title between two grid emblems, the
// statistics lines up to the list's footer line, and the product notice under them.

namespace vb {
class ListBox;
}  // namespace vb

namespace vd {

struct MailboxRole;

inline constexpr const char* GridEmblem = "grid_emblem";

// Print of the Stats window, over its list; a failure drops the page and shows the printer's message.
void PrintStatsList(MailboxRole& w, const vb::ListBox& list);

}  // namespace vd
