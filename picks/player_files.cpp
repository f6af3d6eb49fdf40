/*
 * Lists the picks folder's files named after a player with any extension, hidden and archive ones
 * included.
 */
#include "picks/player_files.h"

#include "platform/files/attributes.h"
#include "platform/files/folder_listing.h"
#include "store/season_layout.h"

namespace vd {

std::vector<std::string> PlayerFilesInPicksFolder(const std::string& player) {
  return vb::ListFiles(PicksFolder(), player + ".*", vb::vbNormal | vb::vbHidden | vb::vbArchive);
}

}  // namespace vd
