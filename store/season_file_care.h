#pragma once
// Care of the season file: the season folders, the compaction through the backup, the lock markers, and the
// copies of damaged files kept before anything replaces them.

#include <optional>
#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vb::dao {
class Database;
}

namespace vd {

class SeasonFileCare {
public:
  explicit SeasonFileCare(WindowRoles<WeekStateRole, MailboxRole> w) : w_(w) {}

  // Makes whichever of the picks folder and the shown season's folders holds no file; reports nothing.
  void MakeSeasonFolders();
  // With the season database closed: `Last` names the shown season, the backup becomes its compacted copy, and
  // so does the season file. Any failure stops silently; the season file is always left whole.
  void CompactAndBackUpSeason();
  // The same with the shown season's file open, which the compaction takes its key from; it is closed before the
  // backup's copy replaces it.
  void CompactAndBackUpSeason(vb::dao::Database& season);
  // Its two steps, each raising on failure and leaving the file it would replace as it was: the shown season's file
  // compacted into a new backup, then the season file replaced by a copy of that backup.
  void CompactSeasonIntoBackup();
  void CopyBackupOverSeason();
  // BackupCheck (the drive root) + SeasonFileArg (the backup's name): unlocks the file and test-opens it with the
  // season password; BackupCheck becomes "Good" when it opened and is left alone otherwise.
  void UnlockAndTestBackup();
  // Removes the lock markers of the season file SeasonFileArg of the program folder; failures are ignored.
  void UnlockDataFile();

  // True when the backup exists as a plain file and was made from this season file (a name in the program folder, or
  // a path): a pipe or a device in its place is no copy of any season.
  bool BackupBelongsTo(const std::string& seasonFile) const;
  // Copies a season file that is about to be replaced or re-created to a free name beside it
  // ("Pool.vdr.damaged-1", "-2"...) and returns that path; "" when there is no such file. `asFound`, when given, is
  // the file's content before anything opened it, which the copy then holds. Raises when the copy fails, so the
  // caller replaces nothing.
  std::string KeepDamagedSeasonFile(const std::string& seasonFile,
                                    const std::optional<std::string>& asFound = std::nullopt);
  // The same for a season file that nothing showed damaged, replaced only because a new season takes its name
  // ("Vandreth 2026.vdr.replaced-1"...).
  std::string KeepReplacedSeasonFile(const std::string& seasonFile);

private:
  WindowRoles<WeekStateRole, MailboxRole> w_;
};

// Takes the lock markers out of a file that carries all of them; true when it was rewritten. Never raises.
bool RemoveLockMarkers(const std::string& path) noexcept;

// The line a recovery message adds to say where the damaged file was kept.
std::string KeptDamagedFileText(const std::string& keptPath);
// The same for the file of another name that a recovery replaced.
std::string KeptReplacedFileText(const std::string& fileName, const std::string& keptPath);

}  // namespace vd
