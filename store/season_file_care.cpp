#include "store/season_file_care.h"

#include <functional>
#include <optional>

#include "app/settings/file_passwords.h"
#include "app/settings/settings.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/text/file_bytes.h"
#include "platform/text/search.h"
#include "store/backup_owner.h"
#include "store/file_swap.h"
#include "store/lock_markers.h"
#include "store/season_files.h"
#include "store/season_layout.h"
#include "app/settings/season_names.h"
#include "store/season_paths.h"

namespace vd {

namespace {

constexpr const char* SoundBackup = "Good";

std::string SeasonConnect() { return ";pwd=" + SeasonPassword(); }

std::string InProgramFolder(const std::string& seasonFile) {
  return seasonFile.find('/') == std::string::npos ? ProgramFile(seasonFile) : seasonFile;
}

// The backup never stands without its owner named, nor with another's (store/backup_owner.h).
void CompactIntoBackup(const std::string& seasonFile, const std::function<void(const std::string& work)>& compact) {
  ReplaceThrough(BackupFile(), [&](const std::string& work) {
    compact(work);
    NoteComingBackup(work, seasonFile);
  });
  vb::SetAttr(BackupFile(), vb::vbHidden | vb::vbArchive);
  NoteBackupOwner(seasonFile);
}

// A copy of the file at the first free name of its path + `word` + a number; "" when there is no such file.
std::string KeepAside(const std::string& path, const std::string& word, const std::optional<std::string>& asFound) {
  if (!FileThere(path)) return "";
  for (int n = 1;; ++n) {
    const std::string kept = path + word + std::to_string(n);
    if (FileThere(kept) || vb::FolderExists(kept)) continue;
    if (asFound) ReplaceThrough(kept, [&](const std::string& work) { vb::WriteBinaryFile(work, *asFound); });
    else ReplaceWithCopy(path, kept);
    return kept;
  }
}

}  // namespace

void SeasonFileCare::MakeSeasonFolders() {
  for (const std::string& folder : SeasonFolders(w_.ShownSeason())) {
    try {
      if (vb::ListFiles(folder, "*.*", vb::vbNormal | vb::vbHidden | vb::vbArchive).empty()) vb::MkDir(folder);
    } catch (const std::exception&) {
      // an optional step: a file written into the folder tells of its own failure
    }
  }
}

void SeasonFileCare::CompactAndBackUpSeason() {
  try {
    WriteSetting(Setting::Last, w_.ShownSeasonFile());
    CompactSeasonIntoBackup();
    CopyBackupOverSeason();
  } catch (const std::exception&) {
    // a copy replaces the season file only once whole: a failure leaves the season as it was, merely not compacted
  }
}

void SeasonFileCare::CompactAndBackUpSeason(vb::dao::Database& season) {
  try {
    WriteSetting(Setting::Last, w_.ShownSeasonFile());
    CompactIntoBackup(ProgramFile(w_.ShownSeasonFile()),
                      [&season](const std::string& work) { season.CompactCopy(work); });
    season.Close();
    CopyBackupOverSeason();
  } catch (const std::exception&) {
    // as above: the season file is replaced only by a whole copy
  }
  if (season.IsOpen()) season.Close();
}

void SeasonFileCare::CompactSeasonIntoBackup() {
  const std::string seasonFile = ProgramFile(w_.ShownSeasonFile());
  CompactIntoBackup(seasonFile, [&seasonFile](const std::string& work) {
    vb::dao::DBEngine::CompactDatabase(seasonFile, work, vb::dao::dbLangGeneral, 0, SeasonConnect());
  });
}

void SeasonFileCare::CopyBackupOverSeason() {
  const std::string seasonFile = ProgramFile(w_.ShownSeasonFile());
  if (FileThere(seasonFile)) ReplaceWithCopy(BackupFile(), seasonFile);
}

void SeasonFileCare::UnlockAndTestBackup() {
  try {
    const std::string file = w_.BackupCheck + w_.SeasonFileArg;
    RemoveLockMarkers(file);
    vb::dao::Database backup = vb::dao::DBEngine::OpenDatabase(file, true, false, SeasonConnect());
    backup.TableDefs().Count();  // reads the schema, which a damaged file fails
    backup.Close();
    w_.BackupCheck = SoundBackup;
  } catch (const std::exception&) {
    // BackupCheck not set to sound: the backup is not used
  }
}

void SeasonFileCare::UnlockDataFile() { RemoveLockMarkers(ProgramFile(w_.SeasonFileArg)); }

bool SeasonFileCare::BackupBelongsTo(const std::string& seasonFile) const {
  try {
    if (!vb::IsPlainFile(BackupFile())) return false;
    const std::string owner = BackupOwner();
    return !owner.empty() && vb::SameText(owner, InProgramFolder(seasonFile));
  } catch (const std::exception&) {
    return false;
  }
}

std::string SeasonFileCare::KeepDamagedSeasonFile(const std::string& seasonFile,
                                                  const std::optional<std::string>& asFound) {
  return KeepAside(InProgramFolder(seasonFile), ".damaged-", asFound);
}

std::string SeasonFileCare::KeepReplacedSeasonFile(const std::string& seasonFile) {
  return KeepAside(InProgramFolder(seasonFile), ".replaced-", std::nullopt);
}

bool RemoveLockMarkers(const std::string& path) noexcept {
  try {
    // Most files carry no markers, and their first bytes say so without reading megabytes.
    if (!WithoutLockMarkers(vb::ReadBinaryFile(path, LockedHeadLength))) return false;
    const std::optional<std::string> unlocked = WithoutLockMarkers(vb::ReadBinaryFile(path));
    if (!unlocked) return false;
    ReplaceFileBytes(path, *unlocked);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string KeptDamagedFileText(const std::string& keptPath) {
  return "A copy of the damaged file was kept as '" + keptPath + "'.";
}

std::string KeptReplacedFileText(const std::string& fileName, const std::string& keptPath) {
  return "The season file '" + fileName + "' that was there before was kept as '" + keptPath + "'.";
}

}  // namespace vd
