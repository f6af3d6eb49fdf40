#pragma once
// The note beside the backup that names the season file the backup was compacted from. A new backup is named in it,
// for good, before it takes the backup's place, beside the backup still there, each by its file's identity: a kill
// or a power cut at any moment leaves the backup that stands named with its own season, never another's. Once the
// new backup stands, the note names it alone, and its one line holds whatever the backup's identity becomes.

#include <string>

namespace vd {

// Before `work`, the new backup made from `seasonFile`, replaces the backup.
void NoteComingBackup(const std::string& work, const std::string& seasonFile);
// Once the backup is the one made from `seasonFile`: the note names it alone.
void NoteBackupOwner(const std::string& seasonFile);
// The season file the backup there was made from, as the note names it; "" when it names none.
std::string BackupOwner();

}  // namespace vd
